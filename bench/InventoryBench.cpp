#include <benchmark/benchmark.h>

#include "Drawing.h"
#include "LateGame.h"
#include "dialogs/BeibaoDialogCtrl.h"
#include "dialogs/DialogManager.h"
#include "engine/scene/Scene.h"
#include "support/Drive.h"
#include "support/FakeAccounts.h"

namespace kelvarin {
namespace {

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

/// The inventory opened on its 200 cells, laid out and drawn in one frame.
void OpenInventory(benchmark::State& state) {
    const LateGameShown game;
    Drawing drawing;
    const auto close = [] { Drive::Find("PromptLayer/BeibaoDialog")->GetComponent<BeibaoDialogCtrl>()->Hide(); };
    for (auto _ : state) {
        Dialogs().ShowBeibao();
        Drive::Step();
        drawing.renderer.Draw();
        state.PauseTiming();
        close();
        Drive::Step();
        state.ResumeTiming();
    }
    drawing.Report(state);
}
BENCHMARK(OpenInventory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kelvarin
