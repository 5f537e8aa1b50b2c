#pragma once

#include "battle/units/BattleFsm.h"
#include "engine/world/Animation.h"
#include "engine/world/Physics.h"

namespace kelvarin {

/// The hero as he walks the world map: the joystick steers him, walls stop him, and the map's city markers notice him.
class Player : public Component {
public:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Play(AnimationType type);

    Animation* _animation = nullptr;
    AnimationType _animationType = AnimationType::Idle;
    Rigidbody* _rigidbody2D = nullptr;
    /// World units a second.
    float _speed = 1;
};

}  // namespace kelvarin
