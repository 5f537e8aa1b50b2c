#pragma once

#include "city/CityCtrl.h"
#include "data/player/GameManager.h"
#include "framework/events/EventManager.h"
#include "support/EngineTest.h"
#include "support/Games.h"
#include "world/Main.h"
#include "world/Map.h"

namespace kelvarin {

/// Hears the city log while the screen is hidden too.
class CityLogHeard : public Component {
public:
    std::vector<std::string> lines;
    void Listen() { Events().AddListener(EventText::CityLog, {this, &CityLogHeard::Log}); }
    void Log(std::string_view line) { lines.emplace_back(line); }
};

/// The main scene over the tables in tests/tables. Nobody signs in, so the game goes there straight from start-up;
/// without a save file it is a new game whose dialog is open. `Begin` confirms it with the points spent.
class WorldTest : public EngineTest {
protected:
    WorldTest() {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(Games::TestTables(), assetFolder.Path(), recursive | overwrite_existing);
        FakeAccounts::Install();
        application.Start();
        Drive::Step();
    }

    /// Enters the main scene, loading the save file if there is one.
    void Enter() {
        Scene::Get().Load("Scenes/Main");
        Drive::Step(2);
        log.lines.clear();
    }

    /// A new game begun through its dialog: story skipped, points spent, no extra skill.
    void Begin() {
        Enter();
        Drive::Tap("PromptLayer/GameStartDialog/Content/Button");
        Drive::WaitUntil(5, [] { return Drive::Find("PromptLayer/GameStartDialog/Content/NextButton")->IsActive(); });
        Drive::Tap("PromptLayer/GameStartDialog/Content/NextButton");
        for (int point = 0; point < 5; ++point)
            Drive::Tap("PromptLayer/GameStartDialog/RoleContent/AttrBox/Liliang/IconAdd");
        Drive::Tap("PromptLayer/GameStartDialog/RoleContent/Btn");
        Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
        Drive::Step();
    }

    static Main& TheMain() { return *Scene::Get().Root().GetComponentsInChildren<Main>().front(); }
    static Map& TheMap() { return TheMain().Map(); }
    static CityCtrl& City() { return TheMap().CityCtrl(); }

    /// The hero stands in a city, as if he had walked in.
    static void EnterCity(int cityId) {
        Events().Emit(EventText::EnterCity, cityId);
        Drive::Step();
    }

    /// What the visible texts below a node read, joined.
    static std::string Reads(std::string_view path) {
        const auto texts = Drive::VisibleTexts(Drive::Visible(path));
        return fmt::format("{}", fmt::join(texts, " | "));
    }
};

}  // namespace kelvarin
