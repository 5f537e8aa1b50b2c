#pragma once

#include <vector>

#include "battle/units/BattleFsm.h"
#include "engine/world/Animation.h"
#include "engine/world/Physics.h"

/// What stands on the world map for the hero to walk into.

namespace kelvarin {

/// A city on the world map. The hero walking in, or being placed on it, opens the city.
class City : public Component {
public:
    int _cityId = 0;

    void OnTriggerEnter(BoxCollider& other) override;
};

/// An enemy standing on the map. No map places one yet.
class MapEnemy : public Component {
public:
    void Awake() override;
    void Init(std::vector<int> enemies) { _enemies = std::move(enemies); }
    void Idle();

private:
    std::vector<int> _enemies;
    Animation* _animation = nullptr;
    AnimationType _animationType = AnimationType::Move;
};

}  // namespace kelvarin
