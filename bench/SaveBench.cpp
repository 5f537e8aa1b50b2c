#include <benchmark/benchmark.h>

#include "LateGame.h"

namespace kelvarin {
namespace {

/// All of a save but the disk.
void SaveLateGame(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state) {
        const Save save = Saves().GetSave(true);
        CheckSave(save);
        state.counters["bytes"] = static_cast<double>(SaveToJsonSave(save).size());
    }
}
BENCHMARK(SaveLateGame)->Unit(benchmark::kMillisecond);

void SaveLateGameToDisk(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state) Saves().Save(true);
}
BENCHMARK(SaveLateGameToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What the autosave takes from its frame: the save made and handed to the writer, which flushes it to the disk beside
/// the game, outside the timing.
void AutosaveFrame(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Saves().SaveInBackground(true));
        state.PauseTiming();
        Saves().FinishWriting();
        state.ResumeTiming();
    }
}
BENCHMARK(AutosaveFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadLateGame(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state) Saves().Load();
}
BENCHMARK(LoadLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvarin
