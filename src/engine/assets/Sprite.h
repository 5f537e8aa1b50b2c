#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Attributes.h"

namespace kelvarin {

/// A picture, kept as SVG and rasterised by the renderer at whatever size it is shown.
///
/// The root element gives its size, and may give `data-pivot="x y"` (the point that stands at its node, in the file's
/// own coordinates; the centre by default) and `data-slice` (the borders that keep their size when it is stretched).
class Sprite {
public:
    /// How many of a picture's pixels make one unit of the world.
    static constexpr float pixelsPerUnit = 100;

    Sprite(std::string path, std::string svg);

    /// The same picture with the colours of some of its style classes replaced: "cloth=#3F7FD0 trim=#F7C948".
    /// Classes that the picture does not have are passed over, and of two entries for one class the later holds.
    static std::string Recolor(std::string svg, std::string_view palette);

    const std::string& Path() const { return _path; }
    const std::string& Svg() const { return _svg; }
    /// Tells apart all sprites of the process, recoloured ones included.
    std::uint32_t Id() const { return _id; }
    Vec2 Size() const { return _size; }
    const Insets& Slice() const { return _slice; }
    bool IsSliced() const { return _slice != Insets{}; }
    /// What it covers around its pivot, in world units.
    const Rect& WorldBounds() const { return _worldBounds; }

private:
    std::string _path;
    std::string _svg;
    std::uint32_t _id;
    Vec2 _size{};
    Insets _slice;
    Rect _worldBounds;
};

}  // namespace kelvarin
