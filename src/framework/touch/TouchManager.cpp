/*
 * Turns the phases of the primary touch into a drag: Began fixes the origin and shows the joystick
 * there, Moved takes the offset from that origin as the direction, and Ended clears it. Init has
 * to come first, since the drag methods use _joyStick without a check.
 */
#include "framework/touch/TouchManager.h"

#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIMgr.h"

namespace kelvarin {

void TouchManager::Init() {
    _joyStick = &UIMgr::Instance().ShowUIWindow<JoyStickCtrl>("Prefabs/UI/JoyStick", CanvasLayer::JoyStick);
}

void TouchManager::UnAbleUse() {
    _ableUse = false;
    EndDrag();
}

void TouchManager::Update() {
    const auto& touch = Input::Get().PrimaryTouch();
    if (!_ableUse || !touch) return;
    _touchPosition = touch->position;
    switch (touch->phase) {
        case TouchPhase::Began: return BeginDrag();
        case TouchPhase::Moved: return Drag();
        case TouchPhase::Ended: return EndDrag();
        // A resting finger keeps the last direction.
        case TouchPhase::Stationary: return;
    }
}

void TouchManager::BeginDrag() {
    // A touch refused here leaves _joyStickIsRunning false, so Drag ignores its later moves too.
    if (Canvas::NodeAt(_touchPosition) || !Screen::Get().Bounds().Contains(_touchPosition)) return;
    _joyStickIsRunning = true;
    _origionPosition = _touchPosition;
    _joyStick->Show(_origionPosition);
}

void TouchManager::Drag() {
    if (!_joyStickIsRunning) return;
    _dir = _touchPosition - _origionPosition;
    _joyStick->Move(_dir);
}

void TouchManager::EndDrag() {
    _joyStickIsRunning = false;
    _dir = {0, 0};
    _joyStick->Hide();
}

}  // namespace kelvarin
