/*
 * Keeps the pieces of equipment by id, and works out what a piece gives its wearer and what it
 * sells for. Heroes and inventory entries hold just the id, and an id of 0 or less means no piece.
 * `ClearEquipItem` erases pieces that neither of them refers to, while `RemoveErrorEquipItem`
 * clears references to pieces that do not exist. The functions that collect passives share out a
 * piece's fixed, rolled and gem passives by kind, and append to a list that the caller owns.
 */
#include <unordered_set>

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/skills/PassiveManager.h"
#include "data/skills/SkillManager.h"
#include "engine/core/Lists.h"

namespace kelvarin {

namespace {

using enum PassiveType;

constexpr int firstEquipId = 10000;

int PiecePrice(ItemLevel itemLevel) {
    return AtLevel<int>({500, 800, 1200, 1500, 2000, 4000}, itemLevel);
}

}  // namespace

const EquipItem& ItemManager::Piece(int equipId) const {
    const auto found = equipItems.find(equipId);
    if (found == equipItems.end()) throw Failure("there is no piece of equipment {}", equipId);
    return found->second;
}

int ItemManager::CreateEquipuniqueId() {
    // Stopping at the largest int keeps the increment below from overflowing, so that last number
    // is not handed out.
    if (_equipId == std::numeric_limits<int>::max()) throw Failure("the equip ids are used up");
    return _equipId++;
}

int ItemManager::AddEquipItem(EquipItem equipItem) {
    // An id already in the argument is replaced, so adding a copy of a piece makes a separate
    // piece.
    const int equipId = equipItem.equipId = CreateEquipuniqueId();
    equipItems[equipId] = std::move(equipItem);
    return equipId;
}

void ItemManager::ClearData() {
    equipItems.clear();
    // Numbering starts over, so an old id kept elsewhere would soon name a different piece.
    // `GameManager::ClearGameData` empties roles and items before it calls this.
    _equipId = firstEquipId;
}

void ItemManager::ClearEquipItem() {
    // Worn pieces and inventory entries are what counts as use. A new piece has to be in one of
    // these places before this runs, or it is erased.
    std::unordered_set<int> inUse;
    for (const Role* role : Game().AllHeroes())
        for (const int equipId : role->WornEquipIds()) inUse.insert(equipId);
    for (const ItemCollection& entry : Game().items)
        if (entry.equipId > 0) inUse.insert(entry.equipId);
    std::erase_if(equipItems, [&](const auto& piece) { return !inUse.contains(piece.first); });
}

void ItemManager::RemoveErrorEquipItem() const {
    // Ids of 0 or less are not missing, which keeps entries for ordinary items in the inventory.
    const auto isMissing = [this](int equipId) { return equipId > 0 && !equipItems.contains(equipId); };
    std::erase_if(Game().items, [&](const ItemCollection& entry) { return isMissing(entry.equipId); });
    for (Role* role : Game().AllHeroes())
        for (const auto slot : Role::slots)
            if (isMissing(role->*slot)) role->*slot = 0;
}

std::vector<Passive> ItemManager::EffectivePassives(const EquipItem& equipItem) const {
    std::vector<Passive> passives;
    // The strengthening level acts on the fixed passives alone. One that names a skill is copied
    // unchanged, because its value identifies the skill and scaling it would name another.
    for (const Passive& passive : equipItem.fixedPassives)
        passives.push_back(passive.NamesSkill() ? passive : CreateQianghuaPassive(passive, equipItem.qianghuaLevel));
    passives.insert(passives.end(), equipItem.passives.begin(), equipItem.passives.end());
    for (const SlotData& slot : equipItem.slotDatas)
        if (slot.itemId != 0 && slot.passive) passives.push_back(*slot.passive);
    return passives;
}

RoleBaseAttr ItemManager::EquipToRoleBaseAttr(int equipId) const {
    return equipId > 0 ? Passives().EquipPassivesToRoleBaseAttr(Piece(equipId)) : RoleBaseAttr{};
}

void ItemManager::EquipPassives(std::vector<Passive>& allPassives, int equipId) const {
    if (equipId <= 0) return;
    for (const Passive& passive : EffectivePassives(Piece(equipId))) {
        // A skill that the piece grants is in the wearer's skill list, and counts from there alone.
        if (passive.passiveType == 附加技能) continue;
        if (passive.NamesSkill()) {
            Skills().SkillPassives(allPassives, passive.value);
        } else if (!Passives().IsBasePassiveType(passive.passiveType)) {
            allPassives.push_back(passive);
        }
    }
}

void ItemManager::EquipBuffPassives(std::vector<Passive>& allPassives, int equipId) const {
    if (equipId <= 0) return;
    // Those of a skill that the piece grants come with the wearer's skill list.
    for (const Passive& passive : Piece(equipId).passives)
        if (passive.passiveType == 附加BUFF) allPassives.push_back(passive);
}

void ItemManager::EquipSkillPassives(std::vector<Passive>& allPassive, int equipId) const {
    if (equipId <= 0) return;
    // The list is read afresh at each call, so passives added earlier in this function also block
    // a repeat.
    const auto isNew = [&](int skillId) { return !FindBy(allPassive, &Passive::skillId, skillId); };
    for (const Passive& passive : Piece(equipId).fixedPassives)
        if (passive.passiveType == 附加技能 && isNew(passive.value))
            Skills().TriggerSkillPassives(allPassive, passive.value);
    for (const Passive& passive : Piece(equipId).passives)
        if (passive.passiveType == 触发技能 && isNew(passive.skillId)) allPassive.push_back(passive);
}

void ItemManager::EquipSkillId(int equipId, std::vector<int>& skillIds) const {
    if (equipId <= 0) return;
    for (const Passive& passive : Piece(equipId).fixedPassives)
        if (passive.passiveType == 附加技能) AddOnce(skillIds, passive.value);
}

int ItemManager::GetJinqian(const ItemCollection& itemCollection) const {
    if (itemCollection.equipId > 0) return PiecePrice(GetEquipLevel(itemCollection.equipId));
    const ItemData& item = itemDatas[itemCollection.itemId];
    // A stone of quality 2 is worth 1000, so a stack of three brings 3000.
    if (item.itemType == ItemType::转职证 || IsBaoshi(item.itemType))
        return Product(static_cast<int>(item.itemLevel) * 500, itemCollection.count);
    return item.itemType == ItemType::材料 ? Product(200, itemCollection.count) : 0;
}

int ItemManager::IsAutoSell(const EquipItem& equipItem) const {
    // The result is a price, with 0 for a piece that is not to be sold.
    return Game().AutoSellLevel(equipItem.itemLevel) ? PiecePrice(equipItem.itemLevel) : 0;
}

int ItemManager::IsAutoSellBaoshi(const ItemCollection& itemCollection) const {
    return Game().AutoSellBaoshiLevel(itemDatas[itemCollection.itemId].itemLevel) ? GetJinqian(itemCollection) : 0;
}

}  // namespace kelvarin
