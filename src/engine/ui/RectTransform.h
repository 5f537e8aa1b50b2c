#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace kelvarin {

class Attributes;
class Node;

/// What a template says about the size and place of a node and of its children. docs/templates.md has the rules.
struct LayoutRules {
    enum class Flow { None, Row, Column, Grid };
    enum class Align { Start, Center, End, Stretch };

    /// One direction: from left to right, or from top to bottom.
    struct Axis {
        /// Distances from the parent's two edges.
        std::optional<float> start;
        std::optional<float> end;
        /// Design pixels, or a share of the parent; with neither, the size of the content.
        std::optional<float> size;
        std::optional<float> share;
        float min = 0;
        float max = std::numeric_limits<float>::infinity();
        float paddingStart = 0;
        float paddingEnd = 0;

        float Padding() const { return paddingStart + paddingEnd; }
        float Limit(float length) const { return std::max(min, std::min(length, max)); }
    };

    std::array<Axis, 2> axes;
    Flow flow = Flow::None;
    /// Across a row or column.
    Align align = Align::Center;
    /// Along it. `Stretch` spreads the children out.
    Align justify = Align::Start;
    Vec2 gap{0, 0};
    int columns = 1;
    /// This node's weight when the room left in its row or column is shared out.
    float grow = 0;

    /// A node that names an edge stays out of its parent's row, column or grid.
    bool IsAnchored() const { return axes[0].start || axes[0].end || axes[1].start || axes[1].end; }
};

/// A node's box on the canvas: its rules, and the size and place that the layout last gave it.
class RectTransform {
public:
    /// Cuts off the children at its edges, for the eye and for touches.
    bool clipsChildren = false;
    /// Drawn a little smaller and darker.
    bool looksPressed = false;

    explicit RectTransform(Node& node) : _node(node) {}

    void Configure(Attributes& attributes);

    const LayoutRules& Rules() const { return _rules; }
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    void SetSize(Vec2 size);

    /// As of the last layout; `Canvas::UpdateLayout` brings it up to date in the middle of a frame.
    Vec2 Size() const { return _size; }
    /// In the node's own space, whose origin is the centre of the box.
    Rect Bounds() const { return Rect::Around({0, 0}, _size); }
    /// The same without the padding.
    Rect InnerBounds() const;
    /// Where the layout put the centre, from the parent's centre.
    Vec2 Origin() const { return _origin; }

    /// Says that what the node needs room for has changed.
    void Invalidate();

private:
    friend class Layout;

    void SetLength(size_t axis, float length);

    Node& _node;
    Vec2 _origin{0, 0};
    Vec2 _size{0, 0};
    Vec2 _natural{0, 0};
    std::array<bool, 2> _measured{};
    std::array<bool, 2> _arranged{};
    LayoutRules _rules;
};

}  // namespace kelvarin
