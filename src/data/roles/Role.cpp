/*
 * Lists the equipment a unit wears, fetches its spent points from `RoleManager`, and counts units
 * by role id.
 */
#include "data/roles/Role.h"

#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"

namespace kelvarin {

std::vector<int> Role::WornEquipIds() const {
    std::vector<int> equipIds;
    for (const auto slot : slots)
        if (this->*slot > 0) equipIds.push_back(this->*slot);
    return equipIds;
}

bool Role::IsPlayer() const {
    return this == Game().player.get();
}

int Role::Liliang() const {
    return Roles().GetPlayerAttr(*this).liliang;
}

int Role::Minjie() const {
    return Roles().GetPlayerAttr(*this).minjie;
}

int Role::Zhili() const {
    return Roles().GetPlayerAttr(*this).zhili;
}

// Ids 7, 7, 9 with no rows to begin with give 7 twice and 9 once. A row that is already there
// keeps its own type, as `roleType` goes only to new ones.
std::vector<Army> CountTroops(std::span<const int> roleIds, RoleType roleType, std::vector<Army> rows) {
    for (const int roleId : roleIds) {
        const auto row = std::ranges::find_if(
            rows, [&](const Army& army) { return army.roleId == roleId && army.roleType != RoleType::玩家; });
        if (row == rows.end()) {
            rows.push_back({roleId, 1, roleType});
        } else {
            ++row->count;
        }
    }
    return rows;
}

}  // namespace kelvarin
