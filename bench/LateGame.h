#pragma once

#include <optional>

#include "app/Application.h"
#include "save/SaveManager.h"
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

}  // namespace kelvarin
