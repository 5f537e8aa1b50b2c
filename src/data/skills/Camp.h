#pragma once

namespace kelvarin {

/// A side of a battle. In a skill or a halo it is meant from where its owner stands: 敌方 is the other side, 全部 both,
/// and anything else the owner's own.
enum class Camp : int { 无 = -1, 我方, 敌方, 全部 };

}  // namespace kelvarin
