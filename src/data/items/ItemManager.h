#pragma once

#include <map>
#include <span>
#include <utility>

#include "data/Table.h"
#include "data/items/ItemData.h"
#include "data/items/ItemIds.h"
#include "data/player/Resource.h"
#include "data/roles/RoleAttr.h"
#include "engine/assets/Sprite.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// The table of items, and every piece of equipment in play: how it is rolled, what it gives, how it is forged and
/// what it sells for. An id that is unknown throws, unless an operation says otherwise.
class ItemManager : public Singleton<ItemManager> {
public:
    Table<ItemData> itemDatas{"Item"};
    /// By equip id, which is also the order in which they came. The inventory and the roles hold only the ids.
    std::map<int, EquipItem> equipItems;

    void Init();

    // The table

    bool HasItem(int itemId) const { return itemDatas.Contains(itemId); }
    ItemType GetItemType(int itemId) const { return itemDatas[itemId].itemType; }
    const std::string& ItemName(int itemId) const { return itemDatas[itemId].itemName; }
    /// 普通 for equipment, whose pieces each have their own.
    ItemLevel GetItemLevel(int itemId) const;
    ItemLevel GetItemLevel(const ItemCollection& itemCollection) const;
    ItemLevel ShopItemLevel(const ShopItem& shopItem) const;
    bool IsEquip(int itemId) const { return IsEquip(GetItemType(itemId)); }
    bool IsEquip(ItemType itemType) const { return itemType <= ItemType::饰品; }
    /// Socket stones, strengthening stones and gems.
    bool IsBaoshi(ItemType itemType) const { return itemType >= ItemType::打孔 && itemType <= ItemType::宝石; }
    /// These go straight to the player's resources, never into the inventory.
    bool IsResource(int itemId) const { return GetItemType(itemId) >= ItemType::资源; }
    /// The class that a certificate leads to; 0 for any other item.
    int TransferRoleId(int itemId) const;
    const ShopItemData& GetShopItem(int shopItemId) const { return _shopItemDatas[shopItemId]; }

    // Pictures

    /// Null for an unknown id.
    const Sprite* ItemUISprite(int itemId) const;
    /// Null for an empty slot.
    const Sprite* EquipItemUISprite(int equipId) const;
    /// The frame of a quality.
    const Sprite& ItemLevelSprite(ItemLevel itemLevel) const;
    const Sprite& ItemLevelSprite(int itemId) const { return ItemLevelSprite(GetItemLevel(itemId)); }
    const Sprite& EquipLevelSprite(int equipId) const { return ItemLevelSprite(GetEquipLevel(equipId)); }
    void PreLoadHunshiSprite() const { ItemUISprite(ItemIds::FirstHunshi); }
    void PreLoadQianghuaSprite() const { ItemUISprite(ItemIds::Charm); }
    void PreLoadBaoshiSprite() const;
    void PreLoadZhengmingSprite() const;

    // Rolling equipment

    /// A new piece, which has no id yet.
    EquipItem CreateEquipItem(int itemId, ItemLevel itemLevel) const;
    Passive CreateEquipFixPassive(const EquipFixPassive& fixPassive, ItemLevel itemLevel) const;
    int RandomPassiveTypeCount(ItemLevel itemLevel) const;
    std::vector<PassiveType> GetRandomPassiveTypes(ItemType itemType, bool isActor) const;
    PassiveType GetRandomPassiveType(ItemType itemType, bool isActor) const;
    bool HasActorPassiveType(std::span<const Passive> passives) const;
    Passive CreateEquipPassive(ItemType itemType, PassiveType passiveType, RoleLevel roleLevel,
                               ItemLevel itemLevel) const;
    IntRange CreateEquipPassiveRange(ItemType itemType, PassiveType passiveType, RoleLevel roleLevel,
                                     ItemLevel itemLevel) const;
    /// The chance in percent that a weapon comes with a debuff.
    int ItemLevelToBuff(ItemLevel itemLevel) const { return AtLevel<int>({2, 2, 2, 5, 10, 15}, itemLevel); }
    int CreateSlotCount(ItemLevel itemLevel) const;

    // What else goes by quality

    /// The odds of `RandomPassiveTypeCount` in words.
    std::string_view RandomPassiveTypeRange(ItemLevel itemLevel) const;
    int ItemLevelImproveMin(ItemLevel level) const { return AtLevel({100, 110, 120, 140, 160, 180}, level, 100); }
    int ItemLevelImproveMax(ItemLevel level) const { return AtLevel({110, 120, 140, 150, 180, 200}, level, 100); }
    int ItemLevelToSkill(ItemLevel level) const { return AtLevel<int>({0, 0, 0, 1, 5, 10}, level); }
    ItemLevel RoleLevelToItemLevel(RoleLevel roleLevel) const;
    ItemLevel RoleLeveToNextItemLevel(RoleLevel roleLevel) const;

    // Drawing items. A draw that has nothing to draw from throws.

