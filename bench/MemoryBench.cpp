#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "LateGame.h"
#include "data/cities/MapManager.h"
#include "engine/core/Failure.h"
#include "engine/draw/Display.h"
#include "engine/draw/Renderer.h"
#include "framework/events/EventManager.h"
#include "support/Windows.h"

namespace kelvarin {
namespace {

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the game holds once a late game has shown each of its worlds and every window and dialog, drawn: `game_mb`
/// above `window_mb`, that of an empty window of 1080 × 1920 with one frame drawn. Run it alone, since the
/// benchmarks before it in the same process leave memory behind.
void ResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        Display display = Display::Offscreen({1080, 1920});
        Renderer renderer(display);
        renderer.Draw(DrawList{});
        const double window = ResidentMb();
        {
            const LateGameShown game;
            for (const std::string& world : Maps().mapDatas.Keys()) {
                Events().Emit(EventText::Transmit, world);
                Drive::Step(2);
                renderer.Draw();
            }
            // Each window is opened over the late game begun again and its main scene loaded afresh, as the screens
            // test opens it; what the game keeps between scenes, such as the pictures drawn into the atlas, stays.
            int opened = 0;
            for (const Window& shown : EveryWindow()) {
                for (const auto& dialog : Drive::Find("PromptLayer")->Children()) dialog->SetActive(false);
                for (const char* overlay : {"VideoCard", "UpdatePrompt"})
                    if (Node* node = Drive::Find(overlay)) node->SetActive(false);
                Games::BeginLate();
                Saves().Save(true);
                Scene::Get().Load("Scenes/Main");
                Drive::Step(2);
                try {
                    shown.open();
                    ++opened;
                } catch (const Failure&) {
                    // What an earlier window left open may stand in the way of this one; its memory counts anyway.
                }
                renderer.Draw();
            }
            state.counters["windows"] = opened;
            // Six seconds on, as a player who goes on playing would: what has not been drawn since is let go.
            for (int frame = 0; frame < 6 * Drive::framesPerSecond; ++frame) {
                Drive::Step();
                renderer.Draw();
            }
            state.counters["game_mb"] = ResidentMb() - window;
            state.counters["textures"] = static_cast<double>(renderer.TextureCount());
            state.counters["tiles"] = static_cast<double>(renderer.TileCount());
        }
        state.counters["window_mb"] = window;
    }
}
BENCHMARK(ResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace kelvarin
