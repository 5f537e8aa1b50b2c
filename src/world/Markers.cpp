/*
 * City markers report the hero's touch as an event, and map enemies play their idle clip.
 */
#include "world/Markers.h"

#include "data/player/GameManager.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

void City::OnTriggerEnter(BoxCollider& other) {
    if (Game().CityId() > 0 || other.GetNode().tag != "Player") return;
    Events().Emit(EventText::EnterCity, _cityId);
}

void MapEnemy::Awake() {
    _animation = &Get<Animation>("Model");
    Idle();
}

void MapEnemy::Idle() {
    // _animationType starts as Move, so the first call passes and plays the clip.
    if (_animationType == AnimationType::Idle) return;
    _animationType = AnimationType::Idle;
    _animation->Play("Idle");
}

}  // namespace kelvarin
