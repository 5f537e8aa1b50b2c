#pragma once

#include <array>
#include <span>
#include <vector>

namespace kelvarin {

/// The hero, or a recruited hero: a unit of its own, with equipment. Its level and points go by its role id.
struct Role {
    /// For the hero, the present class.
    int roleId = 0;
    // What it wears, by equip id. 0 or less is an empty slot.
    int wuqi = 0;
    int fangju = 0;
    int xiezi = 0;
    int shipin1 = 0;
    int shipin2 = 0;
    int shipin3 = 0;
    bool isDie = false;
    /// A resting unit neither fights nor takes up population.
    bool isXiuxi = false;

    static constexpr std::array slots{&Role::wuqi,    &Role::fangju,  &Role::xiezi,
                                      &Role::shipin1, &Role::shipin2, &Role::shipin3};

    /// What is in the slots that are not empty, in their order.
    std::vector<int> WornEquipIds() const;

    /// Whether this very object is the hero. A copy is not.
    bool IsPlayer() const;

    // The points spent.
    int Liliang() const;
    int Minjie() const;
    int Zhili() const;

    bool operator==(const Role&) const = default;
};

/// The hero.
struct PlayerRole : Role {
    /// Those that are equipped.
    std::vector<int> skills;
    /// All that are learned.
    std::vector<int> allSkills;

    bool operator==(const PlayerRole&) const = default;
};

enum class RoleType { 部队, 英雄, 后勤, 部队与后勤, 玩家 };

/// One row of a list of the player's units.
struct Army {
    int roleId = 0;
    int count = 0;
    RoleType roleType{};

    bool operator==(const Army&) const = default;
};

/// Counts each troop into the first row of its role id, the hero's aside, or else into a new row of that type.
std::vector<Army> CountTroops(std::span<const int> roleIds, RoleType roleType = RoleType::部队,
                              std::vector<Army> rows = {});

}  // namespace kelvarin
