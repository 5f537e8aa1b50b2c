/*
 * Changes a unit's hit points and carries out what its passives do in a fight: healing on kills
 * and deaths, blinking, changing sides and shooting on a timer. Hurt and the healing passives go
 * through AddHp, which takes a signed value, so wounds, the number on screen and the limits of hp
 * are handled in one place. StartAutoActions starts a routine for each automatic passive the unit
 * has; each routine picks its candidates and hands them to AutoShoot.
 */
#include "battle/Battle.h"
#include "battle/Percent.h"
#include "battle/screen/BloodItem.h"
#include "battle/units/BattleRole.h"
#include "data/player/GameManager.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventText.h"

namespace kelvarin {

namespace {

/// What 自动攻击 and 自动治疗 shoot when they name no projectile.
constexpr int autoThrowId = 12;
/// A unit blinks only at a target that is farther than this beyond its reach.
constexpr float shortestFlash = 1;

}  // namespace

void BattleRole::AddHp(int value, bool isCritical) {
    // Nobody falls in training: whoever is down to the last hit point starts afresh.
    const int least = _battle->IsTraining() ? 1 : 0;
    // The refill comes before the value is applied: with maxHp 500, a hit of 80 on a unit at 1
    // leaves 420.
    if (least > 0 && hp <= least) hp = maxHp;
    // A fallen unit cannot be healed back to life here; TobeSangshi sets hp directly for that
    // reason.
    if (value == 0 || hp <= 0) return;

    DamageShowType showType = isCritical ? DamageShowType::Critical : DamageShowType::Damage;
    if (value > 0) {
        const int wound = GetBuffValue(BuffType::重伤);
        if (wound >= 100) return;
        // Wounds weaken healing only: a wound of 30 turns a heal of 200 into 140, and 100 or more
        // stops it before any number is shown.
        if (wound != 0) value = PercentDown(value, 100 - wound);
        showType = DamageShowType::Recover;
    }
    // The number shown is taken before the clamp below, so a heal of 50 on a unit that lacks 10
    // still reads 50.
    if (Game().showDamage && !Game().hideBattleDamage)
        Events().Emit(EventText::DamageShowItem, DamageItemContainer{this, showType, value});
    hp = std::max(least, std::min(Sum(hp, value), maxHp));
}

void BattleRole::Hurt(BattleRole& role, int damage, bool directAtk, bool isCritical) {
    AddHp(Product(-1, damage), isCritical);
    // An indirect hit clears the attacker, so atkRole speaks of the latest hit alone.
    atkRole = directAtk ? &role : nullptr;
}

void BattleRole::KillRoleSuccess(const BattleRole& targetRole) {
    // The share is of the victim's maxHp, not of the killer's.
    if (const int share = GetPassiveValue(PassiveType::击杀单位恢复自身生命百分比); share > 0)
        AddHp(PercentUp(targetRole.maxHp, share), false);
}

/// Hears of every unit that leaves a grave, on either side.
void BattleRole::HasRoleDie(BattleRole* deadRole) {
    // A unit turned by TobeSangshi has isAlive false, so it gains nothing from graves.
    if (IsDead() || !isAlive || !GetNode().IsActive()) return;
    if (const int share = GetPassiveValue(PassiveType::阵亡单位恢复自身生命百分比); share > 0)
        AddHp(PercentUp(maxHp, share), false);
    if (const Passive* passive = GetPassive(PassiveType::阵亡单位自身增加Buff)) AddBuffs(passive->buffDatas);
    // This passive belongs to the dead unit, and every unit that gets this far inherits from it.
    if (const int heritage = deadRole->GetPassiveValue(PassiveType::阵亡后属性传承); heritage > 0) {
        deadRole->PlayerBattleSpecial(BattleSpecialType::传承);
        AttrUp(heritage, *deadRole);
    }
}

void BattleRole::Flash(const BattleRole& targetRole) {
    const float distance = glm::distance(Position(), targetRole.Position());
    const float gap = distance - AtkRange();
    if (gap <= shortestFlash) return;

    // The passive counts hundredths of a unit of distance: 300 allows a step of 3. At distance 10
    // with reach 4 the gap is 6, so the unit covers 0.3 of the way. The cap at the gap stops it at
    // the edge of its reach.
    const float step = std::min(ToFloat(GetPassiveValue(PassiveType::瞬移)) / 100, gap);
    GetNode().position += (targetRole.Position() - Position()) * Clamp01(step / distance);
    PlayBattleSpecialAtOnce(BattleSpecialType::瞬移);
    flashCd = Param::flashCd;
}

void BattleRole::SetCallInfo(const CallInfo& info) {
    PlayerBattleSpecial(BattleSpecialType::召唤);
    callInfo = info;
}

void BattleRole::ChangeSides() {
    // RemoveRole sees the old camp and AddRole the new one, so camp may change only between them.
    _battle->RemoveRole(*this);
    camp = OppositeCamp();
    _battle->AddRole(*this);
}

void BattleRole::TobeSangshi() {
    ChangeSides();
    _raceType = RaceType::异类;
    hp = maxHp;
    isAlive = false;
    _skillCommand.reset();
    if (_bloodItem) _bloodItem->Show(*this);
    GetNode().SetActive(true);
    fsm->ChangeActionState(BattleStateType::Idle);
    fsm->RefreshSpriteSort();
}

void BattleRole::Disappear() {
    if (IsDestroyed()) return;
    PlayBattleSpecialAtOnce(BattleSpecialType::消失);
    // Listeners hear of it while the unit is still in the battle.
    Events().Emit(EventText::RoleDie, this);
    _battle->DestroyRole(*this);
}

void BattleRole::StartAutoActions() {
    if (const Passive* passive = GetPassive(PassiveType::自动攻击))
        StartRoutine(AutoAct(passive, &BattleRole::AutoAtkAction));
    if (const Passive* passive = GetPassive(PassiveType::自动治疗))
        StartRoutine(AutoAct(passive, &BattleRole::AutoZhiliaoAction));
}

/// Ends for good when the unit falls: a revival does not bring it back.
Routine BattleRole::AutoAct(const Passive* passive, void (BattleRole::*action)(const Passive&)) {
    // The first action comes at once. A pause skips actions but not the waiting, which is in
    // tenths of a second: a value of 25 means 2.5 seconds. The passive must outlive the routine.
    for (;;) {
        if (!IsDead() && !_battle->IsPause()) (this->*action)(*passive);
        co_await Seconds{ToFloat(passive->value) / 10};
    }
}

void BattleRole::AutoAtkAction(const Passive& passive) {
    AutoShoot(passive, _battle->GetActiveRoles(OppositeCamp(), true));
}

void BattleRole::AutoZhiliaoAction(const Passive& passive) {
    RoleList wounded = _battle->GetActiveRoles(camp, true);
    // With nobody wounded the list is empty and AutoShoot does nothing.
    std::erase_if(wounded, [](const BattleRole* role) { return role->hp >= role->maxHp; });
    AutoShoot(passive, wounded);
}

void BattleRole::AutoShoot(const Passive& passive, const RoleList& candidates) {
    if (candidates.empty() || !passive.ballistic) return;
    const int throwId = passive.ballistic->throwId > 0 ? passive.ballistic->throwId : autoThrowId;
    // Each shot picks its own target, so one volley may spread out or strike the same unit twice.
    for (int shot = 0; shot < passive.ballistic->count; ++shot)
        _battle->CreateThrow(*this, *GameUtils::Pick(candidates), {.throwId = throwId, .skillId = passive.skillId});
}

}  // namespace kelvarin
