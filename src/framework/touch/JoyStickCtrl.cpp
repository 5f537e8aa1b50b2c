/*
 * Places the joystick and keeps its knob within the ring.
 */
#include "framework/touch/JoyStickCtrl.h"

#include "engine/ui/Canvas.h"

namespace kelvarin {

void JoyStickCtrl::Awake() {
    _background = &ViewNode("Background");
    _button = &ViewNode("Button");
    Hide();
}

void JoyStickCtrl::Show(Vec2 position) {
    Show();
    Canvas::UpdateLayout();
    GetNode().SetWorldPosition(position);
    _button->position = {0, 0};
}

void JoyStickCtrl::Move(Vec2 offset) {
    // Half the ring's width: at a width of 200, an offset of (300, 0) becomes (100, 0), while (60,
    // 0) stays.
    const float reach = _background->Box().Size().x * 0.5f;
    _button->position = glm::length(offset) > reach ? Normalized(offset) * reach : offset;
}

}  // namespace kelvarin
