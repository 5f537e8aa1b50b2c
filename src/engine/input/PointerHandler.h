#pragma once

#include "engine/scene/Node.h"

namespace kelvarin {

/// Where a touch is, in design pixels of the screen.
struct PointerEvent {
    Vec2 position{};
    /// The movement since the event before.
    Vec2 delta{};
};

/// A component that answers to touches on its node's box and on the nodes below it.
///
/// A touch is offered to the topmost node and then to its ancestors: the nearest one that takes presses gets the press,
/// and the nearest one that takes drags gets the drag. When those differ, starting to drag ends the press unclicked.
class PointerHandler : public Component {
public:
    virtual bool TakesPress() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The finger has slid off the node or left the screen; the last event of every press.
    virtual void OnPointerExit(const PointerEvent&) {}

    virtual bool TakesDrag() const { return false; }
    /// A finger came down that may start a drag. Returns true to keep it from pressing anything.
    virtual bool CatchTouch() { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Positive notches are away from the user.
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace kelvarin
