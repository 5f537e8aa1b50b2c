/*
 * Works on one axis at a time. Arrange gives a node its length and hands each active child a span
 * through Anchor, ArrangeLine, ArrangeGrid or Align; these end in Place, which stores the child's
 * origin and arranges it in turn. Lengths that are not fixed from above come from Measure, which
 * works up from the children and keeps its result in the box. Flags in the box say whether that
 * result and the arrangement still hold; RectTransform::Invalidate clears them.
 */
#include "engine/ui/Layout.h"

#include "engine/draw/Drawable.h"

namespace kelvarin {

namespace {

using Flow = LayoutRules::Flow;

bool IsInFlow(const Node& child) {
    return child.IsActive() && !child.Box().Rules().IsAnchored();
}

template <class Visitor>
void ForEachInFlow(const Node& container, Visitor visit) {
    for (const auto& child : container.Children())
        if (IsInFlow(*child)) visit(*child);
}

/// Calls `visit` with the stretch of a grid's children that makes up each row.
template <class Visitor>
void ForEachGridRow(const Node& grid, Visitor visit) {
    // Children out of the flow stay inside the stretch without counting as cells, so a visitor
    // must test each with IsInFlow. With 2 columns and the children A, hidden B, C and D, the rows
    // are A B C and D.
    std::span rest(grid.Children());
    size_t length = 0;
    int cells = 0;
    while (length < rest.size()) {
        cells += IsInFlow(*rest[length++]);
        if (cells < grid.Box().Rules().columns) continue;
        visit(rest.first(length));
        rest = rest.subspan(std::exchange(length, 0));
        cells = 0;
    }
    // Leftover children that are all out of the flow make no row.
    if (cells > 0) visit(rest);
}

/// How much of the room left over goes before the content.
float Lead(LayoutRules::Align align) {
    // The shares follow the order of the `Align` values. `Stretch` counts as `Center`, which
    // matters when a limit keeps a stretched child shorter than its room.
    constexpr float shares[] = {0, 0.5f, 1, 0.5f};
    return shares[static_cast<int>(align)];
}

}  // namespace

void Layout::Update(Node& root, Vec2 size) {
    root.Box()._origin = size * 0.5f;
    for (const int axis : {0, 1}) Layout(axis).Arrange(root, size[axis]);
}

void Layout::UpdateHidden(Node& child) {
    const Node* parent = child.Parent();
    if (!parent || (parent->Box().Rules().flow != Flow::None && !child.Box().Rules().IsAnchored())) return;
    for (const int axis : {0, 1}) {
        const Layout layout(axis);
        const LayoutRules::Axis& rules = layout.RulesOf(*parent);
        const float length = parent->Box()._size[axis];
        layout.Anchor(child, {rules.paddingStart, std::max(0.0f, length - rules.Padding())});
    }
}

const LayoutRules::Axis& Layout::RulesOf(const Node& node) const {
    return node.Box().Rules().axes[static_cast<size_t>(_axis)];
}

bool Layout::RunsAlong(const Node& container) const {
    return container.Box().Rules().flow == (_axis == 0 ? Flow::Row : Flow::Column);
}

float Layout::Measure(Node& node) const {
    RectTransform& box = node.Box();
    // Later calls return the stored length until the flag is cleared, so a change that affects the
    // length must go through Invalidate.
    if (std::exchange(box._measured[static_cast<size_t>(_axis)], true)) return box._natural[_axis];

    const LayoutRules::Axis& rules = RulesOf(node);
    // A fixed size spares the walk through the children. A share is not looked at here, since the
    // room it refers to is unknown; such a node measures as its content.
    if (rules.size) return box._natural[_axis] = rules.Limit(*rules.size);

    float content = MeasureChildren(node);
    if (Drawable* drawable = node.GetDrawable()) {
        // The height is asked for at the width now in the box, so the horizontal pass must have
        // arranged this node before the vertical one measures it.
        const float own = _axis == 0 ? drawable->NaturalWidth() : drawable->NaturalHeight(box.InnerBounds().Size().x);
        content = std::max(content, own + rules.Padding());
    }
    return box._natural[_axis] = rules.Limit(content);
}

float Layout::MeasureChildren(Node& node) const {
    const LayoutRules& rules = node.Box().Rules();
    const float padding = RulesOf(node).Padding();
    if (rules.flow == Flow::Grid) return MeasureGrid(node) + padding;

    const bool along = RunsAlong(node);
    // Starting one gap short makes up for the gap added with every child: three children of 10
    // with a gap of 5 give -5 + 45 = 40. Without children the negative start is raised to 0 below.
    float length = along ? -rules.gap[_axis] : 0;
    ForEachInFlow(node, [&](Node& child) {
        length = along ? length + rules.gap[_axis] + Measure(child) : std::max(length, Measure(child));
    });
    length = std::max(length, 0.0f) + padding;
    if (rules.flow != Flow::None) return length;

    // A plain node also makes room for its anchored children; a container's are ornaments that may stick out.
    for (const auto& child : node.Children()) {
        if (!child->IsActive() || IsInFlow(*child)) continue;
        const LayoutRules::Axis& anchors = RulesOf(*child);
        length = std::max(length, anchors.start.value_or(0) + Measure(*child) + anchors.end.value_or(0));
    }
    return length;
}

float Layout::MeasureGrid(Node& grid) const {
    const LayoutRules& rules = grid.Box().Rules();
    float widest = 0;
    float total = -rules.gap.y;
    ForEachGridRow(grid, [&](auto row) {
        float largest = 0;
        for (const auto& cell : row)
            if (IsInFlow(*cell)) largest = std::max(largest, Measure(*cell));
        widest = std::max(widest, largest);
        total += largest + rules.gap.y;
    });
    // All columns are as wide as the widest cell: 3 columns, a widest cell of 40 and a gap of 10
    // make 50 * 3 - 10 = 140.
    return _axis == 0 ? (widest + rules.gap.x) * static_cast<float>(rules.columns) - rules.gap.x
                      : std::max(total, 0.0f);
}

float Layout::Wanted(Node& child, float room) const {
    const LayoutRules::Axis& rules = RulesOf(child);
    return rules.share ? rules.Limit(*rules.share * room) : Measure(child);
}

void Layout::Arrange(Node& node, float length) const {
    RectTransform& box = node.Box();
    const bool resized = std::exchange(box._size[_axis], length) != length;
    // A node is skipped only if it has been arranged since the last invalidation and its length is
    // the same as before.
    if (std::exchange(box._arranged[static_cast<size_t>(_axis)], true) && !resized) return;
    // Heights may depend on the width just set, so the vertical pass must measure and arrange this
    // node again.
    if (_axis == 0) box._measured[1] = box._arranged[1] = false;

    const LayoutRules& rules = box.Rules();
    const Span inner{RulesOf(node).paddingStart, std::max(0.0f, length - RulesOf(node).Padding())};
    for (const auto& child : node.Children())
        if (child->IsActive() && (rules.flow == Flow::None || !IsInFlow(*child))) Anchor(*child, inner);

    if (rules.flow == Flow::Grid) {
        ArrangeGrid(node, inner);
    } else if (RunsAlong(node)) {
        ArrangeLine(node, inner);
    } else if (rules.flow != Flow::None) {
        ForEachInFlow(node, [&](Node& child) { Align(child, inner, rules.align); });
    }
}

void Layout::ArrangeLine(Node& line, Span inner) const {
    const LayoutRules& rules = line.Box().Rules();
    float gap = rules.gap[_axis];
    // One extra gap offsets the one taken off per child. With a length of 100, a gap of 10, a
    // fixed child of 30 and two growing ones of weights 1 and 3, 110 - 40 - 10 - 10 leaves 50,
    // shared out as 12.5 and 37.5.
    float left = inner.length + gap;
    float weight = 0;
    float count = 0;
    ForEachInFlow(line, [&](Node& child) {
        const float grow = child.Box().Rules().grow;
        left -= gap + (grow > 0 ? 0 : Wanted(child, inner.length));
        weight += grow;
        ++count;
    });

    float pen = inner.start;
    // `justify` matters only when no child grows. 20 left among three children adds 10 to each of
    // the two gaps; a single child has no gap to widen and is centred by Lead instead.
    if (weight == 0 && rules.justify == LayoutRules::Align::Stretch && count > 1) {
        gap += left / (count - 1);
    } else if (weight == 0) {
        pen += left * Lead(rules.justify);
    }
    ForEachInFlow(line, [&](Node& child) {
        const float grow = child.Box().Rules().grow;
        // The limit applies after the sharing, so what it holds back from one child does not go to
        // the others.
        const float length = grow > 0 ? RulesOf(child).Limit(left * grow / weight) : Wanted(child, inner.length);
        Place(child, {pen, length});
        pen += length + gap;
    });
}

void Layout::ArrangeGrid(Node& grid, Span inner) const {
    const LayoutRules& rules = grid.Box().Rules();
    const float gap = rules.gap[_axis];
    float top = inner.start;
    // A row that is not full moves along by its `justify`, as a row of its own would.
    const float lead = rules.justify == LayoutRules::Align::Stretch ? 0 : Lead(rules.justify);
    ForEachGridRow(grid, [&](auto row) {
        // Each column gets an equal part: a length of 320 with a gap of 10 and 3 columns gives 330
        // / 3 - 10 = 100.
        Span room{inner.start, (inner.length + gap) / static_cast<float>(rules.columns) - gap};
        if (_axis == 0) {
            const auto cells = std::ranges::count_if(row, [](const auto& cell) { return IsInFlow(*cell); });
            // With those numbers, a centred row of two cells starts 0.5 * 1 * 110 = 55 further
            // right.
            room.start += lead * static_cast<float>(rules.columns - cells) * (room.length + gap);
        }
        if (_axis == 1) {
            room = {top, 0};
            for (const auto& cell : row)
                if (IsInFlow(*cell)) room.length = std::max(room.length, Measure(*cell));
            top += room.length + gap;
        }
        for (const auto& cell : row) {
            if (!IsInFlow(*cell)) continue;
            Align(*cell, room, LayoutRules::Align::Stretch);
            if (_axis == 0) room.start += room.length + gap;
        }
    });
}

void Layout::Anchor(Node& child, Span inner) const {
    const LayoutRules::Axis& rules = RulesOf(child);
    const float outer = child.Parent()->Box()._size[_axis];
    // Edges count from the parent's whole box, ignoring its padding. In a parent of 300, a start
    // of 20 and an end of 30 leave 250; a child with a size or share of its own is centred in that
    // stretch.
    if (rules.start && rules.end)
        return Align(child, {*rules.start, outer - *rules.start - *rules.end}, LayoutRules::Align::Stretch);

    const float length = Wanted(child, outer);
    if (rules.start) return Place(child, {*rules.start, length});
    if (rules.end) return Place(child, {outer - *rules.end - length, length});
    Place(child, {inner.start + (inner.length - length) / 2, length});
}

void Layout::Align(Node& child, Span room, LayoutRules::Align align) const {
    const LayoutRules::Axis& rules = RulesOf(child);
    float length = 0;
    if (rules.size || rules.share) {
        length = Wanted(child, room.length);
    } else {
        // Content that is too long is cut to the room, but the child's own `min` can still make it
        // stick out.
        length =
            rules.Limit(align == LayoutRules::Align::Stretch ? room.length : std::min(Measure(child), room.length));
    }
    Place(child, {room.start + (room.length - length) * Lead(align), length});
}

void Layout::Place(Node& child, Span span) const {
    // Turns a distance from the edge into one between centres: a span of 40 at the start of a
    // parent of 100 gives -30. The parent's size must already be set. Spans run downward but y
    // runs upward, hence the change of sign.
    const float center = span.start + (span.length - child.Parent()->Box()._size[_axis]) / 2;
    child.Box()._origin[_axis] = _axis == 0 ? center : -center;
    Arrange(child, span.length);
}

}  // namespace kelvarin
