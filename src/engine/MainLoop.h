#pragma once

#include <chrono>

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"

union SDL_Event;

namespace kelvarin {

/// Runs the engine in a window, in real time, until the game quits. It sleeps between frames.
class MainLoop {
public:
    MainLoop(Engine& engine, Display& display);

    void Run();
    /// The longest wait between two frames on screen, as the player felt it, before the cap that keeps the game from
    /// leaping ahead after a stall.
    float LongestFrame() const { return _longestFrame; }

private:
    using Moment = std::chrono::steady_clock::time_point;

    void PlayShown();
    void PlayMinimized();
    /// The seconds since it was last asked.
    float TakeElapsed();

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void HandleKeyboard(const SDL_Event& event);
    void TellSystem();

    Engine& _engine;
    Display& _display;
    Renderer _renderer;
    Moment _lastFrame;
    Moment _nextFrame;
    float _secondsOwed = 0;
    float _longestFrame = 0;
};

}  // namespace kelvarin
