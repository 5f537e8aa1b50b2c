#pragma once

#include "data/Enums.h"
#include "engine/assets/Resources.h"

namespace kelvarin {

/// A folder with one picture for each value of an enumeration, under the value's name.
template <class Enum>
class EnumSprites {
public:
    explicit EnumSprites(std::string folder) : _atlas(std::move(folder)) {}

    const Sprite& operator[](Enum value) const { return _atlas.GetSprite(Name(value)); }

private:
    SpriteAtlas _atlas;
};

}  // namespace kelvarin
