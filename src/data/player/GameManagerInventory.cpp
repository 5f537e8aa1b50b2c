/*
 * Keeps the inventory, a list in which a stack is known by its item id and a piece of equipment by
 * an equip id above 0. Removals go through `Take`, while additions first look for room. The
 * details of a piece live in `Items()`, so wearing it moves only its entry, and destroying it must
 * remove its record as well. The lock is held in the entry while a piece is stored and in
 * `lockEquipIds` while it is worn.
 */
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "framework/Messenger.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

/// The rows of the inventory before any building adds to it.
constexpr int firstRows = 7;

/// Takes from an entry of a list, and the entry itself once nothing is left of it.
void Take(std::vector<ItemCollection>& entries, ItemCollection* entry, int count) {
    // Null is accepted, so callers can pass the result of a search straight in.
    if (!entry) return;
    if (count >= entry->count) {
        // The index comes from pointer subtraction, so `entry` has to point into this very list.
        // The erase makes other pointers into the list stale.
        entries.erase(entries.begin() + (entry - entries.data()));
    } else {
        // Taking 2 from a stack of 5 leaves 3; taking 5 or more would have removed the entry
        // above.
        Increase(entry->count, Product(-1, count));
    }
}

// Something that is not there is refused silently; only a locked entry brings up the dialog.
bool MayDelete(const ItemCollection* entry) {
    if (entry && entry->isLock) Messenger::Get().Dialog("装备已锁定");
    return entry && !entry->isLock;
}

}  // namespace

int GameManager::MaxItemCount() const {
    // With an `itemRowCount` of 5 and an `itemCount` of 10 this gives 5 * 7 + 10 = 45 entries.
    return Sum(itemCount, Param::itemRowCount * firstRows);
}

bool GameManager::HasEmptyBeibaoItem(int itemId, bool hasDialog) const {
    if (HasEmptyBeibaoItem()) return true;
    if (hasDialog) Messenger::Get().Text("仓库已满，无法获得" + Items().ItemName(itemId));
    return false;
}

bool GameManager::HasEmptyBeibaoEquip(int equipId, bool hasDialog) const {
    if (HasEmptyBeibaoItem(Items().EquipToItemId(equipId), hasDialog)) return true;
    // With no room this is more than a question: the piece's record is gone afterwards, even when
    // `hasDialog` is false.
    Items().RemoveEquipItem(equipId);
    return false;
}

bool GameManager::AddItem(int itemId, int count) {
    const ItemData* item = Items().itemDatas.Find(itemId);
    if (!item || Items().IsEquip(item->itemType)) return false;

    if (item->itemType == ItemType::魂石) {
        // Soul stones and resources are plain numbers and take no entry, so they are accepted with
        // a full inventory and also with a negative count.
        AddHunshi(count);
    } else if (item->itemType == ItemType::资源) {
        AddResource(ResourceType{item->itemValue}, count);
    } else if (count <= 0 || !HasItemKongjian(itemId)) {
        return false;
    } else if (ItemCollection* stack = GetItemConllection(itemId)) {
        Increase(stack->count, count);
    } else {
        // The 0 is the equip id, which marks the entry as a stack.
        items.push_back({itemId, item->itemType, 0, count});
    }
    return true;
}

bool GameManager::AddItem(const ItemCollection& entry) {
    return Items().IsEquip(entry.itemType) ? AddEquipItem(entry.equipId) : AddItem(entry.itemId, entry.count);
}

bool GameManager::AddEquipItem(int equipId) {
    if (!HasEmptyBeibaoEquip(equipId, true)) return false;
    const int itemId = Items().EquipToItemId(equipId);
    // The entry takes over the lock that the piece had while worn, so this has to read
    // `lockEquipIds` before the next line clears the id from it.
    items.push_back({itemId, Items().GetItemType(itemId), equipId, 1, EquippedIsLock(equipId)});
    RemoveEquipLockIds(equipId);
    return true;
}

ItemCollection* GameManager::GetEquipConllection(int equipId) {
    // Every stack has the equip id 0.
    return equipId > 0 ? FindBy(items, &ItemCollection::equipId, equipId) : nullptr;
}

int GameManager::ItemCount(int itemId) const {
    const ItemCollection* entry = FindBy(items, &ItemCollection::itemId, itemId);
    return entry ? entry->count : 0;
}

void GameManager::RemoveItem(int itemId, int count) {
    Take(items, GetItemConllection(itemId), count);
}

void GameManager::RemoveItemCollection(ItemCollection entry, int count) {
    // The equip id decides for a piece, because several pieces can share one item id.
    Take(items, entry.equipId > 0 ? GetEquipConllection(entry.equipId) : GetItemConllection(entry.itemId), count);
}

void GameManager::RemoveEquip(int equipId) {
    // The record in `Items()` stays, so the piece still exists and can be worn. `DeleteEquip` is
    // what ends it.
    Take(items, GetEquipConllection(equipId), 1);
}

bool GameManager::Fits(const Role& role, int itemId) {
    const int owner = Items().itemDatas[itemId].exclusiveRoleId;
    if (owner <= 0) return true;
    // The hero's `roleId` changes with each `Transfer`, so his own pieces are matched against the
    // fixed default id instead.
    return owner == (role.IsPlayer() ? Param::defaultPlayerRoleId : role.roleId);
}

