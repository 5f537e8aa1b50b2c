#pragma once

#include <optional>

#include "app/Application.h"
#include "engine/scene/Scene.h"
#include "save/SaveManager.h"
#include "support/Drive.h"
#include "support/FakeAccounts.h"
#include "support/Games.h"
#include "support/TempFolder.h"

namespace kelvarin {

/// A late game of the shipped content with 200 entries in its inventory, saved once.
struct LateGame {
    TempFolder dataFolder;
    std::optional<Application> application;

    LateGame() {
        application.emplace(Options{.dataFolder = dataFolder.Path(), .seed = 1});
        Games::StartRules();
        Games::BeginLate();
        Saves().Save(true);
    }
};

/// The late game loaded into the main scene, as a player who comes back to it finds it.
struct LateGameShown : LateGame {
    LateGameShown() {
        application.emplace(Options{.dataFolder = dataFolder.Path(), .seed = 1});
        FakeAccounts::Install();
        application->Start();
        Scene::Get().Load("Scenes/Main");
        Drive::Step(2);
    }
};

}  // namespace kelvarin
