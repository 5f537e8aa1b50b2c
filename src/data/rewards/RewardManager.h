#pragma once

#include <functional>
#include <span>

#include "data/Table.h"
#include "data/cities/CityData.h"
#include "data/rewards/RewardData.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// A row of the table of rewards for videos, which nothing draws from.
struct TansuoRewardData {
    int rewardId = 0;
    std::vector<int> equipIds;
    std::vector<int> proveIds;
    int equipRate = 0;
    int baoshiRate = 0;
    int proveRate = 0;
    int cailiaoRate = 0;
};

/// Gives rewards and has them shown, redeems gift codes, and draws the loot of fights. Saving afterwards is up to the
/// caller.
class RewardManager : public Singleton<RewardManager> {
public:
    Table<TansuoRewardData> tansuoRewardDatas{"VideoReward"};

    void Init();

    // Giving

    RewardData HeroRewardData(int roleId) const { return {RewardType::英雄, roleId}; }
    RewardData EquipRewardData(int itemId, ItemLevel level) const {
        return {RewardType::装备, EquipRawData{itemId, level}};
    }
    RewardData ItemRewardData(std::vector<ItemContainer> itemContainers) const {
        return {RewardType::物品, std::move(itemContainers)};
    }
    RewardData NoAdRewardData() const { return {RewardType::广免}; }
    RewardData SkillRewardData(int skillId) const { return {RewardType::技能, skillId}; }

    void GetReward(const std::vector<RewardData>& rewardDatas, bool isShow) const;
    /// Returns what was really given. What finds no room is lost, and the player is told.
    std::optional<RewardData> GetReward(const RewardData& rewardData) const;

    void GetNewPlayerGift() const;
    /// Asks the server; the gift comes in a later frame, and `given` runs once it has been given.
    void GetGift(std::string code, std::function<void()> given = {}) const;
    /// Says whether anything was given. A reply with anything wrong in it gives nothing at all.
    bool GiftCallBack(const std::optional<std::string>& err, const std::optional<std::string>& body) const;

    std::vector<Army> GetArmys(std::span<const int> roleIds) const { return CountTroops(roleIds); }

    // Loot: what a fight may give is drawn at its start, and rolled when it is won

    /// A quality, each as likely as its weight. With no weight at all, 普通.
    ItemLevel RateToItemLevel(const ByLevel<int>& weights) const;
    ItemLevel GetTansuoItemLevel(const TansuoData& tansuoData) const;
    BattleRewardItemData GetRandomResource(ItemLevel itemLevel) const;
    BattleRewardItemData GetHunshi(ItemLevel itemLevel) const;
    /// The drops that are left to chance.
    std::vector<BattleRewardItemData> BattleReward(const TansuoData& tansuoData) const;
    /// The same after a bundle of a resource, and sometimes soul stones.
    std::vector<BattleRewardItemData> GetTansuoRewardItemDatas(const TansuoData& tansuoData) const;
    /// Equipment gets its id here. Whoever calls puts the entries into the inventory, or sells them.
    std::vector<ItemCollection> BattleRewardDataToItem(
        std::span<const BattleRewardItemData> battleRewardItemDatas) const;

    /// The shop's price for a piece of equipment.
    int GetShopHunshi(int itemId, ItemLevel itemLevel) const;
};

inline RewardManager& Rewards() {
    return RewardManager::Instance();
}

}  // namespace kelvarin
