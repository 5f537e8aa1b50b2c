#pragma once

#include <string>
#include <vector>

#include "data/IntRange.h"
#include "data/skills/HaloData.h"
#include "data/skills/Passive.h"

namespace kelvarin {

enum class ItemType { 武器, 防具, 鞋子, 饰品, 转职证, 材料, 打孔, 强化, 宝石, 资源, 魂石 };

template <>
inline constexpr auto enumNames<ItemType> = Names("武器", "防具", "鞋子", "饰品", "转职证", "材料", "打孔", "强化",
                                                  "宝石", "资源", "魂石");

/// Quality.
enum class ItemLevel : int { 普通, 高级, 稀有, 珍贵, 绝世, 传说 };

template <>
inline constexpr auto enumNames<ItemLevel> = Names("普通", "高级", "稀有", "珍贵", "绝世", "传说");

/// One value for each quality.
template <class T>
using ByLevel = std::array<T, enumCount<ItemLevel>>;

/// The value for a quality, or `other` for a number that is none.
template <class T>
constexpr T AtLevel(const ByLevel<T>& values, ItemLevel level, T other = {}) {
    return IsKnown(level) ? values[Index(level)] : other;
}

enum class BaoshiType {
    打孔石,
    强化石,
    血精石,
    强击石,
    金刚石,
    迅捷石,
    神速石,
    饮血石,
    天佑石,
    黄宝石,
    月光石,
    神秘宝石
};

/// The grade of a kind of equipment.
enum class RoleLevel { 无, D, C, B, A, S, SS, SSS, SSSS };

/// A passive that every piece of a kind has, with the span that its value is drawn from.
struct EquipFixPassive {
    PassiveType passiveType{};
    int minValue = 0;
    int maxValue = 0;
    int throwId = 0;
    int skillId = 0;
};

/// One row of the item table.
struct ItemData {
    int itemId = 0;
    std::string itemName;
    /// A piece of equipment has a quality of its own instead.
    ItemLevel itemLevel{};
    std::string itemDesc;
    std::string spritePath;
    ItemType itemType{};
    /// The `RoleLevel` of equipment, the role id of a certificate, the `BaoshiType` of a gem, the `ResourceType` of a
    /// bundle.
    int itemValue = 0;
    std::vector<EquipFixPassive> fixPassives;
    /// No item has one.
    std::optional<HaloData> haloData;
    /// A weapon that shoots: it can roll 分裂箭 where another rolls 溅射攻击.
    bool isActor = false;
    /// To be had only by exchange.
    bool isDuihuan = false;
    /// Above 0, the only role that may wear it.
    int exclusiveRoleId = 0;
};

/// A socket.
struct SlotData {
    /// The gem, or 0.
    int itemId = 0;
    /// What the gem rolled when it was set.
    std::optional<Passive> passive;

    bool operator==(const SlotData&) const = default;
};

/// One piece of equipment, as it was rolled.
struct EquipItem {
    int itemId = 0;
    /// 0 until `ItemManager::AddEquipItem` has taken it in.
    int equipId = 0;
    ItemLevel itemLevel{};
    std::vector<SlotData> slotDatas;
    /// Only these grow with strengthening.
    std::vector<Passive> fixedPassives;
    std::vector<Passive> passives;
    int qianghuaLevel = 0;

    bool operator==(const EquipItem&) const = default;
};

/// One entry of the inventory or of a reward: a stack, or one piece of equipment.
struct ItemCollection {
    int itemId = 0;
    ItemType itemType{};
    /// 0 for a stack.
    int equipId = 0;
    int count = 0;
    /// A locked entry is neither sold nor combined.
    bool isLock = false;

    bool operator==(const ItemCollection&) const = default;
};

/// An amount of an item that is named but not owned.
struct ItemContainer {
    int itemId = 0;
    int count = 0;
};

/// Equipment that is rolled only when it is given.
struct EquipRawData {
    int itemId = 0;
    ItemLevel itemLevel{};
};

/// One good of the shop.
struct ShopItem {
    int itemId = 0;
    /// Already rolled, so that the player sees what is for sale.
    std::optional<EquipItem> equipItem;
    int count = 0;
    /// The price.
    int hunshi = 0;

    bool operator==(const ShopItem&) const = default;
};

/// One row of the table of fixed offers, which the shop does not use.
struct ShopItemData {
    int itemId = 0;
    int equipId = 0;
    int jinqian = 0;
    int hunshi = 0;
};

}  // namespace kelvarin
