#include "world/Player.h"

#include "data/player/GameManager.h"
#include "framework/touch/TouchManager.h"

namespace kelvarin {

namespace {

constexpr std::array<std::string_view, 4> clipNames{"Idle", "Move", "Atk", "Skill"};

}  // namespace

void Player::Awake() {
    _speed = 1;
    if (!GetNode().GetComponent<BoxCollider>()) {
        // The feet are what bumps into walls and steps onto a city.
        auto& feet = GetNode().AddComponent<BoxCollider>();
        feet.offset = {0, 0.08f};
        feet.size = {0.36f, 0.16f};
    }
    _rigidbody2D = &GetNode().AddComponent<Rigidbody>();
    _animation = &Get<Animation>("Model");
    _animationType = AnimationType::Idle;
    _animation->Play(clipNames[0]);
}

void Player::FixedUpdate() {
    _rigidbody2D->velocity = TouchManager::Instance().Direction() * _speed;
}

void Player::Update() {
    // Where the hero stands on the map, whether or not the map is in sight.
    Game().playerPositionX = GetNode().position.x;
    Game().playerPositionY = GetNode().position.y;

    const TouchManager& touch = TouchManager::Instance();
    Play(touch.JoyStickIsRunning() ? AnimationType::Move : AnimationType::Idle);
    const float x = touch.Direction().x;
    if (x != 0) GetNode().scale = {x < 0 ? -1.0f : 1.0f, 1};
}

void Player::Play(AnimationType type) {
    if (type == _animationType) return;
    _animationType = type;
    _animation->Play(clipNames[static_cast<std::size_t>(type)]);
}

}  // namespace kelvarin
