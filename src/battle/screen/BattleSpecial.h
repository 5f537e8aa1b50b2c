#pragma once

#include <array>
#include <vector>

#include "battle/effects/AnimationManager.h"
#include "battle/units/BattleSpecialType.h"
#include "engine/core/IdleList.h"
#include "framework/events/Payload.h"

namespace kelvarin {

class BattleRole;

/// One pop-up over a unit, such as "闪避" or "暴击": it plays its clip where the unit is, and says when it is done.
class BattleSpecialPlayer : public Component {
public:
    void Init(BattleSpecialType type);
    kelvarin::BattleSpecialType BattleSpecialType() const { return _battleSpecialType; }
    void SetCreatePosition(const BattleRole& role, BattlePointType pointType);
    void Player();
    void Hide() { GetNode().SetActive(false); }
    void LateUpdate() override;

private:
    Ref<Node> _roleTransfrom;
    Animation* _animation = nullptr;
    kelvarin::BattleSpecialType _battleSpecialType{};
    BattlePointType _battlePointType = BattlePointType::None;
};

/// Starts the pop-ups that units have queued, at most one a unit a frame, and keeps their players for use again.
class BattleSpecial : public Component {
public:
    void Init(Node& battleSpecialLow);
    void PlayBattleSpecial(BattleRole& role);
    void BattleSpecialOver(std::string_view eventName, Payload udata);
    void BattleSpecialOver(BattleSpecialPlayer* battleSpecialPlayer);
    void OverPlayingSpecial();
    size_t PlayingCount() const { return _battleSpecialPlayering.size(); }
    size_t IdleCount(kelvarin::BattleSpecialType type) const { return _battleSpecialPlayers[Index(type)].Size(); }

private:
    std::array<IdleList<BattleSpecialPlayer>, enumCount<kelvarin::BattleSpecialType>> _battleSpecialPlayers;
    std::vector<Ref<BattleSpecialPlayer>> _battleSpecialPlayering;
    Ref<Node> _battleSpecialLow;
};

}  // namespace kelvarin
