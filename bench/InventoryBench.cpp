#include <benchmark/benchmark.h>

#include "Drawing.h"
#include "LateGame.h"
#include "dialogs/BeibaoDialogCtrl.h"
#include "dialogs/DialogManager.h"
#include "support/Drive.h"

namespace kelvarin {
namespace {

/// The inventory opened on its 200 cells, laid out and drawn in one frame, over the map that has been on screen for a
/// second, as the player sees it before tapping.
/// The first opening also draws each item's picture for the first time; the later openings find them drawn.
void OpenInventory(benchmark::State& state, bool first) {
    const LateGameShown game;
    Drawing drawing;
    PlayShown(drawing, 1);
    const auto open = [&] {
        Dialogs().ShowBeibao();
        Drive::Step();
        drawing.renderer.Draw();
    };
    const auto close = [] {
        Drive::Find("PromptLayer/BeibaoDialog")->GetComponent<BeibaoDialogCtrl>()->Hide();
        Drive::Step();
    };
    if (!first) {
        open();
        close();
    }
    for (auto _ : state) {
        open();
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
    drawing.Report(state);
}
BENCHMARK_CAPTURE(OpenInventory, First, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(OpenInventory, Again, false)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kelvarin
