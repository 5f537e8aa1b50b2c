/*
 * Defines the kinds of attack, armour and race, each with a list that spells its enumerators in
 * order, so a change to an enum has to be made in its list too.
 */
#pragma once

#include "data/Enums.h"

namespace kelvarin {

enum class AtkType { 普通攻击, 穿刺攻击, 魔法攻击, 混乱攻击, 神圣攻击 };

template <>
inline constexpr auto enumNames<AtkType> = Names("普通攻击", "穿刺攻击", "魔法攻击", "混乱攻击", "神圣攻击");

enum class DefType { 无甲, 轻甲, 重甲, 神圣护甲 };

template <>
inline constexpr auto enumNames<DefType> = Names("无甲", "轻甲", "重甲", "神圣护甲");

enum class RaceType { 人类, 野兽, 哥布林, 兽人, 妖精, 神族, 魔族, 机械, 异类 };

template <>
inline constexpr auto enumNames<RaceType> = Names("人类", "野兽", "哥布林", "兽人", "妖精", "神族", "魔族", "机械",
                                                  "异类");

}  // namespace kelvarin
