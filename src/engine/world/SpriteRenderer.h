#pragma once

#include "engine/draw/Drawable.h"

namespace kelvarin {

/// Shows a sprite in the world, with its pivot at the node. Later layers cover earlier ones; within a layer a higher
/// order covers a lower one, and then a later node an earlier one.
class SpriteRenderer : public Drawable {
public:
    /// Null shows nothing.
    const Sprite* sprite = nullptr;
    int order = 0;

    /// One of `EngineConfig::drawingLayers`. A renderer starts on the first.
    void SetLayer(std::string_view name);
    /// The box that the picture covers in the world.
    Rect Bounds() const;

    void Configure(Attributes& attributes) override;
    Depth DrawingDepth() const override { return {_layer, order}; }
    void Draw(Painter& painter, const Affine& toPixels, Color tint) override;

private:
    int _layer = 0;
};

}  // namespace kelvarin
