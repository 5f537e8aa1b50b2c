#pragma once

#include <gmock/gmock.h>

#include "app/Application.h"
#include "engine/core/Clock.h"
#include "support/Drive.h"
#include "support/FakeAccounts.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace kelvarin {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Matches a call that throws with this in its message.
inline auto Fails(const std::string& part) {
    return testing::ThrowsMessage<Failure>(HasSubstr(part));
}

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.005f;
}

/// The engine and the platform with an empty scene, a data folder of their own and a clock that the test sets.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override { Clock::Replace({}); }

    /// Adds a file to the assets, or hides one of the game's.
    void WriteAsset(const std::string& path, std::string_view content) const;
    /// Adds rows at the end of a content table and reads all content again.
    void AppendRows(const std::string& table, std::string_view rows) const;

    /// Makes nodes from a template's text, at the top of the scene.
    Node& Make(std::string_view xml) { return MakeUnder(Scene::Get().Root(), xml); }
    /// The same on the canvas, which is made if there is none, and laid out.
    Node& MakeUi(std::string_view xml);
    Node& MakeUnder(Node& parent, std::string_view xml);

    LogWatch log;
    TempFolder dataFolder;
    TempFolder assetFolder;
    /// Noon of 2026-01-01 in UTC+8.
    std::int64_t unixTime = 1767240000;
    Application application{{.dataFolder = dataFolder.Path(), .seed = 1}, assetFolder.Path()};

private:
    int _templates = 0;
};

/// The same with the game started. It stays in its first scene: the account service never answers, so nobody signs
/// in and the title screen does not open. What start-up and its first replies wrote to the log is not the test's.
class GameTest : public EngineTest {
protected:
    GameTest() {
        FakeAccounts::Install();
        application.Start();
        Platform::Get().inbox.Deliver();
        log.lines.clear();
    }
};

}  // namespace kelvarin
