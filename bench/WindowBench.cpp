#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Drawing.h"
#include "LateGame.h"
#include "engine/core/Failure.h"
#include "support/Windows.h"

namespace kelvarin {
namespace {

/// The wall time of each first opening so far, by window, in milliseconds.
std::map<std::string, std::vector<double>, std::less<>> openings;

/// One window of the screens table opened cold, in a late game of its own, over the map that has been on screen for a
/// second, as the player sees it before tapping (the game prepares what hidden windows show meanwhile): the
/// frame that first shows it, stepped, laid out and drawn, its new pictures drawn too. What leads up to it (a city
/// entered, a tab tapped) is played undrawn, so that whatever those steps show is drawn for the first time in this
/// frame as well, as a player who taps quickly would see it.
void OpenWindowFirst(benchmark::State& state, const Window* window) {
    const LateGameShown game;
    Drawing drawing;
    PlayShown(drawing, 1);
    try {
        window->open();
    } catch (const Failure& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Drive::Step();
        drawing.renderer.Draw();
        openings[std::string(window->name)].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    drawing.Report(state);
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    const size_t half = times.size() / 2;
    return times.size() % 2 == 1 ? times[half] : (times[half - 1] + times[half]) / 2;
}

/// The longest median of the openings above, as `longest_ms`, with the window's name as the label. It times nothing.
void OpenWindowLongest(benchmark::State& state) {
    for (auto _ : state) {
    }
    double longest = 0;
    std::string name = "none";
    for (const auto& [window, times] : openings) {
        if (const double median = Median(times); median > longest) {
            longest = median;
            name = window;
        }
    }
    state.counters["longest_ms"] = longest;
    state.counters["windows"] = static_cast<double>(openings.size());
    state.SetLabel(name);
}

/// The screens table is constant, so it can be read before `main`.
[[maybe_unused]] const bool registered = [] {
    for (const Window& window : EveryWindow())
        benchmark::RegisterBenchmark(("OpenWindow/First/" + std::string(window.name)).c_str(), OpenWindowFirst, &window)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    benchmark::RegisterBenchmark("OpenWindow/Longest", OpenWindowLongest)->Iterations(1);
    return true;
}();

}  // namespace
}  // namespace kelvarin