    ItemLevel RandomItemLevel() const;
    /// A stone or a gem of at least 稀有.
    int GetRandomBaoshiId() const;
    /// One time in five the strengthening stone, otherwise `CreateBaoshiItemId`.
    int GetRandomBaoshiId(ItemLevel itemLevel) const;
    /// A socket stone or a gem.
    int CreateBaoshiItemId(ItemLevel itemLevel) const;
    /// The strengthening stone of a quality.
    int GetQianhuaOrDakongBaoshiId(ItemLevel itemLevel) const;
    /// The same, or the plainest when that quality has none.
    int GetQianghuaItemId(ItemLevel itemLevel) const;
    /// A certificate of at most that quality; 0 when there is none.
    int RandomZhengmingItemId(ItemLevel itemLevel) const;
    int GetRandomProveId(ItemLevel itemLevel) const { return RandomZhengmingItemId(itemLevel); }
    int RandomZhengmingItemId() const;
    /// Some of a material, or a heap of a resource.
    ItemContainer RandomItemContainer() const;
    /// Equipment of at most that grade; with 无, of any.
    int RandomEquipItemId(RoleLevel roleLevel) const;
    int ShopLevelToItemId() const;
    int GetResourceItemId(ResourceType resourceType, ItemLevel itemLevel) const;
    int GetRandomCailiaoId() const;
    int LevelToHunshiCount(ItemLevel itemLevel) const;
    int LevelToResourceCount(ItemLevel itemLevel) const;

    // The pieces in play

    /// The next id to hand out. None is ever used twice in a game.
    int EquipId() const { return _equipId; }
    void SetEquipId(int equipId) { _equipId = equipId; }
    int CreateEquipuniqueId();
    int CreateShopEquipuniqueId() { return _shopEquipId++; }
    /// Takes a piece in under a new id, and returns that.
    int AddEquipItem(EquipItem equipItem);
    /// Null for an empty slot.
    EquipItem* GetEquipItem(int equipId) { return equipId > 0 ? &Piece(equipId) : nullptr; }
    int EquipToItemId(int equipId) const { return Piece(equipId).itemId; }
    ItemLevel GetEquipLevel(int equipId) const { return Piece(equipId).itemLevel; }
    const std::string& EquipName(int equipId) const { return ItemName(EquipToItemId(equipId)); }
    void RemoveEquipItem(int equipId) { equipItems.erase(equipId); }
    /// For a new game.
    void ClearData();
    /// Forgets the pieces that are neither worn nor in the inventory.
    void ClearEquipItem();
    /// The other way round: drops the entries, and empties the slots, whose piece is missing.
    void RemoveErrorEquipItem() const;

    // What a piece gives. An empty slot gives nothing.

    /// Its fixed passives as strengthened, its random ones and those of its gems.
    std::vector<Passive> EffectivePassives(const EquipItem& equipItem) const;
    RoleBaseAttr EquipToRoleBaseAttr(int equipId) const;
    /// Appends those that have a part in a fight, with those of a skill that an upgrade of it replaces; a skill that it
    /// grants counts from the wearer's skill list instead.
    void EquipPassives(std::vector<Passive>& allPassives, int equipId) const;
    void EquipBuffPassives(std::vector<Passive>& allPassives, int equipId) const;
    void EquipSkillPassives(std::vector<Passive>& allPassive, int equipId) const;
    /// Appends the skills that it grants and the list lacks.
    void EquipSkillId(int equipId, std::vector<int>& skillIds) const;

    // Selling

    int GetJinqian(const ItemCollection& itemCollection) const;
    /// The price of loot whose quality the player has marked for sale; 0 for loot that is kept.
    int IsAutoSell(const EquipItem& equipItem) const;
    int IsAutoSellBaoshi(const ItemCollection& itemCollection) const;

    // Forging. The forge takes the price and rolls the dice; these only do the work.

    /// Moves the level by that much. The highest level, once reached, is never lost.
    void Qianghua(int equipId, int level);
    Passive CreateQianghuaPassive(const Passive& passive, int level) const;
    /// The coloured " + 7" after a name.
    std::string QianghuaText(const EquipItem& equipItem) const;
    bool IsQianghua(PassiveType passiveType) const;
    void Dakong(int equipId);
    bool HasEmptySlot(const EquipItem& equipItem) const;
    /// Sets a gem and returns what it rolled. Socket -1 is the first empty one; when there is none, nothing happens.
    std::optional<Passive> Xiangqian(int equipId, int itemId, int slotIndex);
    /// Empties a socket, and returns the gem that was in it, or 0.
    int Zaichu(int equipId, int slotIndex);
    PassiveType BaoshiTypeToPassiveType(BaoshiType baoshiType) const;
    /// What a 神秘宝石 may turn out to be.
    std::vector<PassiveType> GetRandomPassiveTypes() const;
    /// What one turns out to be.
    PassiveType GetRandomPassiveType() const;
    std::string BaoshiTypeToPassiveRangeText(int itemId, ItemLevel itemLevel) const;
    std::string_view BaoshiTypeToPassiveText(BaoshiType baoshiType) const;
    /// Makes one stone or gem of the next quality out of the first three of the lowest quality that has three, and
    /// pays for it. Returns what it made; when it cannot, it says why and changes nothing.
    std::optional<int> HechengBaoshiOne() const;
    /// Makes one better stone or gem out of every three, and goes on with the results. This one does pay for itself.
    void HechengBaoshiAll(bool hasDialog) const;
    ItemLevel GetHechengItemLevel(int itemId1, int itemId2, int itemId3) const;

private:
    ItemData ReadItem(const Row& row);
    ShopItemData ReadShopItem(const Row& row);
    std::vector<int> Certificates(ItemLevel best) const;

    const EquipItem& Piece(int equipId) const;
    EquipItem& Piece(int equipId) { return const_cast<EquipItem&>(std::as_const(*this).Piece(equipId)); }

    Table<ShopItemData> _shopItemDatas{"ShopItem"};
    ByLevel<std::optional<int>> _qianghuaItemDatas;
    /// Socket stones and gems.
    ByLevel<std::vector<int>> _baoshiItemDatas;
    std::vector<int> _cailiaoIds;
    int _equipId = 1;
    int _shopEquipId = 0;
};

inline ItemManager& Items() {
    return ItemManager::Instance();
}

}  // namespace kelvarin
