/*
 * Reads a node's layout rules from its template and lets code fix a width or height later.
 * Configure goes from the general attributes to the particular ones, so the order of its reads
 * decides which wins. SetLength ends in Invalidate, which makes Layout look again at this node and
 * the parents it affects.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Attributes.h"
#include "engine/scene/Node.h"

namespace kelvarin {

namespace {

// Both lists follow the order of the values in `Flow` and `Align`.
constexpr std::string_view flowNames[] = {"none", "row", "column", "grid"};
constexpr std::string_view alignNames[] = {"start", "center", "end", "stretch"};

constexpr struct {
    std::string_view start, end, size, min, max;
} axisAttributes[] = {
    {"left", "right", "width", "minWidth", "maxWidth"},
    {"top", "bottom", "height", "minHeight", "maxHeight"},
};

// "50%" sets `share` to 0.5, while a text without the sign sets `size`.
void ParseLength(std::string_view text, LayoutRules::Axis& axis) {
    if (!text.ends_with('%')) return Attributes::Parse(text, axis.size);
    float percent = 0;
    Attributes::Parse(text.substr(0, text.size() - 1), percent);
    axis.share = percent / 100;
}

}  // namespace

void RectTransform::Configure(Attributes& attributes) {
    auto& [horizontal, vertical] = _rules.axes;
    if (Insets inset; attributes.Read("inset", inset)) {
        // This replaces the whole axis and puts sizes, limits and padding back to their defaults,
        // so it must come before those are read.
        horizontal = {inset.left, inset.right};
        vertical = {inset.top, inset.bottom};
    }
    Insets padding;
    attributes.Read("padding", padding);
    horizontal.paddingStart = padding.left;
    horizontal.paddingEnd = padding.right;
    vertical.paddingStart = padding.top;
    vertical.paddingEnd = padding.bottom;

    for (const size_t index : {0u, 1u}) {
        LayoutRules::Axis& axis = _rules.axes[index];
        const auto& names = axisAttributes[index];
        attributes.Read(names.start, axis.start);
        attributes.Read(names.end, axis.end);
        attributes.ReadWith(names.size, [&](std::string_view text) { ParseLength(text, axis); });
        attributes.Read(names.min, axis.min);
        attributes.Read(names.max, axis.max);
    }

    attributes.Read("layout", _rules.flow, flowNames);
    // A column stretches its children across unless told otherwise; set after `align` is read,
    // this would override the template.
    if (_rules.flow == LayoutRules::Flow::Column) _rules.align = LayoutRules::Align::Stretch;
    attributes.Read("align", _rules.align, alignNames);
    attributes.Read("justify", _rules.justify, alignNames);
    attributes.Read("gap", _rules.gap);
    attributes.ReadWith("columns", [this](std::string_view text) {
        Attributes::Parse(text, _rules.columns);
        // The layout divides by the number of columns.
        if (_rules.columns < 1) throw Failure("expected 1 or more");
    });
    attributes.Read("grow", _rules.grow);
    attributes.Read("clip", clipsChildren);
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetLength(size_t axis, float length) {
    // Callers may set the same length every frame, as ScrollView does for its bar, without causing
    // a new layout.
    if (_rules.axes[axis].size == length) return;
    _rules.axes[axis].size = length;
    // Layout::Wanted prefers a share to a size, so a share left here would win.
    _rules.axes[axis].share.reset();
    Invalidate();
}

Rect RectTransform::InnerBounds() const {
    const auto& [horizontal, vertical] = _rules.axes;
    const Rect outer = Bounds();
    // The y axis points up, so the lower corner takes the bottom padding, which is `paddingEnd`.
    return {outer.min + Vec2{horizontal.paddingStart, vertical.paddingEnd},
            outer.max - Vec2{horizontal.paddingEnd, vertical.paddingStart}};
}

void RectTransform::Invalidate() {
    // An inactive node takes no room, so its parent need not know until it is activated.
    for (Node* node = &_node; node; node = node->IsActive() ? node->Parent() : nullptr) {
        node->Box()._measured = {};
        node->Box()._arranged = {};
    }
}

}  // namespace kelvarin
