#pragma once

#include "engine/input/PointerHandler.h"

namespace kelvarin {

/// Follows one finger over the canvas and turns its movements into presses, clicks and drags.
class PointerRouter {
public:
    void Down(Vec2 position);
    void Move(Vec2 position);
    /// Lifts the finger. One that was taken away rather than lifted clicks nothing.
    void Up(bool mayClick);
    static void Wheel(Vec2 position, float notches);

private:
    void EndPress(bool click);

    Ref<Node> _pressed;
    Ref<Node> _dragTarget;
    PointerEvent _event;
    Vec2 _start{};
    bool _dragging = false;
    bool _overPressed = false;
};

}  // namespace kelvarin