std::string GameManager::Wear(Role& role, std::size_t slot, int equipId) {
    // All refusals come before the first change, so a refused call leaves the hero, the inventory
    // and the locks as they were.
    if (slot >= Role::slots.size()) return "没有这个装备栏";
    if (!GetEquipConllection(equipId)) return "仓库里没有这件装备";
    const ItemData& item = Items().itemDatas[Items().EquipToItemId(equipId)];
    if (!Fits(role, item.itemId)) return Roles().RoleName(item.exclusiveRoleId) + "专属装备，当前角色无法装备。";
    if (item.itemType != slotTypes.at(slot)) return "这件装备不能放在这里";
    // The lock goes with the piece while it is worn.
    if (EquipIsLock(equipId)) AddEquipLockIds(equipId);
    RemoveEquip(equipId);
    // `Role::slots` holds pointers to members, so `worn` is the hero's own field and not a copy.
    int& worn = role.*Role::slots.at(slot);
    // The entry just freed makes room for the piece that comes off.
    if (worn > 0) AddEquipItem(worn);
    // This comes last because `worn` named the old piece until it was handed back.
    worn = equipId;
    return {};
}

std::string GameManager::SellEquip(int equipId) {
    const ItemCollection* entry = GetEquipConllection(equipId);
    if (!entry) return "仓库里没有这件装备";
    // The lock is tested here as well as in `MayDelete`, because `DeleteEquip` reports nothing
    // back and the money would be paid for a piece that stayed.
    if (entry->isLock) return "装备已锁定";
    // The price must be read before the deletion, which removes both the entry and the record of
    // the piece.
    const int price = Items().GetJinqian(*entry);
    DeleteEquip(equipId);
    AddResource(ResourceType::金钱, price);
    return {};
}

std::string GameManager::SellItem(int itemId) {
    const ItemCollection* entry = GetItemConllection(itemId);
    if (!entry) return "仓库里没有这件物品";
    if (entry->isLock) return "物品已锁定";
    // As with a piece, the price is taken while `entry` still points to something.
    const int price = Items().GetJinqian(*entry);
    DeleteItem(itemId);
    AddResource(ResourceType::金钱, price);
    return {};
}

void GameManager::DeleteItem(int itemId) {
    if (!MayDelete(GetItemConllection(itemId))) return;
    // Passing the full count makes `Take` drop the entry itself.
    RemoveItem(itemId, ItemCount(itemId));
    Events().Emit(EventText::RefreshBeibao);
}

void GameManager::DeleteEquip(int equipId) {
    // A worn piece has no entry, so it fails this test and keeps its record.
    if (!MayDelete(GetEquipConllection(equipId))) return;
    RemoveEquip(equipId);
    Items().RemoveEquipItem(equipId);
    Events().Emit(EventText::RefreshBeibao);
}

bool GameManager::EquipIsLock(int equipId) {
    const ItemCollection* entry = GetEquipConllection(equipId);
    return entry && entry->isLock;
}

int GameManager::RoleHasLockEquipCount(const Role& role) const {
    return static_cast<int>(std::ranges::count_if(role.WornEquipIds(), [this](int id) { return EquippedIsLock(id); }));
}

std::vector<ItemCollection> GameManager::GetItemList(ItemType type) const {
    return Filtered(items, [&](const ItemCollection& entry) { return entry.itemType == type; });
}

std::vector<ItemCollection> GameManager::GetItemList(const std::vector<ItemType>& types,
                                                     std::span<const ItemCollection> ignore) const {
    auto list = Filtered(items, [&](const ItemCollection& entry) { return Contains(types, entry.itemType); });
    // These are copies, so clearing the lock here leaves the inventory's own entries locked as
    // they were.
    for (ItemCollection& entry : list) entry.isLock = false;
    // With a stack of 5, an ignored count of 2 leaves 3 in the list, and a count of 5 drops the
    // stack from it. An ignored item that is not listed changes nothing.
    for (const ItemCollection& taken : ignore)
        Take(list, FindBy(list, &ItemCollection::itemId, taken.itemId), taken.count);
    return list;
}

std::vector<ItemCollection> GameManager::GetEquipList(bool withBody) const {
    std::vector<ItemCollection> list;
    // The slot number is cast to an item type and capped at 饰品, so the last slots all come out as
    // accessories. This relies on the first values of `ItemType` following the order of
    // `slotTypes`.
    for (const Role* role : withBody ? AllHeroes() : std::vector<Role*>())
        for (size_t slot = 0; slot < Role::slots.size(); ++slot)
            if (const int equipId = role->*Role::slots[slot]; equipId > 0)
                list.push_back({Items().EquipToItemId(equipId), std::min(static_cast<ItemType>(slot), ItemType::饰品),
                                equipId, 1});
    // `Wear` takes a piece out of `items`, so a worn piece is not listed a second time here.
    for (const ItemCollection& entry : items)
        if (Items().IsEquip(entry.itemType)) list.push_back(entry);
    return list;
}

std::vector<ItemCollection> GameManager::GetBaoshiList() const {
    return Filtered(items, [](const ItemCollection& entry) { return Items().IsBaoshi(entry.itemType); });
}

std::vector<ItemCollection> GameManager::TransferItems() const {
    // The test matches the race rule in `UseCertificate`. A certificate for the class the hero
    // already holds is listed too, though using it is refused there.
    return Filtered(GetTransferList(), [](const ItemCollection& entry) {
        return Roles().GetRaceType(Items().TransferRoleId(entry.itemId)) == Roles().PlayerRaceType();
    });
}

}  // namespace kelvarin
