#pragma once

#include "engine/scene/Node.h"

namespace kelvarin {

/// The top-level node of the user interface. It is as large as the screen, and everything below it is laid out, drawn
/// over the world and can be touched.
class Canvas : public Component {
public:
    /// The canvas that became live last, if it still is.
    static Canvas* Main();

    /// Lays out whatever has changed. The engine does this once a frame; it costs nothing when nothing has.
    static void UpdateLayout();

    /// The topmost node that takes a touch at this point of the screen, if any.
    static Node* NodeAt(Vec2 point);

    void OnEnable() override;
};

}  // namespace kelvarin
