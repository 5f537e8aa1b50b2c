#pragma once

#include "framework/SceneSingleton.h"
#include "framework/touch/JoyStickCtrl.h"

namespace kelvarin {

/// Steers the hero: a touch that begins beside all controls puts the joystick under the finger, and dragging it gives a
/// direction.
class TouchManager : public SceneSingleton<TouchManager> {
public:
    void Init();

    /// Of length 1, or zero.
    Vec2 Direction() const { return Normalized(_dir); }
    bool JoyStickIsRunning() const { return _joyStickIsRunning; }

    /// The joystick is off until this is called.
    void AbleUse() { _ableUse = true; }
    /// Also ends a drag that is under way.
    void UnAbleUse();

    void Update() override;

private:
    void BeginDrag();
    void Drag();
    void EndDrag();

    Vec2 _origionPosition{0, 0};
    Vec2 _touchPosition{0, 0};
    Vec2 _dir{0, 0};
    bool _ableUse = false;
    JoyStickCtrl* _joyStick = nullptr;
    bool _joyStickIsRunning = false;
};

}  // namespace kelvarin
