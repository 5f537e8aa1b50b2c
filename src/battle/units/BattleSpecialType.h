#pragma once

#include <vector>

#include "data/Enums.h"

namespace kelvarin {

/// The pop-ups that tell what has just happened to a unit.
enum class BattleSpecialType : std::uint8_t {
    闪避,
    复活,
    抵御魔法,
    升级,
    暴击,
    吸血,
    消失,
    召唤,
    重生,
    寄生,
    溅射,
    反击,
    反弹,
    格挡,
    弹反,
    瞬移,
    偷袭,
    围攻,
    传承
};
template <>
inline constexpr size_t enumCount<BattleSpecialType> = Index(BattleSpecialType::传承) + 1;

}  // namespace kelvarin
