/*
 * Draws a sprite at its node and sorts it by the position of its layer's name in the engine's
 * configuration, then by order.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/draw/Painter.h"

namespace kelvarin {

void SpriteRenderer::SetLayer(std::string_view name) {
    const auto& layers = Engine::Get().Config().drawingLayers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) throw Failure("there is no drawing layer {}", name);
    // The index itself is the depth, so reordering the configured names changes what covers what.
    _layer = static_cast<int>(found - layers.begin());
}

Rect SpriteRenderer::Bounds() const {
    return GetNode().WorldTransform().Bounds(sprite ? sprite->WorldBounds() : Rect{});
}

void SpriteRenderer::Configure(Attributes& attributes) {
    Drawable::Configure(attributes);
    sprite = ReadSprite(attributes);
    attributes.Read("order", order);
    attributes.ReadWith("layer", [this](std::string_view name) { SetLayer(name); });
}

void SpriteRenderer::Draw(Painter& painter, const Affine& toPixels, Color tint) {
    if (!sprite || !painter.IsVisible(toPixels, sprite->WorldBounds())) return;
    const Rect& placed = sprite->WorldBounds();
    // The scale passed is screen pixels per picture pixel: 200 pixels to the unit would give 2 if
    // pixelsPerUnit were 100. Each piece's box is given within wholePicture and is remapped onto
    // the sprite's box in the world.
    for (const AtlasRegion& piece :
         painter.Picture(*sprite, toPixels.Magnification() / Sprite::pixelsPerUnit, toPixels, placed))
        painter.Quad(toPixels, piece.box.Remapped(wholePicture, placed), piece.texture, piece.uv, color * tint);
}

}  // namespace kelvarin
