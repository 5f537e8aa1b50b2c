#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/RewardManager.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// The money that the market pays for a hundred units of a resource.
constexpr int marketSellPercent = 85;

int MarketGain(int sold) {
    return static_cast<int>(std::int64_t{sold} * marketSellPercent / 100);
}

/// From level 1 on. The last row serves every other level.
constexpr struct Odds {
    ByLevel<int> qualities;
    std::array<int, 4> kinds;
} oddsByLevel[] = {
    {{80, 20, 0, 0, 0, 0}, {40, 70, 90}},    // 1
    {{60, 30, 10, 0, 0, 0}, {30, 60, 80}},   // 2
    {{40, 40, 20, 0, 0, 0}, {20, 50, 80}},   // 3
    {{20, 30, 40, 10, 0, 0}, {20, 40, 70}},  // 4
    {{0, 20, 60, 20, 0, 0}, {10, 40, 70}},   // 5
    {{0, 0, 60, 30, 10, 0}, {10, 30, 70}},   // 6
    {{0, 0, 40, 40, 20, 0}, {10, 30, 80}},   // 7
    {{0, 0, 20, 40, 30, 10}, {10, 30, 80}},  // 8
    {{0, 0, 0, 50, 30, 20}, {10, 30, 80}},   // 9
    {{0, 0, 0, 40, 40, 20}, {10, 30, 80}},
};

constexpr ByLevel<int> gemPrices{50, 150, 450, 1350, 4050, 12150};
constexpr ByLevel<int> certificatePrices{100, 500, 1000, 2000, 3000, 5000};

const Odds& OddsAt(int shopLevel) {
    return oddsByLevel[std::min(static_cast<size_t>(shopLevel) - 1, std::size(oddsByLevel) - 1)];
}

/// Nothing when a certificate came up and there is none that cheap.
std::optional<ShopItem> DrawGood(const Odds& odds) {
    const ItemLevel level = Rewards().RateToItemLevel(odds.qualities);
    const int roll = GameUtils::Range(1, 100);

    if (roll <= odds.kinds[0]) {
        const int count = static_cast<int>(level) + 1;
        return ShopItem{.itemId = Items().GetRandomCailiaoId(), .count = count, .hunshi = 20 * count};
    }
    if (roll <= odds.kinds[1])
        return ShopItem{.itemId = Items().GetRandomBaoshiId(level), .count = 1, .hunshi = gemPrices[Index(level)]};
    if (roll <= odds.kinds[2]) {
        const int itemId = Items().ShopLevelToItemId();
        return ShopItem{itemId, Items().CreateEquipItem(itemId, level), 1, Rewards().GetShopHunshi(itemId, level)};
    }
    // Any certificate up to the drawn quality may come, and it costs what its own quality does.
    const int itemId = Items().GetRandomProveId(level);
    if (itemId <= 0) return std::nullopt;
    return ShopItem{.itemId = itemId, .count = 1, .hunshi = certificatePrices[Index(Items().GetItemLevel(itemId))]};
}

}  // namespace

void GameManager::RefreshShopItems() {
    shopItems.clear();
    for (int draw = 0; draw < Sum(shopItemCount, Param::defaultShopCount); ++draw)
        if (auto good = DrawGood(OddsAt(shopLevel))) shopItems.push_back(std::move(*good));
}

void GameManager::RestockShop() {
    shopRefreshTime = Param::shopRefreshTime;
    RefreshShopItems();
}

std::string GameManager::BuyShopItem(std::size_t index) {
    if (index >= shopItems.size()) return "没有可购买的物品";
    const ShopItem goods = shopItems[index];
    // Goods that stack go onto a stack that is there already.
    if (!HasEmptyBeibaoItem() && (goods.equipItem || !HasItem(goods.itemId))) return "仓库空间不足，无法购买";
    if (hunshi < goods.hunshi) return fmt::format("{}不足", Param::Hunshi);
    AddHunshi(-goods.hunshi);
    if (goods.equipItem) {
        AddEquipItem(Items().AddEquipItem(*goods.equipItem));
    } else {
        AddItem(goods.itemId, goods.count);
    }
    shopItems.erase(shopItems.begin() + static_cast<std::ptrdiff_t>(index));
    return {};
}

MarketTrade GameManager::BuyResource(ResourceType type, int amount) {
    if (jinqian < amount) return {.refused = "金钱不足"};
    const int bought = std::min(amount, resourceMax - Resource(type));
    AddResource(ResourceType::金钱, -bought);
    AddResource(type, bought);
    return {.paid = bought, .got = bought};
}

MarketTrade GameManager::SellResource(ResourceType type, int amount) {
    if (Resource(type) < amount) return {.refused = fmt::format("{}不足", Name(type))};
    const int room = resourceMax - jinqian;
    int sold = amount;
    if (MarketGain(sold) > room) {
        // The fewest whole units whose money fills the room: one fewer would leave some of it empty.
        sold = static_cast<int>((std::int64_t{room} * 100 + marketSellPercent - 1) / marketSellPercent);
    }
    const int gain = MarketGain(sold);
    AddResource(type, -sold);
    AddResource(ResourceType::金钱, gain);
    return {.paid = sold, .got = gain};
}

ByLevel<int> GameManager::GetShopLevelRate() const {
    return OddsAt(shopLevel).qualities;
}

std::array<int, 4> GameManager::GetShopRate() const {
    return OddsAt(shopLevel).kinds;
}

}  // namespace kelvarin
