#include <ctime>

#include "engine/MainLoop.h"
#include "engine/draw/Display.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

/// Counts the frames, keeps the window minimised whatever its own events say, and quits after a second of them.
class Minimised : public Component {
public:
    int frames = 0;

    void Update() override {
        Engine::Get().SetMinimized(true);
        if (++frames == Drive::framesPerSecond) Engine::Get().Quit();
    }
};

using MainLoopTest = EngineTest;

TEST_F(MainLoopTest, AMinimisedGameKeptAwakePlaysInRealTimeWithoutSpinning) {
    Display display = Display::Offscreen({108, 192});
    Screen::Get().sleepAllowed = false;
    const Minimised& counter = Scene::Get().Root().AddChild("Counter").AddComponent<Minimised>();

    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    MainLoop(Engine::Get(), display).Run();
    const float wall = std::chrono::duration<float>(std::chrono::steady_clock::now() - wallStart).count();
    const float cpu = static_cast<float>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    EXPECT_EQ(counter.frames, Drive::framesPerSecond);
    EXPECT_NEAR(Time::Now(), 1, 0.02);
    // A second of game time takes about a second, and most of it is spent asleep.
    EXPECT_GE(wall, 0.9f);
    EXPECT_LT(cpu, wall / 2) << wall;
}

}  // namespace
}  // namespace kelvarin
