#pragma once

#include <string>
#include <vector>

#include "data/player/Resource.h"
#include "data/roles/CombatTypes.h"
#include "data/roles/RoleAttr.h"

namespace kelvarin {

/// One kind of unit: a class of the hero, a hero to recruit, a troop, an enemy or a summon.
struct RoleData {
    int roleId = 0;
    std::string roleName;
    std::string roleDesc;
    RaceType raceType{};
    int hp = 0;
    float speed = 0;
    /// The pace at which the attack clip plays.
    float atkSpeed = 0;
    /// The frame of the attack clip at which the hit lands.
    int damageFrame = 0;
    /// The frame of the skill clip at which the skill goes off.
    int skillFrame = 0;
    std::vector<int> skills;
    int atk = 0;
    int def = 0;
    AtkType atkType{};
    DefType defType{};
    float atkRange = 0;
    /// 0 for a unit that fights hand to hand.
    int throwId = 0;
    bool isHero = false;
    // The points that troops and enemies gain with each level.
    float liliangUp = 0;
    float minjieUp = 0;
    float zhiliUp = 0;
    /// The portrait's name.
    std::string uiSprite;
    /// The price of recruiting one, before its level raises it.
    ResourceConsume resourceConsume;
    int renkou = 0;
    // What a point of each attribute gives.
    RoleAttrCsv liliangGraw;
    RoleAttrCsv minjieGraw;
    RoleAttrCsv zhiliGraw;
    /// What killing one is worth.
    int experience = 0;
    /// Empty when the model has the role's name.
    std::string modelName;
};

}  // namespace kelvarin
