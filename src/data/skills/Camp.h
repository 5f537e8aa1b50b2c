#pragma once

namespace kelvarin {

/// A side of a battle. In a skill or a halo it is meant from where its owner stands: 敌方 is the other side, 全部 both,
/// and anything else the owner's own.
enum class Camp : int { 无 = -1, 我方, 敌方, 全部 };

constexpr Camp Opposite(Camp camp) {
    return camp == Camp::我方 ? Camp::敌方 : Camp::我方;
}

/// The side that a skill or a halo means, for an owner who fights on `own`.
constexpr Camp Resolve(Camp relative, Camp own) {
    return relative == Camp::全部 ? Camp::全部 : relative == Camp::敌方 ? Opposite(own) : own;
}

}  // namespace kelvarin
