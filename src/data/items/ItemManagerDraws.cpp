/*
 * Draws qualities, items and amounts at random. The item draws either filter the item table on the
 * spot or pick from the lists that Init filled, so they need the tables loaded first. Where a
 * quality is drawn too, LastSuccess settles it before the item is picked.
 */
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

using enum ItemLevel;

/// The chance, in percent, of drawing a piece of one quality.
struct Chance {
    int percent;
    ItemLevel level;
};

/// Every chance is tried, and the last that comes up holds.
ItemLevel LastSuccess(ItemLevel level, std::initializer_list<Chance> chances) {
    // Later entries override earlier ones, so the order shapes the odds as much as the percentages
    // do.
    for (const Chance& chance : chances)
        if (GameUtils::IsInRate(chance.percent)) level = chance.level;
    return level;
}

}  // namespace

ItemLevel ItemManager::RandomItemLevel() const {
    // 高级 is tried last and keeps its full 40 percent. 稀有 needs that roll to fail, which leaves 30
    // * 0.6 = 18 percent, and 传说 must outlast all four others, which leaves about 0.6.
    return LastSuccess(普通, {{2, 传说}, {10, 绝世}, {20, 珍贵}, {30, 稀有}, {40, 高级}});
}

int ItemManager::GetRandomBaoshiId() const {
    // This works out at 60 percent 珍贵, 16 绝世, 4.8 传说 and 19.2 for the 稀有 that it starts from.
    return GetRandomBaoshiId(LastSuccess(稀有, {{20, 传说}, {40, 绝世}, {60, 珍贵}}));
}

int ItemManager::GetRandomBaoshiId(ItemLevel itemLevel) const {
    return GameUtils::IsInRate(20) ? GetQianhuaOrDakongBaoshiId(itemLevel) : CreateBaoshiItemId(itemLevel);
}

int ItemManager::CreateBaoshiItemId(ItemLevel itemLevel) const {
    return GameUtils::Pick(_baoshiItemDatas.at(Index(itemLevel)));
}

int ItemManager::GetQianhuaOrDakongBaoshiId(ItemLevel itemLevel) const {
    // AtLevel gives an empty entry both for an unknown quality and for one without a stone, so
    // both end in the throw.
    if (const auto stone = AtLevel(_qianghuaItemDatas, itemLevel)) return *stone;
    throw Failure("there is no strengthening stone of quality {}", static_cast<int>(itemLevel));
}

int ItemManager::GetQianghuaItemId(ItemLevel itemLevel) const {
    // This still throws when 普通 has no stone either.
    return GetQianhuaOrDakongBaoshiId(AtLevel(_qianghuaItemDatas, itemLevel) ? itemLevel : 普通);
}

std::vector<int> ItemManager::Certificates(ItemLevel best) const {
    return itemDatas.KeysWhere([&](const ItemData& item) {
        return item.itemType == ItemType::转职证 && item.itemId != ItemIds::YongzheProve && item.itemLevel <= best;
    });
}

int ItemManager::RandomZhengmingItemId(ItemLevel itemLevel) const {
    const std::vector<int> itemIds = Certificates(itemLevel);
    // An empty list is answered with 0 here, before Pick sees it. The overload without a quality
    // has no such answer.
    return itemIds.empty() ? 0 : GameUtils::Pick(itemIds);
}

int ItemManager::RandomZhengmingItemId() const {
    // 传说 is the highest quality, so this limit shuts none out.
    return GameUtils::Pick(Certificates(传说));
}

ItemContainer ItemManager::RandomItemContainer() const {
    const int itemId = GameUtils::Pick(itemDatas.KeysWhere([](const ItemData& item) {
        // Of the resource bundles only those of 传说 quality take part, while materials of every
        // quality do.
        return item.itemType == ItemType::材料 || (item.itemType == ItemType::资源 && item.itemLevel == 传说);
    }));
    return {itemId, IsResource(itemId) ? GameUtils::Range(2000, 5000) : GameUtils::Range(10, 20)};
}

int ItemManager::RandomEquipItemId(RoleLevel roleLevel) const {
    return GameUtils::Pick(itemDatas.KeysWhere([&](const ItemData& item) {
        // Grades compare by their order in the enum, so B also admits C, D and 无.
        return IsEquip(item.itemType) && !item.isDuihuan &&
               (roleLevel == RoleLevel::无 || RoleLevel{item.itemValue} <= roleLevel);
    }));
}

int ItemManager::ShopLevelToItemId() const {
    // A grade for every two levels of the shop.
    return RandomEquipItemId(RoleLevel{(std::clamp(Game().shopLevel, 1, 9) + 1) / 2});
}

int ItemManager::GetResourceItemId(ResourceType resourceType, ItemLevel itemLevel) const {
    const int type = static_cast<int>(resourceType);
    const int level = static_cast<int>(itemLevel);
    if (!IsKnown(resourceType) || !IsKnown(itemLevel))
        throw Failure("there is no bundle of resource {} and quality {}", type, level);
    return ItemIds::FirstBundle + 10 * type + level;
}

int ItemManager::GetRandomCailiaoId() const {
    return GameUtils::Pick(_cailiaoIds);
}

int ItemManager::LevelToHunshiCount(ItemLevel itemLevel) const {
    return AtLevel<IntRange>({{{1, 2}, {3, 5}, {5, 8}, {8, 15}, {15, 20}, {20, 30}}}, itemLevel).Draw();
}

int ItemManager::LevelToResourceCount(ItemLevel itemLevel) const {
    return AtLevel<IntRange>({{{40, 100}, {100, 200}, {200, 500}, {500, 800}, {800, 1200}, {1200, 1700}}}, itemLevel)
        .Draw();
}

}  // namespace kelvarin
