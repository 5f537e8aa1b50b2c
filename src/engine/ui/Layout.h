#pragma once

#include "engine/scene/Node.h"

namespace kelvarin {

/// Sizes and places the nodes of the canvas. All widths are settled first and then all heights, since the height of a
/// text depends on its width. Each of the two passes measures upward and arranges downward, and skips every subtree in
/// which nothing has changed.
class Layout {
public:
    /// Fits the tree into a box whose lower left corner is the origin.
    static void Update(Node& root, Vec2 size);
    /// Lays out a child that is not shown as it would be if it were shown now, in its parent's present box, so that
    /// what it will show can be made ready beforehand. A child that its parent would flow among others is left alone.
    static void UpdateHidden(Node& child);

private:
    /// A stretch of one axis, measured from the parent's left or top edge.
    struct Span {
        float start;
        float length;
    };

    explicit Layout(int axis) : _axis(axis) {}

    const LayoutRules::Axis& RulesOf(const Node& node) const;
    bool RunsAlong(const Node& container) const;

    float Measure(Node& node) const;
    float MeasureChildren(Node& node) const;
    float MeasureGrid(Node& grid) const;
    /// The length that a child asks for out of `room`.
    float Wanted(Node& child, float room) const;

    void Arrange(Node& node, float length) const;
    void ArrangeLine(Node& line, Span inner) const;
    void ArrangeGrid(Node& grid, Span inner) const;
    void Anchor(Node& child, Span inner) const;
    void Align(Node& child, Span room, LayoutRules::Align align) const;
    void Place(Node& child, Span span) const;

    int _axis;
};

}  // namespace kelvarin
