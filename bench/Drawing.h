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

/// Plays and draws that many seconds at the game's frame rate, each frame sleeping out the rest of its sixtieth of a
/// second as the main loop does: a player who looks at the screen for a moment before tapping.
void PlayShown(Drawing& drawing, float seconds);

/// The quads of a frame in one batch for each texture and no clip, in the order in which the frame first draws from
/// each: the fewest calls that can draw them.
DrawList ByTexture(const DrawList& frame, Size2 pixels);

}  // namespace kelvarin
