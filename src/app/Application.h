#pragma once

#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/DataFolderLock.h"
#include "platform/Platform.h"

namespace kelvarin {

/// The game put together: the engine, the platform and the game's components, over one data folder. It has no window
/// of its own, so the executable and the tests run the very same thing.
class Application {
public:
    /// The files of `extraAssets`, if it is given, hide the game's own.
    explicit Application(const Options& options, const std::filesystem::path& extraAssets = {});
    /// Waits for the saves that are still being written.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The game's own asset folders beside the executable, in the order in which a file is looked for: assets/, then
    /// generated/, which the build makes from what assets/ holds.
    static std::vector<std::filesystem::path> AssetFolders();

    /// Loads the first scene. Broken content throws.
    void Start();

    /// Plays in a window until the player closes it.
    void RunInWindow();

private:
    std::optional<Size2> _windowSize;
    Engine _engine;
    DataFolderLock _lock;
    Platform _platform;
};

}  // namespace kelvarin
