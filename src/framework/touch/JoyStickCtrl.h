#pragma once

#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// The picture of the floating joystick: a ring under the finger, and a knob that stays within it.
class JoyStickCtrl : public UICtrl {
public:
    void Awake() override;

    using UICtrl::Show;
    /// Appears at a point of the screen, with the knob in the middle.
    void Show(Vec2 position);
    void Move(Vec2 offset);

private:
    Node* _background = nullptr;
    Node* _button = nullptr;
};

}  // namespace kelvarin
