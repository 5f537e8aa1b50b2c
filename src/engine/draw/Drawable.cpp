/*
 * Reads a drawable's colour and sprite from its attributes; the palette is read before the sprite,
 * because loading takes both path and palette.
 */
#include "engine/draw/Drawable.h"

#include "engine/assets/Resources.h"

namespace kelvarin {

void Drawable::Configure(Attributes& attributes) {
    attributes.Read("color", color);
}

const Sprite* Drawable::ReadSprite(Attributes& attributes) {
    std::string palette;
    attributes.Read("palette", palette);
    const Sprite* sprite = nullptr;
    attributes.ReadWith("sprite", [&](std::string_view path) { sprite = &Resources::Get().LoadSprite(path, palette); });
    return sprite;
}

}  // namespace kelvarin
