/*
 * Keeps the buffs and halos that the strength getters read. AddSkillBuff starts a timer for the
 * skill and passes its buffs on to AddBuff, while RefreshBuff runs buffs and timers down each
 * frame. Halos have no clock here: RefreshHalo spreads them again for each frame, and IsHaroTarget
 * tells whether a unit suits one. A change of buffs refreshes the current state, so the state
 * machine must have one before the first buff arrives.
 */
#include "battle/Battle.h"
#include "battle/units/BattleRole.h"
#include "data/skills/BuffManager.h"

namespace kelvarin {

void BattleRole::AddBuff(const BuffData& buffData) {
    // Immunity turns away a new debuff but leaves those already running alone.
    if (HasMomian() && Buffs().IsDebuff(buffData)) return PlayerBattleSpecial(BattleSpecialType::抵御魔法);
    buffs.Add(buffData);
    fsm->currentState->Refresh(*fsm);
}

void BattleRole::AddBuffs(std::span<const BuffData> buffDatas) {
    // Order matters: an immunity early in the list can already turn away a debuff that follows it.
    for (const BuffData& buffData : buffDatas) AddBuff(buffData);
}

void BattleRole::AddSkillBuff(const BuffSkillData& buffSkillData) {
    // Has to be ruled out first, since the timer takes its length from the first buff.
    if (buffSkillData.buffDatas.empty()) return;
    // All that is ever asked is whether a timer of the skill runs, so one for each skill will do, running as long as
    // the longest of them would.
    const float duration = buffSkillData.buffDatas.front().duration;
    if (auto* timer = FindBy(buffDurationTimes, &BuffDurationTime::skillId, buffSkillData.skillId)) {
        // A new cast can lengthen the timer but not shorten it: 2 seconds left and a cast of 5
        // give 5, while 6 left stay 6.
        timer->duration = std::max(timer->duration, duration);
    } else {
        buffDurationTimes.push_back({buffSkillData.skillId, duration});
    }
    AddBuffs(buffSkillData.buffDatas);
}

bool BattleRole::HasBuffSkillId(int skillId) const {
    return FindBy(buffDurationTimes, &BuffDurationTime::skillId, skillId) != nullptr;
}

void BattleRole::RefreshBuff() {
    // Buffs are stretched or shortened by how fast their time passes, worked out anew each frame,
    // so a halo that comes or goes takes effect on buffs already running.
    const auto elapsed = [this](BuffType type) {
        if (Buffs().IsDebuff(type)) {
            const int shorter =
                Sum(GetHaloValue(HaloType::负面状态持续时间减少), GetPassiveValue(PassiveType::负面状态持续时间减少));
            // At 50 the clock runs one and a half times as fast, and a debuff of 6 seconds is over
            // in 4.
            return Time::Delta() * (1 + ToFloat(shorter) / 100);
        }
        const int longer =
            Sum(GetHaloValue(HaloType::正面状态持续时间增加), GetPassiveValue(PassiveType::正面状态持续时间增加));
        // At 50 the clock runs at two thirds of its pace, and a buff of 6 seconds lasts 9.
        return Time::Delta() * 100 / (100 + ToFloat(longer));
    };
    if (buffs.Tick(elapsed)) fsm->currentState->Refresh(*fsm);

    // The skill timers run on plain time, untouched by the stretching above.
    for (BuffDurationTime& timer : buffDurationTimes) timer.duration -= Time::Delta();
    std::erase_if(buffDurationTimes, [](const BuffDurationTime& timer) { return timer.duration <= 0; });
}

void BattleRole::RefreshHalo() {
    if (_haloDatas.empty() || IsDead() || !isAlive) return;
    for (const HaloData* haloData : _haloDatas) SpreadHalo(*haloData);
}

void BattleRole::SpreadHalo(const HaloData& haloData) {
    const Camp side = Resolve(haloData.camp, camp);
    const bool isBond = haloData.haloWay == HaloWay::羁绊;
    // The unit is among those reached only if the halo is no bond, does not leave it out and is
    // not meant for the other side alone.
    const bool hasSelf = !isBond && !haloData.ignoreSelf && side != OppositeCamp();
    const RoleList reached = _battle->RoleInRangeAll(*this, haloData.range, side, {hasSelf, &haloData});
    if (reached.empty()) return;

    for (const auto& [type, value] : haloData.haloItems) {
        // A bond strengthens this unit alone, by how many others it reached. Other halos go to
        // each unit reached, at their plain value.
        if (isBond) {
            const int total = Product(static_cast<int>(reached.size()), value);
            AddHalo({haloData.spriteIndex, type, haloData.maxValue > 0 ? std::max(total, haloData.maxValue) : total});
        } else {
            for (BattleRole* role : reached) role->AddHalo({haloData.spriteIndex, type, value});
        }
    }
}

bool BattleRole::IsHaroTarget(const HaloData* haloData) const {
    if (!haloData) return true;
    using enum HaloTarget;
    switch (haloData->haloTarget) {
        case 全部单位: return true;
        // The race is the unit's present one, which SetRaceType can change, so a halo may gain or
        // lose a target during a fight.
        case 人类单位: return _raceType == RaceType::人类;
        case 哥布林单位: return _raceType == RaceType::哥布林;
        case 兽人单位: return _raceType == RaceType::兽人;
        case 神族单位: return _raceType == RaceType::神族;
        case 妖精单位: return _raceType == RaceType::妖精;
        case 魔族单位: return _raceType == RaceType::魔族;
        case 机械单位: return _raceType == RaceType::机械;
        case 野兽单位: return _raceType == RaceType::野兽;
        case 异类单位: return _raceType == RaceType::异类;
        case 远程单位: return IsRanged();
        case 近战单位: return !IsRanged();
        case 指定单位: return Contains(haloData->roleIds, RoleId());
    }
    // Reached only by a value that none of the cases names; such a halo suits nobody.
    return false;
}

}  // namespace kelvarin
