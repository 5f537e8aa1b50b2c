/*
 * Defines the kinds of timed effect and the record that carries one. A kind's number doubles as an
 * index into tables, here and in BuffManager, so the order of the values matters.
 */
#pragma once

#include "data/Enums.h"

namespace kelvarin {

enum class BuffType {
    增加攻击力,
    增加防御力,
    增加攻速,
    增加移速,
    增加攻击力百分比,
    增加防御力百分比,
    减少攻击力,
    减少防御力,
    减少攻速,
    减少移速,
    减少攻击力百分比,
    减少防御力百分比,
    魔法免疫,
    增加攻击范围,
    减少攻击范围,
    生命恢复,
    中毒,
    晕眩,
    定身,
    吸血,
    失血,
    重伤
};

// Names are matched by position: a new kind needs its name at the same place, or the names after
// it shift by one.
template <>
inline constexpr auto enumNames<BuffType> = Names("增加攻击力", "增加防御力", "增加攻速", "增加移速",
                                                  "增加攻击力百分比", "增加防御力百分比", "减少攻击力", "减少防御力",
                                                  "减少攻速", "减少移速", "减少攻击力百分比", "减少防御力百分比",
                                                  "魔法免疫", "增加攻击范围", "减少攻击范围", "生命恢复", "中毒",
                                                  "晕眩", "定身", "吸血", "失血", "重伤");

/// A timed effect on a fighting unit.
struct BuffData {
    BuffType buffType{};
    /// Flat or in percent, as the type says.
    int value = 0;
    // In seconds, as the buff texts show it.
    float duration = 0;

    bool operator==(const BuffData&) const = default;
};

}  // namespace kelvarin
