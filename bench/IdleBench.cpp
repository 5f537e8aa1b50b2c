#include <ctime>

#include <benchmark/benchmark.h>

#include "Drawing.h"
#include "LateGame.h"
#include "data/cities/CityManager.h"
#include "engine/Engine.h"
#include "framework/events/EventManager.h"
#include "world/GuajiCanvasCtrl.h"

namespace kelvarin {
namespace {

/// An idle run on the hardest place of the late game, a minute in.
struct IdleRun : LateGameShown {
    IdleRun() {
        Events().Emit(EventText::GuajiTansuo, Cities().tansuoDatas.Keys().back());
        Drive::Step(60 * Drive::framesPerSecond);
    }

    /// A lost run is begun again, as a player would, outside the timing.
    static void KeepIdling(benchmark::State& state) {
        const Node* canvas = Drive::Find("GameLayer/GuajiCanvas");
        if (canvas && canvas->IsActiveInHierarchy()) return;
        state.PauseTiming();
        Events().Emit(EventText::GuajiTansuo, Cities().tansuoDatas.Keys().back());
        state.ResumeTiming();
    }
};

/// The CPU time of this thread, in seconds.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Plays one second of the run, with `drawFrame` after each frame, and counts the CPU time that it took.
template <typename DrawFrame>
void PlaySecond(benchmark::State& state, double& cpuSeconds, DrawFrame drawFrame) {
    IdleRun::KeepIdling(state);
    const double started = ThreadSeconds();
    for (int frame = 0; frame < Drive::framesPerSecond; ++frame) {
        Engine::Get().Step(1.0f / Drive::framesPerSecond);
        drawFrame();
    }
    cpuSeconds += ThreadSeconds() - started;
}

/// `core_percent`: what share of one core a second of play took.
void ReportShare(benchmark::State& state, double cpuSeconds) {
    state.counters["core_percent"] = cpuSeconds * 100 / static_cast<double>(state.iterations());
}

/// Minimised: the frames are stepped as on screen, and nothing is drawn.
void IdleSecondMinimised(benchmark::State& state) {
    const IdleRun run;
    double cpuSeconds = 0;
    for (auto _ : state) PlaySecond(state, cpuSeconds, [] {});
    ReportShare(state, cpuSeconds);
}
BENCHMARK(IdleSecondMinimised)->Unit(benchmark::kMillisecond);

/// With the screen-off view up: each frame stepped and prepared up to its vertex lists, which is all that the game
/// itself does for a frame on screen; handing them to the driver and presenting is left out.
void IdleSecondScreenOff(benchmark::State& state) {
    const IdleRun run;
    Drawing drawing;
    Drive::Find("GameLayer/GuajiCanvas/LightOff")->GetComponent<LightOff>()->Show();
    double cpuSeconds = 0;
    for (auto _ : state)
        PlaySecond(state, cpuSeconds, [&] { benchmark::DoNotOptimize(drawing.renderer.Prepare().vertices.data()); });
    ReportShare(state, cpuSeconds);
    state.counters["quads"] = static_cast<double>(drawing.renderer.Prepare().vertices.size()) / 4;
}
BENCHMARK(IdleSecondScreenOff)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvarin
