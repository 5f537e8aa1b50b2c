/*
 * Draws the loot of a fight and turns it into inventory entries. `GetTansuoRewardItemDatas` puts a
 * resource first, then perhaps soul stones, then the drops of `BattleReward`. Chances are rolled
 * while that list is made, so its entries carry a rate of 100. `BattleRewardDataToItem` later
 * rolls that rate, fills in the counts that were left at 0 and creates the equipment.
 * `GetShopHunshi` stands apart and only looks up a price.
 */
#include "data/items/ItemManager.h"
#include "data/rewards/RewardManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// The chance in percent that a fight drops soul stones.
constexpr int hunshiRate = 15;

BattleRewardItemData Certain(int itemId, int count, ItemLevel equipLevel = ItemLevel::普通) {
    return {itemId, equipLevel, 100, count};
}

/// One of a list, with that chance.
std::optional<int> Drop(int rate, const std::vector<int>& itemIds) {
    if (!GameUtils::IsInRate(rate) || itemIds.empty()) return std::nullopt;
    return GameUtils::Pick(itemIds);
}

}  // namespace

ItemLevel RewardManager::RateToItemLevel(const ByLevel<int>& weights) const {
    // Running totals: weights 50, 30, 0, 20, 0, 0 become 50, 80, 80, 100, 100, 100. The first
    // total that is not below the draw wins, so 80 finds index 1 and 81 finds index 3. The draw
    // starts at 1, or a first weight of 0 could still be picked. Negative weights count as 0,
    // which keeps the totals sorted for the search.
    ByLevel<int> upTo{};
    int total = 0;
    for (size_t level = 0; level < weights.size(); ++level)
        upTo[level] = total = Sum(total, std::max(0, weights[level]));
    if (total == 0) return ItemLevel::普通;
    return static_cast<ItemLevel>(std::ranges::lower_bound(upTo, GameUtils::Range(1, total)) - upTo.begin());
}

ItemLevel RewardManager::GetTansuoItemLevel(const TansuoData& tansuoData) const {
    return RateToItemLevel({tansuoData.level1Rate, tansuoData.level2Rate, tansuoData.level3Rate, tansuoData.level4Rate,
                            tansuoData.level5Rate, tansuoData.level6Rate});
}

BattleRewardItemData RewardManager::GetRandomResource(ItemLevel itemLevel) const {
    // The count of 0 is filled in by `BattleRewardDataToItem`, from the item's level.
    return Certain(Items().GetResourceItemId(ResourceType{GameUtils::Range(0, 3)}, itemLevel), 0);
}

BattleRewardItemData RewardManager::GetHunshi(ItemLevel itemLevel) const {
    return Certain(ItemIds::FirstHunshi + static_cast<int>(itemLevel), 0);
}

std::vector<BattleRewardItemData> RewardManager::BattleReward(const TansuoData& tansuoData) const {
    // Draws anew at each call, so the drops of one fight can differ in quality.
    const auto quality = [&] { return GetTansuoItemLevel(tansuoData); };
    std::vector<BattleRewardItemData> loot;
    if (const auto itemId = Drop(tansuoData.equipRate, tansuoData.equipIds))
        loot.push_back(Certain(*itemId, 1, quality()));
    if (GameUtils::IsInRate(tansuoData.qianghuaRate)) loot.push_back(Certain(Items().GetQianghuaItemId(quality()), 1));
    if (GameUtils::IsInRate(tansuoData.baoshiRate)) loot.push_back(Certain(Items().GetRandomBaoshiId(quality()), 1));
    if (const auto itemId = Drop(tansuoData.proveRate, tansuoData.proveIds)) loot.push_back(Certain(*itemId, 1));
    // Materials up to `LastCommonMaterial` come in numbers, quality index 0 giving 1 and index 5
    // giving 6. Those with higher ids come singly.
    if (const auto itemId = Drop(tansuoData.cailiaoRate, tansuoData.materialIds))
        loot.push_back(Certain(*itemId, *itemId <= ItemIds::LastCommonMaterial ? static_cast<int>(quality()) + 1 : 1));
    return loot;
}

std::vector<BattleRewardItemData> RewardManager::GetTansuoRewardItemDatas(const TansuoData& tansuoData) const {
    std::vector loot{GetRandomResource(GetTansuoItemLevel(tansuoData))};
    if (GameUtils::IsInRate(hunshiRate)) loot.push_back(GetHunshi(GetTansuoItemLevel(tansuoData)));
    std::ranges::copy(BattleReward(tansuoData), std::back_inserter(loot));
    return loot;
}

std::vector<ItemCollection> RewardManager::BattleRewardDataToItem(
    std::span<const BattleRewardItemData> battleRewardItemDatas) const {
    std::vector<ItemCollection> entries;
    for (const BattleRewardItemData& reward : battleRewardItemDatas) {
        if (!GameUtils::IsInRate(reward.rate)) continue;
        const ItemData& item = Items().itemDatas[reward.itemId];
        ItemCollection entry{item.itemId, item.itemType, 0, reward.count};
        if (Items().IsEquip(item.itemType)) {
            entry.equipId = Items().AddEquipItem(Items().CreateEquipItem(item.itemId, reward.equipLevel));
            entry.count = 1;
        }
        // Soul stones keep a count that is already set, while the next step replaces the count of
        // a resource in any case.
        if (item.itemType == ItemType::魂石 && entry.count == 0)
            entry.count = Items().LevelToHunshiCount(item.itemLevel);
        if (item.itemType == ItemType::资源) entry.count = Items().LevelToResourceCount(item.itemLevel);
        entries.push_back(entry);
    }
    return entries;
}

int RewardManager::GetShopHunshi(int itemId, ItemLevel itemLevel) const {
    constexpr int priceless = 999999;
    // From grade 1 on.
    static constexpr ByLevel<int> prices[] = {
        {100, 200, 400, 1000, 2000, 3000},     {200, 300, 1000, 2000, 3000, 4000},
        {400, 1000, 2000, 3000, 4000, 5000},   {1000, 2000, 3000, 4000, 5000, 8000},
        {2000, 3000, 4000, 5000, 8000, 12000}, {5000, 8000, 12000, 16000, 20000, 25000},
    };
    const int grade = Items().itemDatas[itemId].itemValue;
    // Row by grade, column by quality: grade 3 at quality index 2 costs 2000. A grade outside 1 to
    // 6 has no row and costs `priceless`.
    return grade >= 1 && grade <= std::ssize(prices) ? AtLevel(prices[grade - 1], itemLevel, priceless) : priceless;
}

}  // namespace kelvarin
