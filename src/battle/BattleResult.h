#pragma once

#include <vector>

#include "data/items/ItemData.h"

namespace kelvarin {

enum class BattleResultType { Win, Lose };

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
