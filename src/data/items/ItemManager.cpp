/*
 * Fills the item table with the lists drawn from it, and answers questions about an item's
 * quality, role and picture. While the rows load, ReadItem also files the ids of stones, gems and
 * common materials for the random draws. Equipment carries its quality on each piece and not in
 * the table, so the quality look-ups first tell the two apart.
 */
#include "data/items/ItemManager.h"

#include "data/roles/RoleManager.h"
#include "framework/ColorManager.h"

namespace kelvarin {

namespace {

EquipFixPassive ReadFixPassive(const Cell& entry) {
    // The five fields are the type, the least and the greatest value, the throw id and the skill
    // id.
    const Parts p = entry.Split('$');
    return {p[0].Enum<PassiveType>(), p[1].Int(), p[2].Int(), p[3].Int(), p[4].Int()};
}

// The cell nests three separators: '@' parts the grade, the passives and the exchange flag, '#'
// parts one passive from the next, and '$' parts a passive's fields. An empty cell leaves the
// grade at 0 and the passives empty.
void ReadEquipment(ItemData& item, const Cell& cell) {
    if (cell.IsEmpty()) return;
    const Parts parts = cell.Split('@');
    item.itemValue = parts[0].Int();
    item.fixPassives = parts[1].List('#', ReadFixPassive);
    if (item.fixPassives.empty()) cell.Fail("at least one fixed passive");
    item.isDuihuan = parts[2].Flag();
}

Passive ReadShopPassive(const Cell& entry) {
    const Parts p = entry.Split('#');
    return {.passiveType = p[0].Enum<PassiveType>(), .value = p[1].Int(), .skillId = p[2].Int()};
}

}  // namespace

void ItemManager::Init() {
    // The readers append to these lists and refuse a second strengthening stone of one quality, so
    // loading again without clearing would double the ids and then fail.
    equipItems.clear();
    _qianghuaItemDatas = {};
    _baoshiItemDatas = {};
    _cailiaoIds.clear();
    _equipId = 1;
    _shopEquipId = 0;
    itemDatas.Load([this](const Row& row) { return ReadItem(row); });
    // The offers come after the items, because each one is checked against the item table.
    _shopItemDatas.Load([this](const Row& row) { return ReadShopItem(row); });
}

ItemData ItemManager::ReadItem(const Row& row) {
    // The columns do not follow the order of the fields: the description is column 2 and the
    // quality column 3.
    ItemData item{
        .itemId = row[0].Int(),
        .itemName = row[1].Text(),
        .itemLevel = row[3].Enum<ItemLevel>(),
        .itemDesc = row[2].Text(),
        .spritePath = row[4].Text(),
        .itemType = row[5].Enum<ItemType>(),
        .isActor = row[7].Flag(),
        .exclusiveRoleId = row[8].Int(),
    };
    using enum ItemType;
    const ItemType type = item.itemType;
    if (IsEquip(type)) ReadEquipment(item, row[6]);
    // Column 6 is a plain number for these types, and a nested list for equipment. The other types
    // leave the value at 0.
    if (type == 转职证 || type == 宝石 || type == 资源) item.itemValue = row[6].Int();

    if (type == 材料 && item.itemId <= ItemIds::LastCommonMaterial) _cailiaoIds.push_back(item.itemId);
    if (type == 打孔 || type == 宝石) _baoshiItemDatas[Index(item.itemLevel)].push_back(item.itemId);
    // The exchange stores the new id and hands back the old entry, so the test holds only when the
    // quality already had a stone.
    if (type == 强化 && std::exchange(_qianghuaItemDatas[Index(item.itemLevel)], item.itemId))
        row[3].Fail("a quality that has no strengthening stone yet");
    return item;
}

ShopItemData ItemManager::ReadShopItem(const Row& row) {
    ShopItemData offer{.itemId = row[1].Int(), .jinqian = row[4].Int(), .hunshi = row[5].Int()};
    EquipItem piece{
        .itemId = offer.itemId, .itemLevel = row[2].Enum<ItemLevel>(), .passives = row[3].List('@', ReadShopPassive)};
    // This goes before IsEquip, which looks the item up, so that a wrong id is reported against
    // its own cell.
    if (!HasItem(offer.itemId)) row[1].Fail("the id of an item");
    if (IsEquip(offer.itemId)) {
        offer.equipId = piece.equipId = CreateShopEquipuniqueId();
        equipItems[offer.equipId] = std::move(piece);
    }
    return offer;
}

ItemLevel ItemManager::GetItemLevel(int itemId) const {
    return IsEquip(itemId) ? ItemLevel::普通 : itemDatas[itemId].itemLevel;
}

ItemLevel ItemManager::GetItemLevel(const ItemCollection& itemCollection) const {
    return IsEquip(itemCollection.itemType) ? GetEquipLevel(itemCollection.equipId)
                                            : itemDatas[itemCollection.itemId].itemLevel;
}

ItemLevel ItemManager::ShopItemLevel(const ShopItem& shopItem) const {
    // A good without a rolled piece is a plain item, whose quality is in the table.
    return shopItem.equipItem ? shopItem.equipItem->itemLevel : itemDatas[shopItem.itemId].itemLevel;
}

int ItemManager::TransferRoleId(int itemId) const {
    return GetItemType(itemId) == ItemType::转职证 ? itemDatas[itemId].itemValue : 0;
}

const Sprite* ItemManager::ItemUISprite(int itemId) const {
    const ItemData* item = itemDatas.Find(itemId);
    if (!item) return nullptr;
    // A certificate shows the picture of the role whose id is its value, not one from its own
    // sprite path.
    if (item->itemType == ItemType::转职证) return &Roles().GetUISprite(item->itemValue);
    return &Resources::Get().LoadSprite("Textures/Item/" + item->spritePath);
}

const Sprite* ItemManager::EquipItemUISprite(int equipId) const {
    return equipId > 0 ? ItemUISprite(EquipToItemId(equipId)) : nullptr;
}

const Sprite& ItemManager::ItemLevelSprite(ItemLevel itemLevel) const {
    return Resources::Get().LoadSprite("Textures/MuItem/物品背景",
                                       fmt::format("frame={}", ColorManager::ItemLevelColor(itemLevel)));
}

void ItemManager::PreLoadBaoshiSprite() const {
    // Called only for the loading, so the result is dropped. The front list holds the socket
    // stones and gems of 普通 quality.
    for (const int itemId : _baoshiItemDatas.front()) ItemUISprite(itemId);
}

void ItemManager::PreLoadZhengmingSprite() const {
    // Certificates are drawn with role pictures, so this goes through the roles and not the items.
    for (const int roleId : Roles().roleDatas.Keys()) Roles().GetUISprite(roleId);
}

}  // namespace kelvarin
