/*
 * Finds which roles a fight is open to and tests a role against that list.
 */
#include "data/cities/BattleData.h"

#include "data/cities/CityManager.h"
#include "engine/core/Lists.h"

namespace kelvarin::GameUtils {

std::span<const int> GetBattleRoleIds(BattleType battleType, int battleItemId) {
    if (battleType != BattleType::探索 && battleType != BattleType::挂机) return {};
    // The span points into the table's own record, so loading the table again invalidates it.
    return Cities().tansuoDatas[battleItemId].battleRoleIds;
}

bool IsAllowed(std::span<const int> battleRoleIds, int roleId) {
    return battleRoleIds.empty() || Contains(battleRoleIds, roleId);
}

}  // namespace kelvarin::GameUtils
