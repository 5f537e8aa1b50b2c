#pragma once

#include <optional>
#include <vector>

#include "data/skills/BuffData.h"
#include "data/skills/PassiveType.h"

namespace kelvarin {

/// The projectiles that a passive fires.
struct BallisticData {
    /// The chance in percent.
    int rate = 0;
    /// The most targets.
    int count = 0;
    /// What each deals, in percent of a normal hit.
    int damagePre = 0;
    /// With 0 or less, whoever fires chooses.
    int throwId = 0;

    bool operator==(const BallisticData&) const = default;
};

/// One always-on effect of a skill, a piece of equipment or a gem.
struct Passive {
    PassiveType passiveType{};
    /// A chance in percent, or for the 生命值低于指定值 kinds the share of hit points at which they begin.
    int rate = 0;
    /// The amount. For 附加技能 and 升级技能 it is a skill id, and for 自动攻击 and 自动治疗 tenths of a second.
    int value = 0;
    int skillId = 0;
    std::vector<BuffData> buffDatas;
    std::optional<BallisticData> ballistic;

    /// These kinds mean nothing without their `ballistic`.
    bool NeedsBallistic() const {
        using enum PassiveType;
        return passiveType == 分裂箭 || passiveType == 分裂攻击 || passiveType == 自动攻击 || passiveType == 自动治疗;
    }

    /// Whether `value` is a skill id.
    bool NamesSkill() const { return passiveType == PassiveType::附加技能 || passiveType == PassiveType::升级技能; }

    bool operator==(const Passive&) const = default;
};

}  // namespace kelvarin
