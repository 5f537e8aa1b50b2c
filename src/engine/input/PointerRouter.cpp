/*
 * Carries one touch from Down through Move to Up and sends it to the handlers of two nodes, one
 * pressed and one dragged, which may be the same. Down picks both, Move starts the drag and
 * notices when the finger slides off, and Up ends whatever is left. _overPressed stays true until
 * the pressed node has been sent its exit by Move.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace kelvarin {

namespace {

/// Design pixels that a finger may wander and still be tapping.
constexpr float dragThreshold = 24;

using Role = bool (PointerHandler::*)() const;

/// Also calls handlers that were hidden meanwhile, so that none is left believing it is held.
template <class Call>
void ForEachHandler(const Ref<Node>& node, Call call) {
    // Node and count are checked again on every round, since a handler may change either.
    for (size_t i = 0; node && i < node->Components().size(); ++i)
        if (auto* handler = dynamic_cast<PointerHandler*>(node->Components()[i].get()))
            Log::Contain("a touch", [&] { call(*handler); });
}

void Send(const Ref<Node>& node, void (PointerHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
    ForEachHandler(node, [&](PointerHandler& handler) { (handler.*hook)(event); });
}

Node* FindTarget(Vec2 position, Role role) {
    for (Node* node = Canvas::NodeAt(position); node; node = node->Parent()) {
        bool takes = false;
        ForEachHandler(node, [&](const PointerHandler& handler) { takes |= handler.IsLive() && (handler.*role)(); });
        if (takes) return node;
    }
    return nullptr;
}

}  // namespace

void PointerRouter::Down(Vec2 position) {
    _event = {position};
    _start = position;
    _dragging = false;
    _dragTarget = FindTarget(position, &PointerHandler::TakesDrag);

    bool caught = false;
    ForEachHandler(_dragTarget, [&](PointerHandler& handler) { caught |= handler.CatchTouch(); });
    // A caught touch presses nothing but can still become a drag.
    _pressed = caught ? nullptr : FindTarget(position, &PointerHandler::TakesPress);
    _overPressed = true;
    Send(_pressed, &PointerHandler::OnPointerDown, _event);
}

void PointerRouter::Move(Vec2 position) {
    _event = {position, position - _event.position};
    // Measured from where the finger came down, so slow movement adds up: 18 across and 24 down is
    // 30 and drags, while exactly 24 is still a tap.
    if (!_dragging && _dragTarget && glm::distance(position, _start) > dragThreshold) {
        _dragging = true;
        // A node that takes both keeps its press while it is dragged.
        if (_pressed != _dragTarget) EndPress(false);
        Send(_dragTarget, &PointerHandler::OnBeginDrag, _event);
    }
    if (_dragging && _dragTarget && _dragTarget->IsActiveInHierarchy())
        Send(_dragTarget, &PointerHandler::OnDrag, _event);

    // Once off, the press stays off: sliding back brings no click.
    if (_pressed && _overPressed && _pressed != FindTarget(position, &PointerHandler::TakesPress)) {
        _overPressed = false;
        Send(_pressed, &PointerHandler::OnPointerExit, _event);
    }
}

void PointerRouter::Up(bool mayClick) {
    _event.delta = {};
    EndPress(mayClick && _overPressed && _pressed == FindTarget(_event.position, &PointerHandler::TakesPress));
    if (std::exchange(_dragging, false)) Send(_dragTarget, &PointerHandler::OnEndDrag, _event);
    _dragTarget = {};
}

void PointerRouter::EndPress(bool click) {
    // Emptied before any handler runs, so that a press cannot be ended twice.
    const Ref<Node> pressed = std::exchange(_pressed, {});
    Send(pressed, &PointerHandler::OnPointerUp, _event);
    if (click) Send(pressed, &PointerHandler::OnPointerClick, _event);
    // Skipped if Move has already sent the exit.
    if (_overPressed) Send(pressed, &PointerHandler::OnPointerExit, _event);
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    ForEachHandler(FindTarget(position, &PointerHandler::TakesDrag),
                   [&](PointerHandler& handler) { handler.OnWheel(notches); });
}

}  // namespace kelvarin
