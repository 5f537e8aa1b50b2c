/*
 * Sets a unit up from its role data, works out its strength on demand and advances its clocks each
 * frame. Loading fills the base attributes, passives and skills; getters such as Atk and Speed lay
 * buffs, halos and passives over those bases without storing the result, so nothing has to be
 * undone when a buff ends. UpdateAction runs buffs, cooldowns, recovery and the summon's timer,
 * then hands the frame to the state machine. Init has to come before LoadRole, which needs the
 * state machine to tell whether the unit is dead.
 */
#include "battle/units/BattleRole.h"

#include "battle/Battle.h"
#include "battle/Percent.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "battle/screen/BloodItem.h"
#include "data/player/GameManager.h"
#include "data/skills/SkillManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventText.h"

namespace kelvarin {

namespace {

// AtkSpeed keeps its result between these two. The lower one holds it above zero even when slowing
// buffs add up to 100 percent or more.
constexpr float slowestAtkSpeed = 0.001f;
constexpr float fastestAtkSpeed = 60;
/// Inherited speed compounds from death to death. At this, a unit crosses the field within one frame.
constexpr float fastestSpeed = 1000;
constexpr float ghostSpeedBonus = 0.5f;
/// A unit that earns pop-ups faster than one a frame would show them ever later.
constexpr size_t mostWaitingSpecials = 32;

/// All that changes attack, or defence, during a fight.
struct Modifiers {
    // Counts only while health is at or below the rate of the passive.
    PassiveType whenHurt;
    // The first two are flat points, the other two are percentages of the base.
    BuffType gain, loss, gainPercent, lossPercent;
    HaloType halo, haloPercent;
};

constexpr Modifiers atkModifiers{PassiveType::生命值低于指定值增加攻击力百分比,
                                 BuffType::增加攻击力,
                                 BuffType::减少攻击力,
                                 BuffType::增加攻击力百分比,
                                 BuffType::减少攻击力百分比,
                                 HaloType::增加攻击力,
                                 HaloType::增加攻击力百分比};
constexpr Modifiers defModifiers{PassiveType::生命值低于指定值增加防御力百分比,
                                 BuffType::增加防御力,
                                 BuffType::减少防御力,
                                 BuffType::增加防御力百分比,
                                 BuffType::减少防御力百分比,
                                 HaloType::增加防御力,
                                 HaloType::增加防御力百分比};

// The subtraction is done in 64 bits, so two extreme values cannot overflow before Saturate brings
// the result back to an int.
int NetBuff(const BattleRole& role, BuffType gain, BuffType loss) {
    return Saturate(std::int64_t{role.GetBuffValue(gain)} - role.GetBuffValue(loss));
}

// Each percentage is taken of the bare base, so bonuses add up and do not compound, and rounding
// happens once, at the end. A base of 50 with a 10 percent buff, a 20 percent halo and 3 flat
// points gives 50 + 5 + 10 + 3 = 68.
int Modified(const BattleRole& role, int base, const Modifiers& by) {
    return Ceil(ToFloat(base) + Percent(base, role.GetLowHpValue(by.whenHurt)) +
                ToFloat(NetBuff(role, by.gain, by.loss)) +
                Percent(base, NetBuff(role, by.gainPercent, by.lossPercent)) + ToFloat(role.GetHaloValue(by.halo)) +
                Percent(base, role.GetHaloValue(by.haloPercent)));
}

float Share(float amount, int percent) {
    return amount * ToFloat(percent) / 100;
}

}  // namespace

void BattleRole::Init(int roleId) {
    _battle = Game().Battle();
    _data = &Roles().roleDatas[roleId];
    fsm = &Get<BattleFsm>();
    // The one place beyond the limit is for PlayBattleSpecialAtOnce, which inserts without looking
    // at the limit.
    _battleSpecialTypes.reserve(mostWaitingSpecials + 1);
    Events().AddListener(EventText::CreateGrave, {this, &BattleRole::HasRoleDie});
}

void BattleRole::OnDestroy() {
    ClearBuff();
    // Must name the same object and method as in Init, or the event would go on calling a unit
    // that is gone.
    Events().RemoveListener(EventText::CreateGrave, {this, &BattleRole::HasRoleDie});
}

void BattleRole::LoadRole(std::shared_ptr<kelvarin::Role> role) {
    _role = std::move(role);
    // Race, attack type and defence type come from the hero's own role, while _data, and with it
    // RoleId and IsRanged, stays with the role given to Init. The two can differ.
    LoadIdentity(Roles().roleDatas[_role->roleId], Roles().RoleLevel(*_role));
    LoadAttr(Roles().GetRoleAttr(*_role));

    const std::vector<int> skillIds = Roles().GetAllSkills(*_role);
    _passive = PassiveSet(Roles().GetBattlePassives(*_role, skillIds));
    _triggerSkillPassive = Roles().GetTriggerSkillPassives(*_role, skillIds);
    _addBuffPassive = Roles().GetAddBuffPassive(*_role, skillIds);
    LoadSkills(skillIds);
    StartWithShareOfHp();
}

void BattleRole::LoadRole(int roleId, int level, bool isEnemy) {
    const RoleData& row = Roles().roleDatas[roleId];
    LoadIdentity(row, level);
    LoadAttr(Roles().GetRoleAttr(RoleId(), level, true));

    // Whole division at both ends: an enemy of level 20 draws from 6 to 10, and other units get 0.
    const int hit = isEnemy ? GameUtils::Range(level / 3, level / 2) : 0;
    _passive = PassiveSet(Roles().GetBattlePassives(roleId, hit));
    _triggerSkillPassive = Roles().GetTriggerSkillPassives(roleId);
    _addBuffPassive = Roles().GetAddBuffPassive(roleId);
    LoadSkills(row.skills);
    StartWithShareOfHp();
}

void BattleRole::LoadIdentity(const RoleData& row, int level) {
    _level = level;
    _raceType = row.raceType;
    _atkType = row.atkType;
    _defType = row.defType;
}

void BattleRole::LoadAttr(const RoleAttr& attr) {
    maxHp = attr.hp;
    // A unit that lies dead keeps its hit points as they are, so gaining a level does not bring it
    // back.
    if (!IsDead()) hp = maxHp;
    atk = attr.atk;
    def = attr.def;
    atkSpeed = attr.atkSpeed;
    atkRange = attr.atkRange;
    speed = attr.speed;
}

void BattleRole::LoadSkills(std::span<const int> skillIds) {
    for (const int skillId : skillIds) {
        // An id that yields no castable skill may still bring a halo, so both questions are asked
        // of each. The halo is kept by address, so the skill data has to outlive the unit. Both
        // lists are only added to: loading the same ids twice would double them.
        if (auto skill = CreateAbleReleaseSkill(skillId)) skills.push_back(std::move(skill));
        if (const auto* halo = Skills().As<HaloSkillData>(skillId)) AddHaloData(halo->haloData);
    }
}

// Comes last in loading, since it needs maxHp from LoadAttr as well as the passives. A share of 60
// with 250 maximum hit points starts the unit at 150.
void BattleRole::StartWithShareOfHp() {
    if (const int share = GetPassiveValue(PassiveType::战斗开始时生命值百分比); share > 0)
        hp = PercentDown(maxHp, share);
}

// Only the level and the attributes are read again; passives and skills stay as they were loaded.
// A unit with a Role takes its level from there, others from the army level of their role.
void BattleRole::LevelUp() {
    PlayerBattleSpecial(BattleSpecialType::升级);
    _level = _role ? Roles().RoleLevel(*_role) : Game().GetArmyLevel(RoleId());
    LoadAttr(_role ? Roles().GetRoleAttr(*_role) : Roles().GetRoleAttr(RoleId(), _level, true));
    if (_bloodItem) _bloodItem->SetLevel(_level);
}

// Attack, defence and both speeds are taken as the other unit has them right now, buffs and halos
// included, and become part of this one's base. With attrUp at 20 and 500 maximum hit points on
// the other side, maxHp rises by 100, and so does hp unless this unit is dead.
void BattleRole::AttrUp(int attrUp, const BattleRole& role) {
    const int hpGain = PercentDown(role.maxHp, attrUp);
    Increase(maxHp, hpGain);
    if (!IsDead()) Increase(hp, hpGain);
    Increase(atk, PercentDown(role.Atk(), attrUp));
    Increase(def, PercentDown(role.Def(), attrUp));
    speed = std::clamp(speed + Share(role.Speed(), attrUp), -fastestSpeed, fastestSpeed);
    atkSpeed += Share(role.AtkSpeed(), attrUp);
}

int BattleRole::Atk() const {
    return Modified(*this, atk, atkModifiers);
}

int BattleRole::Def() const {
    return Modified(*this, def, defModifiers);
}

float BattleRole::Speed() const {
    const float value = speed + Share(speed, NetBuff(*this, BuffType::增加移速, BuffType::减少移速)) +
                        Share(speed, GetHaloValue(HaloType::增加移动速度));
    // The ghost bonus is a share of the base as well: a speed of 2 with a net buff of 50 percent
    // gives 3, and 4 for a ghost.
    return IsYouhun() ? value + speed * ghostSpeedBonus : value;
}

float BattleRole::AtkSpeed() const {
    float value = atkSpeed + Share(atkSpeed, GetBuffValue(BuffType::增加攻速)) -
                  Share(atkSpeed, GetBuffValue(BuffType::减少攻速)) +
                  Share(atkSpeed, GetHaloValue(HaloType::增加攻击速度));
    // Adds the missing part of health as a share of the base: at 25 of 100 hit points the unit
    // gains three quarters of its base speed.
    if (Has(PassiveType::血量越低攻速越快)) value += atkSpeed * ToFloat(maxHp - hp) / ToFloat(maxHp);
    return value > 0 ? std::min(value, fastestAtkSpeed) : slowestAtkSpeed;
}

float BattleRole::AtkRange() const {
    // Range bonuses are kept in hundredths, so a buff of 150 adds 1.5.
    const float value = atkRange + ToFloat(NetBuff(*this, BuffType::增加攻击范围, BuffType::减少攻击范围)) / 100 +
                        ToFloat(GetHaloValue(HaloType::增加攻击范围)) / 100;
    return IsRanged() ? value + ToFloat(GetPassiveValue(PassiveType::射程增加)) / 100 : value;
}

int BattleRole::Drain() const {
    return Sum(Sum(GetPassiveValue(PassiveType::吸血), GetBuffValue(BuffType::吸血)), GetHaloValue(HaloType::吸血));
}

int BattleRole::GetPassiveRate(PassiveType type) const {
    const Passive* passive = GetPassive(type);
    return passive ? passive->rate : 0;
}

int BattleRole::GetLowHpValue(PassiveType type) const {
    const Passive* passive = GetPassive(type);
    // With a rate of 25, a unit at 50 of 200 hit points gets the value, while one at 100 of 200
    // gets 0.
    return passive && HpRate() <= passive->rate ? passive->value : 0;
}

// Here `role` is the attacker and this unit the target. The test of hp covers the time between the
// last hit point and the moment the state machine sets isDie.
bool BattleRole::IsAbleAtk(const BattleRole& role) const {
    // A parasite inside its host is not dead, but there is nothing left to attack.
    return !IsDead() && hp > 0 && camp != role.camp && GetNode().IsActive();
}

bool BattleRole::HasKangti() const {
    return _raceType == RaceType::机械 || _raceType == RaceType::异类 || Has(PassiveType::丧尸病免疫);
}

// Only this unit needs the passive; its target just has to be after it in turn. The same pair can
// therefore answer differently when the other one is asked.
bool BattleRole::IsBattle() const {
    return Has(PassiveType::决斗) && fsm->hatredRole && fsm->hatredRole->fsm->hatredRole == this;
}

void BattleRole::PlayerBattleSpecial(BattleSpecialType type) {
    if (!Game().hideBattleSpecial && _battleSpecialTypes.size() < mostWaitingSpecials)
        _battleSpecialTypes.push_back(type);
}

void BattleRole::PlayBattleSpecialAtOnce(BattleSpecialType type) {
    if (Game().hideBattleSpecial) return;
    _battleSpecialTypes.insert(_battleSpecialTypes.begin(), type);
    _battle->BattleCanvasCtrl().PlayBattleSpecial(*this);
}

void BattleRole::UpdateAction() {
    RefreshBuff();
    RefreshSkillCd();
    RecoveHp();
    CallRecordingTime();
    // The summon's timer may just have destroyed the unit. The state machine comes last, so it
    // acts on the hit points that recovery and poison have left.
    if (!IsDestroyed()) fsm->UpdateAction();
}

void BattleRole::RefreshSkillCd() {
    for (const auto& skill : skills) skill->currentCd = std::max(0.0f, skill->currentCd - Time::Delta());
    // May end a little below 0, which IsFlash accepts as ready.
    if (flashCd > 0) flashCd -= Time::Delta();
}

void BattleRole::RecoveHp() {
    _currentTime += Time::Delta();
    if (_currentTime <= 1) return;
    // Taking off one second, not resetting to 0, keeps the remainder. There is one helping a call,
    // so after a frame of 2.5 seconds 1.5 remain and the next call gives another.
    _currentTime -= 1;

    // The first operand is 64 bits wide, which widens the whole sum, and Saturate narrows it only
    // at the end.
    AddHp(Saturate(std::int64_t{GetBuffValue(BuffType::生命恢复)} + GetPassiveValue(PassiveType::每秒恢复生命值) +
                   GetHaloValue(HaloType::生命恢复) +
                   PercentDown(maxHp, GetPassiveValue(PassiveType::每秒恢复生命值百分比)) +
                   PercentDown(maxHp, GetHaloValue(HaloType::生命恢复百分比))),
          false);
    // Losses go in as a negative amount: poison of 3 and bleeding of 4 make -7.
    AddHp(Product(-1, Sum(GetBuffValue(BuffType::中毒), GetBuffValue(BuffType::失血))), false);
}

void BattleRole::CallRecordingTime() {
    if (!callInfo) return;
    callInfo->callDuration -= Time::Delta();
    // Has to stay the last step, since the unit is destroyed once Disappear returns, and callInfo
    // with it.
    if (callInfo->callDuration <= 0) Disappear();
}

bool GameUtils::InRangeHasRoles(const BattleRole& role, std::span<BattleRole* const> targets, float range,
                                int leastCount) {
    // A leastCount of 0 is met even by an empty list.
    return std::ranges::count_if(targets, [&](auto* target) { return InRange(role, *target, range); }) >= leastCount;
}

}  // namespace kelvarin
