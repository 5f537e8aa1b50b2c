#pragma once

#include <span>
#include <vector>

#include "data/items/ItemData.h"

namespace kelvarin {

enum class BattleType { 挑战, 探索, 挂机, 再战, 木桩 };

/// The battleground.
enum class BattleEnvType { 室外, 草地, 森林, 山地, 雪地, 荒地 };

template <>
inline constexpr auto enumNames<BattleEnvType> = Names("室外", "草地", "森林", "山地", "雪地", "荒地");

/// How strong the enemies of a place are.
enum class BattleLevel { D, C, B, A, S, SS, SSS, SSSS, 灾害C, 灾害B, 灾害A, 灾害S, 灾害SS, 灾害SSS, 灾害SSSS };

template <>
inline constexpr auto enumNames<BattleLevel> = Names("D", "C", "B", "A", "S", "SS", "SSS", "SSSS", "灾害C", "灾害B",
                                                     "灾害A", "灾害S", "灾害SS", "灾害SSS", "灾害SSSS");

/// One group of enemies, all alike.
struct Armies {
    int roleId = 0;
    int count = 0;
    /// In a table, 0 leaves it to the place's `BattleLevel`.
    int level = 0;
    /// 0.5 makes them half again as large and as strong.
    float size = 0;
    /// What one is worth; 0 for the role's own.
    int experience = 0;

    bool operator==(const Armies&) const = default;
};

/// Something that a win may give.
struct BattleRewardItemData {
    int itemId = 0;
    ItemLevel equipLevel{};
    /// The chance in percent.
    int rate = 0;
    /// Resources, and soul stones with a count of 0, get theirs from their quality.
    int count = 0;

    bool operator==(const BattleRewardItemData&) const = default;
};

/// All that it takes to start a fight.
struct BattleData {
    BattleType battleType{};
    BattleEnvType battleEnvType{};
    /// The challenge or the exploration; 0 for the dummy.
    int battleItemId = 0;
    std::vector<Armies> armies;
    std::vector<BattleRewardItemData> battleRewardItemDatas;
};

namespace GameUtils {

/// The roles that a fight is open to. None means all. The hero counts as 勇者 in any class.
std::span<const int> GetBattleRoleIds(BattleType battleType, int battleItemId);
/// Whether such a list lets a role in.
bool IsAllowed(std::span<const int> battleRoleIds, int roleId);

}  // namespace GameUtils

}  // namespace kelvarin
