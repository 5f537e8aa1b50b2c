#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/skills/Camp.h"

namespace kelvarin {

enum class HaloType {
    无 = -1,
    增加攻击力,
    增加防御力,
    增加移动速度,
    增加攻击速度,
    增加攻击范围,
    增加攻击力百分比,
    增加防御力百分比,
    闪避,
    命中,
    暴击,
    吸血,
    负面状态持续时间减少,
    正面状态持续时间增加,
    生命恢复,
    暴击防御,
    感染,
    对魔族伤害提升,
    受到伤害减少,
    攻击附加真实伤害,
    生命恢复百分比
};

/// Without 无.
template <>
inline constexpr size_t enumCount<HaloType> = Index(HaloType::生命恢复百分比) + 1;

enum class HaloWay {
    /// Each counted unit in range gets the effects.
    光环,
    /// The holder gets them, once for each counted unit in range.
    羁绊
};

template <>
inline constexpr size_t enumCount<HaloWay> = 2;

enum class HaloTarget {
    全部单位,
    人类单位,
    哥布林单位,
    兽人单位,
    神族单位,
    妖精单位,
    魔族单位,
    机械单位,
    野兽单位,
    远程单位,
    近战单位,
    指定单位,
    异类单位
};

template <>
inline constexpr auto enumNames<HaloTarget> = Names("全部单位", "人类单位", "哥布林单位", "兽人单位", "神族单位",
                                                    "妖精单位", "魔族单位", "机械单位", "野兽单位", "远程单位",
                                                    "近战单位", "指定单位", "异类单位");

/// One attribute that a halo raises, and by how much.
struct HaloItem {
    HaloType haloType = HaloType::无;
    int value = 0;
};

/// Lasting effects that a unit spreads around itself.
struct HaloData {
    float range = 0;
    Camp camp = Camp::我方;
    HaloTarget haloTarget{};
    HaloWay haloWay{};
    /// The icon's name. Two halos with the same icon do not add up.
    std::string spriteIndex;
    std::vector<HaloItem> haloItems;
    /// Those that 指定单位 counts.
    std::vector<int> roleIds;
    /// The least that a 羁绊 gives, once it gives anything.
    int maxValue = 0;
    bool ignoreSelf = false;
};

}  // namespace kelvarin
