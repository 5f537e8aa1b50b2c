#pragma once

#include <functional>

namespace kelvarin {

/// What the battle reads for itself, at its place in the order: the effect animations after the buffs, and the pool of
/// the health bars' buff icons after the rewards.
struct BattleContent {
    std::function<void()> animations;
    std::function<void()> battleBlood;
};

/// Has every manager read its tables, in the order of start-up, so that the first broken table stops it there. Broken
/// content throws.
void LoadContent(const BattleContent& battle = {});

}  // namespace kelvarin
