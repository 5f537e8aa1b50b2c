/*
 * Reads a picture's size, borders and pivot from its SVG root when the sprite is made, and
 * recolours pictures by editing the text of their style rules.
 */
#include "engine/assets/Sprite.h"

#include "engine/core/Strings.h"

namespace kelvarin {

namespace {

std::uint32_t nextId = 1;

}  // namespace

Sprite::Sprite(std::string path, std::string svg) : _path(std::move(path)), _svg(std::move(svg)), _id(nextId++) {
    const XmlElement root = XmlElement::Parse(_svg, _path + ".svg");
    root.ExpectTag("svg");
    Attributes attributes(root);
    _size = {attributes.Require<float>("width"), attributes.Require<float>("height")};
    if (_size.x < 1 || _size.y < 1) root.place.Fail("a picture is at least one pixel wide and high");
    attributes.Read("data-slice", _slice);

    Vec2 pivot = _size * 0.5f;
    attributes.Read("data-pivot", pivot);
    // The file's y runs down, the world's up. A 200x100 picture with its pivot at (50, 20) has its
    // lower left at (-50, -80), so its bounds run from (-0.5, -0.8) to (1.5, 0.2).
    const Vec2 lowerLeft{-pivot.x, pivot.y - _size.y};
    _worldBounds = {lowerLeft / pixelsPerUnit, (lowerLeft + _size) / pixelsPerUnit};
}

std::string Sprite::Recolor(std::string svg, std::string_view palette) {
    for (const std::string_view entry : Words(palette)) {
        const auto sides = Split(entry, '=');
        if (sides.size() != 2 || !Color::Parse(sides[1]))
            throw Failure("expected class=colour in a palette, not \"{}\"", entry);

        const size_t rule = svg.find(fmt::format(".{}{{", sides[0]));
        if (rule == std::string::npos) continue;
        // Only the rule's first value is replaced, up to its ';' or '}'.
        const size_t value = svg.find(':', rule) + 1;
        svg.replace(value, svg.find_first_of(";}", value) - value, sides[1]);
    }
    return svg;
}

}  // namespace kelvarin
