/*
 * Adds up frame time and, once per interval, pays out the gathering rates or reports that an
 * upkeep cannot be met.
 */
#include "data/player/CaijiManager.h"

#include "data/player/GameManager.h"
#include "engine/core/Time.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

void CaijiManager::Update() {
    Update(Time::Delta());
}

void CaijiManager::Update(float seconds) {
    _currentTime += seconds;
    if (_currentTime < Param::caijiInterval) return;
    // Subtracting the interval instead of resetting to 0 carries the surplus into the next tick,
    // so uneven frames do not slow gathering.
    _currentTime -= Param::caijiInterval;

    // A rate below 0 is an upkeep. When one cannot be paid, nothing is gathered at all.
    const ResourceConsume gain = GetCaijiResource();
    const auto runsOut = [&](ResourceType type) { return Sum(Game().Resource(type), gain.Of(type)) < 0; };
    if (std::ranges::any_of(ResourceConsume::types, runsOut)) return Events().Emit(EventText::CaijiResourceFail);
    Game().GetResource(gain);
    Events().Emit(EventText::CaijiResource, gain);
}

ResourceConsume CaijiManager::GetCaijiResource() const {
    const GameManager& game = Game();
    // The order follows the fields of `ResourceConsume`, with 粮食 before 铁矿, unlike the tables in
    // GameManager.cpp.
    return {game.jinqianPre, game.mucaiPre, game.liangshiPre, game.tiekuangPre};
}

std::string CaijiManager::GetResidueTime() const {
    return fmt::format("00：0{}", std::max(0, ToInt(Param::caijiInterval) - ToInt(_currentTime)));
}

}  // namespace kelvarin
