#pragma once

#include <benchmark/benchmark.h>

#include "engine/Screen.h"
#include "engine/draw/Display.h"
#include "engine/draw/Renderer.h"

namespace kelvarin {

/// The game's renderer over a window that nobody sees, of the screen's size, as the screenshots draw.
struct Drawing {
    Display display = Display::Offscreen(Screen::Get().PixelSize());
    Renderer renderer{display};

    /// What the last frame took, and what it was drawn with.
    void Report(benchmark::State& state) const {
        state.counters["draw_calls"] = renderer.DrawCalls();
        state.SetLabel(display.DriverName());
    }
};

/// The quads of a frame in one batch for each texture and no clip: the fewest calls that can draw them.
DrawList ByTexture(const DrawList& frame, Size2 pixels);

}  // namespace kelvarin
