#pragma once

#include <filesystem>

#include "engine/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/world/Physics.h"

namespace kelvarin {

/// Where the engine finds its assets and font and writes its files, fixed when it starts.
struct EngineConfig {
    /// An earlier folder's files hide a later one's.
    std::vector<std::filesystem::path> assetFolders;
    std::filesystem::path font;
    /// Where saves and everything else that is written go.
    std::filesystem::path dataFolder;
    /// The world's drawing layers, back to front.
    std::vector<std::string> drawingLayers{"Default"};
};

/// Owns the engine's services and plays the game one frame at a time. It needs no window: `MainLoop` drives it in real
/// time and draws it, and tests step it as fast as they can.
class Engine : public Service<Engine> {
public:
    /// Throws when an asset folder or the font is missing.
    explicit Engine(EngineConfig config);

    const EngineConfig& Config() const { return _config; }

    /// Plays one frame. While the game is paused only `onPoll` runs.
    void Step(float seconds);

    /// Where replies from outside are handed to the game. It goes on while the game is paused, because the game asks
    /// the server for the time at the moment that it pauses.
    Signal<> onPoll;

    int targetFrameRate = 60;

    /// A minimised game is paused, unless `Screen::sleepAllowed` is off.
    void SetMinimized(bool minimized);
    bool IsMinimized() const { return _minimized; }
    bool IsPaused() const { return _paused; }

    /// Tells the live components, once, and asks whoever drives the engine to stop.
    void Quit();
    bool IsQuitting() const { return _quitting; }

private:
    void RefreshPause();
    void StepPhysics(float seconds);

    EngineConfig _config;
    Assets _assets;
    Font _font;
    Screen _screen;
    ComponentRegistry _registry;
    Resources _resources;
    Input _input;
    Physics _physics;
    Scene _scene;
    bool _minimized = false;
    bool _paused = false;
    bool _quitting = false;
};

}  // namespace kelvarin
