#pragma once

namespace kelvarin {

/// What a point can be spent on. The player knows 智力 as 体魄: it gives hit points.
enum class AttrType { 力量, 敏捷, 智力 };

/// The points of one role id: spent on each attribute, and still to spend.
struct PlayerAttr {
    int liliang = 0;
    int minjie = 0;
    int zhili = 0;
    int point = 0;

    bool operator==(const PlayerAttr&) const = default;
};

/// What one point of an attribute gives.
struct RoleAttrCsv {
    float hp = 0;
    float atk = 0;
    float def = 0;
    float atkSpeed = 0;
    float atkRange = 0;
};

/// What a unit goes into a fight with.
struct RoleAttr {
    int level = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    float atkSpeed = 0;
    float atkRange = 0;
    float speed = 0;
};

/// The sum of base values, equipment and passive skills, before growth.
struct RoleBaseAttr {
    int hp = 0;
    int atk = 0;
    int atkPer = 0;
    int def = 0;
    int defPer = 0;
    float atkSpeed = 0;
    float atkRange = 0;
    int liliang = 0;
    int minjie = 0;
    int zhili = 0;
    /// 0.1 is a tenth more of the attribute.
    float liliangAddition = 0;
    float minjieAddition = 0;
    float zhiliAddition = 0;
    float speed = 0;

    RoleBaseAttr& operator+=(const RoleBaseAttr& other);
};

}  // namespace kelvarin
