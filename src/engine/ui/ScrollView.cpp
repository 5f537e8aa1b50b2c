/*
 * Keeps an offset along one axis and writes it into the content's position through MoveTo, which
 * holds it between 0 and Range. A drag moves the content at once and adds up its distance; in
 * LateUpdate, Coast turns that into a speed and carries on after release. ScrollTo, which the
 * wheel and ScrollIntoView use, ends any coasting. Range reads laid-out sizes, so the layout is
 * updated first.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/Attributes.h"
#include "engine/ui/Canvas.h"

namespace kelvarin {

namespace {

constexpr float wheelStep = 140;
/// The share of its speed that coasting content still has after one second.
constexpr float speedKept = 0.06f;
/// Design pixels a second below which coasting stops, and above which a touch is meant to stop it, not to tap a row.
constexpr float restSpeed = 20;
constexpr float catchSpeed = 200;
/// The speed at release is averaged over about this many seconds.
constexpr float speedMemory = 0.05f;

}  // namespace

void ScrollView::Configure(Attributes& attributes) {
    constexpr std::string_view axisNames[] = {"horizontal", "vertical"};
    attributes.Read("direction", _axis, axisNames);
}

void ScrollView::Awake() {
    _viewport = &At("Viewport");
    _content = &At("Viewport/Content");
    _bar = GetNode().Find("Bar");
    _empty = GetNode().Find("Empty");
}

float ScrollView::Range() const {
    return std::max(0.0f, _content->Box().Size()[_axis] - _viewport->Box().Size()[_axis]);
}

void ScrollView::MoveTo(float offset) {
    _offset = std::clamp(offset, 0.0f, Range());
    // An offset of 30 puts the content at x = -30 or y = 30, depending on the axis.
    _content->position[_axis] = OffsetFor(Vec2{_offset});
}

void ScrollView::ScrollTo(float offset) {
    Canvas::UpdateLayout();
    _velocity = 0;
    MoveTo(offset);
}

void ScrollView::ScrollIntoView(const Node& node) {
    Canvas::UpdateLayout();
    const Affine viewport = _viewport->WorldTransform();
    // A flat transform has no inverse to bring the node's bounds into the viewport's space.
    if (viewport.IsFlat()) return;
    const Rect view = _viewport->Box().Bounds();
    const Rect box = viewport.Inverse().Bounds(node.ScreenBounds());
    // A node that reaches 40 below the view gives 40 in the first term and 0 in the second, so the
    // offset grows by 40.
    ScrollTo(_offset + OffsetFor(glm::max(view.min - box.min, 0.0f) + glm::min(view.max - box.max, 0.0f)));
}

bool ScrollView::CatchTouch() {
    // The content stops in either case; the result only tells whether it was moving fast.
    return std::abs(std::exchange(_velocity, 0)) > catchSpeed;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    _draggedThisFrame += OffsetFor(event.delta);
    MoveTo(_offset + OffsetFor(event.delta));
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(_offset - notches * wheelStep);
}

void ScrollView::LateUpdate() {
    Canvas::UpdateLayout();
    Coast();
    if (_bar) ShowBar();
    if (_empty) _empty->SetActive(std::ranges::none_of(_content->Children(), &Node::IsActive));
}

void ScrollView::Coast() {
    const float seconds = Time::Delta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    // The second test still counts a drag that ended within this frame.
    if (_dragging || dragged != 0) {
        if (seconds > 0) _velocity = std::lerp(_velocity, dragged / seconds, Clamp01(seconds / speedMemory));
        // Moving to the same offset clamps it again, in case the range has shrunk.
        return MoveTo(_offset);
    }

    const float target = _offset + _velocity * seconds;
    MoveTo(target);
    // The power makes the slowing independent of the frame rate: 1000 falls to 60 in one second,
    // however many frames that takes.
    _velocity *= std::pow(speedKept, seconds);
    // An offset that differs from its target was clamped, so the content has reached an end.
    if (_offset != target || std::abs(_velocity) < restSpeed) _velocity = 0;
}

void ScrollView::ShowBar() {
    const float range = Range();
    _bar->SetActive(range >= 1);
    // Returning here keeps the division by `range` below away from zero.
    if (range < 1) return;

    const float view = _viewport->Box().Size()[_axis];
    // A view of 200 with a range of 200 gets a bar of 100, which travels the other 100 as the
    // offset goes from 0 to 200.
    const float length = _bar->Box().Rules().axes[static_cast<size_t>(_axis)].Limit(view * view / (view + range));
    _axis == 0 ? _bar->Box().SetWidth(length) : _bar->Box().SetHeight(length);
    _bar->position[_axis] = -OffsetFor(Vec2{(view - length) * _offset / range});
}

}  // namespace kelvarin
