#pragma once

#include <compare>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace kelvarin {

class Painter;
class Sprite;

/// A component that draws. A node has at most one.
class Drawable : public Component {
public:
    /// Sorts the world. Below the canvas only the order of the tree counts.
    struct Depth {
        int layer = 0;
        int order = 0;

        auto operator<=>(const Depth&) const = default;
    };

    /// The colour of a text or a plain box; the tint of a sprite.
    Color color;

    void Configure(Attributes& attributes) override;

    /// `toPixels` leads from the node's own space to the window, and `tint` comes down from its ancestors.
    virtual void Draw(Painter& painter, const Affine& toPixels, Color tint) = 0;
    virtual Depth DrawingDepth() const { return {}; }

    /// How much room it would like in a layout. The height is asked for once the width is settled.
    virtual float NaturalWidth() { return 0; }
    virtual float NaturalHeight(float /*width*/) { return 0; }
    /// Whether a touch on its box goes no further down.
    virtual bool BlocksTouch() const { return false; }

protected:
    /// The sprite that the attributes `sprite` and `palette` name, if any.
    static const Sprite* ReadSprite(Attributes& attributes);
};

}  // namespace kelvarin
