#pragma once

#include <filesystem>

#include "engine/scene/Component.h"

namespace kelvarin {

/// A scene that shows all that the engine and the framework can put on the screen: a figure to walk about, and windows
/// with every control, kind of text and dialog.
class Gallery : public Component {
public:
    /// To be given to the application as its extra assets.
    static std::filesystem::path AssetFolder();
    /// Replaces the scene of the started game.
    static void Open();

    void Awake() override;
};

}  // namespace kelvarin
