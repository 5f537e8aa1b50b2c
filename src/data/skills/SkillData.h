#pragma once

#include <string>
#include <variant>
#include <vector>

#include "data/roles/CombatTypes.h"
#include "data/skills/HaloData.h"
#include "data/skills/Passive.h"

namespace kelvarin {

enum class SkillType { Damage, Recover, Reborn, Call, Passive, Buff, Halo, Parasitism };

template <>
inline constexpr size_t enumCount<SkillType> = 8;

/// Whom a cast reaches: its target alone, or all of that side around the caster.
enum class AoeType { 目标点, 自身周围 };

template <>
inline constexpr size_t enumCount<AoeType> = 2;

/// What all skills have. In the kinds below, times are seconds and ranges world units.
struct SkillData {
    int skillId = 0;
    std::string skillName;
    std::string skillDesc;
    SkillType skillType{};
    /// The icon's name.
    std::string spritePath;
    /// Never set: `SkillManager::IgnoreSkillIds` is what counts.
    bool isIgnore = false;
};

/// What hurting and healing share. The amount is `damage`, plus `levelGrow` for each of the caster's levels, plus
/// `atkAddition` percent of its attack.
struct HpSkillData : SkillData {
    int damage = 0;
    int levelGrow = 0;
    int atkAddition = 0;
    /// 0 or less for no effect.
    int animationId = 0;
    float range = 0;
    float cd = 0;
    AoeType aoeType{};
    /// The chance of the buffs, in percent.
    int buffRate = 0;
    std::vector<BuffData> buffDatas;
};

/// A skill that hurts, with the kind of attack that it deals.
struct DamageSkillData : HpSkillData {
    AtkType damageType{};
};

/// A skill that heals.
struct RecoverSkillData : HpSkillData {};

/// A skill that raises the fallen of a side.
struct RebornSkillData : SkillData {
    int animationId = 0;
    float range = 0;
    float cd = 0;
    int count = 0;
    /// Above 0, the revived last only this long.
    float duration = 0;
    Camp camp = Camp::我方;
};

/// One kind of unit that a summoning calls, and how many of it.
struct CallRole {
    int roleId = 0;
    int count = 0;
};

/// A skill that calls units to fight beside the caster for a while.
struct CallSkillData : SkillData {
    std::vector<CallRole> roles;
    float cd = 0;
    float duration = 0;
    /// Whether the summons of the last cast vanish before the new ones come.
    bool refreshRole = false;
    /// The percent of the caster's attributes that each summon gets.
    int inheritValue = 0;
};

/// A skill that is never cast: its passives work on whoever has it all the time.
struct PassiveSkillData : SkillData {
    std::vector<Passive> passives;
};

/// A skill that lays buffs or debuffs on units.
struct BuffSkillData : SkillData {
    Camp camp = Camp::我方;
    int animationId = 0;
    /// With 0, the caster alone.
    float range = 0;
    float cd = 0;
    AoeType aoeType{};
    std::vector<BuffData> buffDatas;
};

/// A skill that is never cast: whoever has it spreads its halo.
struct HaloSkillData : SkillData {
    HaloData haloData;
};

/// A skill by which the caster leaves the field inside an enemy nearby and turns it into a zombie.
struct ParasitismSkillData : SkillData {
    float range = 0;
    float cd = 0;
};

using AnySkillData = std::variant<DamageSkillData, RecoverSkillData, RebornSkillData, CallSkillData, PassiveSkillData,
                                  BuffSkillData, HaloSkillData, ParasitismSkillData>;

}  // namespace kelvarin
