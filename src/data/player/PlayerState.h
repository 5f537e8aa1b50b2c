#pragma once

#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "data/items/ItemData.h"
#include "data/roles/RoleAttr.h"

namespace kelvarin {

/// By id, in the order in which the ids came.
template <class T>
using ById = tsl::ordered_map<int, T>;

/// What the player holds.
struct PlayerResources {
    int jinqian = 0;
    int mucai = 0;
    int liangshi = 0;
    int tiekuang = 0;
    /// The most population that the army may take up.
    int renkou = 0;
    int hunshi = 0;

    bool operator==(const PlayerResources&) const = default;
};

/// A city's own offers. Saves have room for them, but no city has any.
struct ShopOnSale {
    int refreshTime = 0;
    std::vector<int> itemIds;

    bool operator==(const ShopOnSale&) const = default;
};

/// What an idle run earned in its time. The game makes none, but shows one that comes with a save.
struct LixianData {
    float battleTime = 0;
    float experienceTotal = 0;
    int jinqian = 0;
    int liangshi = 0;
    int hunshi = 0;
    /// 0 or less when the hero was not there.
    int playerRoleId = 0;
    std::vector<int> heroIds;
    std::vector<int> armyIds;
    int tansuoId = 0;

    bool operator==(const LixianData&) const = default;
};

/// All of the player's state that a save holds just as it is. A field added here goes into `save/SaveFields.h` too.
struct PlayerState {
    // The army

    /// The troops: one role id for each unit.
    std::vector<int> roleIds;
    // By class of the hero. Experience is the total since level 1.
    ById<int> playerLevels;
    ById<float> playerExperiences;
    ById<PlayerAttr> playerAttrs;
    // The same by role id of a troop or a recruited hero.
    ById<int> armyLevels;
    ById<float> armyExperiences;
    ById<PlayerAttr> armyAttrs;

    // What one tick of gathering brings

    int jinqianPre = 0;
    int mucaiPre = 0;
    int tiekuangPre = 0;
    int liangshiPre = 0;

    // The inventory

    /// One stack for each item id, and one entry for each piece that is not worn.
    std::vector<ItemCollection> items;
    /// The entries that buildings have added.
    int itemCount = 0;
    /// Worn pieces that get their lock back when they are taken off.
    std::vector<int> lockEquipIds;

    // Progress

    std::vector<int> builts;
    std::vector<int> tansuoeds;
    std::vector<int> challengeds;
    std::vector<int> enteredCity;
    /// See `ControlFlags`.
    std::vector<bool> controls;
    /// The achievements that are reached, and whether their reward is claimed.
    ById<bool> achieves;
    float playerPositionX = 0;
    float playerPositionY = 0;
    std::optional<LixianData> lixianData;

    // The shop

    std::vector<ShopItem> shopItems;
    int shopLevel = 0;
    /// The goods that buildings have added.
    int shopItemCount = 0;
    /// Seconds until the next restock. It runs on below 0.
    float shopRefreshTime = 0;
    ById<ShopOnSale> shopOnSales;
    bool marketOpen = false;

    // What each day renews

    /// The day of the last renewal in UTC+8, as 20260131.
    int refreshAdTime = 0;
    /// Restocks used.
    int shopRefreshCount = 0;
    // Videos left.
    int hunshiGiftCount = 0;
    int qianghuaGiftCount = 0;
    int baoshiGiftCount = 0;
    int zhengmingGiftCount = 0;

    // What achievements count

    int convertCount = 0;
    int transferCount = 0;
    int qianghuaCount = 0;
    int xiangqianCount = 0;
    int challengeCount = 0;
    int tansuoCount = 0;
    int killCount = 0;
    int playerHour = 0;

    // Options

    /// Pay to replace the fallen after each fight.
    bool autoZhaomu = false;
    /// Sell loot of the marked qualities at once.
    bool autoSell = false;
    bool autoSellLevel1 = false;
    bool autoSellLevel2 = false;
    bool autoSellLevel3 = false;
    bool autoSellLevel4 = false;
    bool autoSellLevel5 = false;
    bool autoSellLevel6 = false;
    bool autoSellBaoshiLevel1 = false;
    bool autoSellBaoshiLevel2 = false;
    bool autoSellBaoshiLevel3 = false;
    bool autoSellBaoshiLevel4 = false;
    bool autoSellBaoshiLevel5 = false;
    bool autoSellBaoshiLevel6 = false;
    /// Leave out the toast lines after a fight.
    bool battleRewardDialog = false;
    /// The forge lists worn pieces too.
    bool showBodyEquip = false;
    bool showDamage = false;
    /// Spend a charm on each strengthening.
    bool useQianghua = false;
    // These two are kept for the save's sake only.
    bool autoHechengBaoshi = false;
    bool removeAd = false;
    // The training dummy's race, armour and defence.
    int raceType = 0;
    int defType = 0;
    int defValue = 0;

    /// The six marks for equipment, and those for stones and gems.
    static constexpr ByLevel<bool PlayerState::*> autoSellLevels{
        &PlayerState::autoSellLevel1, &PlayerState::autoSellLevel2, &PlayerState::autoSellLevel3,
        &PlayerState::autoSellLevel4, &PlayerState::autoSellLevel5, &PlayerState::autoSellLevel6};
    static constexpr ByLevel<bool PlayerState::*> autoSellBaoshiLevels{
        &PlayerState::autoSellBaoshiLevel1, &PlayerState::autoSellBaoshiLevel2, &PlayerState::autoSellBaoshiLevel3,
        &PlayerState::autoSellBaoshiLevel4, &PlayerState::autoSellBaoshiLevel5, &PlayerState::autoSellBaoshiLevel6};

    bool& AutoSellLevel(ItemLevel level) { return this->*autoSellLevels.at(Index(level)); }
    bool& AutoSellBaoshiLevel(ItemLevel level) { return this->*autoSellBaoshiLevels.at(Index(level)); }

    bool operator==(const PlayerState&) const = default;
};

/// The places in `PlayerState::controls` that have a meaning.
namespace ControlFlags {

/// The hero has been to the camp, and so can teleport.
inline constexpr int Teleport = 1;
inline constexpr int NewPlayerGiftTaken = 2;
inline constexpr int count = 100;

}  // namespace ControlFlags

}  // namespace kelvarin
