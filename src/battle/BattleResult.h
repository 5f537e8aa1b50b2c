#pragma once

#include <vector>

#include "data/cities/BattleData.h"
#include "data/items/ItemData.h"

namespace kelvarin {

enum class BattleResultType { Win, Lose };

/// How a fight of a kind went. Nothing makes one yet; the result travels as a bare `BattleResultType`.
struct BattleResult {
    BattleType battleType{};
    BattleResultType battleResultType{};
};

/// What a win has put into the inventory. What was sold on the spot, or found no room, is not in it.
struct BattleReward {
    std::vector<ItemCollection> items;
};

/// What a fallen enemy is worth.
struct BattleExperience {
    int level = 0;
    int experience = 0;
};

}  // namespace kelvarin
