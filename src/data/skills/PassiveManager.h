#pragma once

#include <span>
#include <string>

#include "data/items/ItemData.h"
#include "data/roles/RoleAttr.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// What passives add to a role's attributes, and how they read.
class PassiveManager : public Singleton<PassiveManager> {
public:
    /// The kinds that work through a role's attributes, and so have no part in a fight.
    bool IsBasePassiveType(PassiveType t) const;
    Passive CreateNewPassive(const Passive& p) const { return p; }

    RoleBaseAttr PassivesToRoleBaseAttr(std::span<const Passive> passives, bool isArcher) const;
    RoleBaseAttr EquipPassivesToRoleBaseAttr(const EquipItem& equipItem) const;

    /// The sixth of a fixed passive's span that belongs to a quality.
    IntRange GetFixPassiveRange(const EquipFixPassive& fixPassive, int itemLevel) const;

    /// One line for the player. Above level 0 it says in green what strengthening adds.
    std::string PassiveText(const Passive& passive, int qianghuaLevel) const;
};

inline PassiveManager& Passives() {
    return PassiveManager::Instance();
}

}  // namespace kelvarin
