/*
 * Describes each record of a save as a Visit function that calls field(name, member, rule) for its
 * members in turn. What happens to a member is up to the visitor: RecordWriter writes it, Checker
 * tests it. Visit does not descend by itself; a visitor that meets a record calls Visit again for
 * that type. The rules are constants, but those with isKnown ask the game's tables at the time of
 * the check, so their answer depends on what the tables hold then.
 */
#pragma once

#include <concepts>

#include "data/cities/CityManager.h"
#include "data/items/DuanzaoManager.h"
#include "data/items/ItemManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/roles/ExperienceManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "data/skills/ThrowManager.h"
#include "framework/Param.h"
#include "save/Rule.h"
#include "save/Save.h"

/// The format of a save. Each record lists its fields once, in the order of their JSON members and with what they may
/// hold; writing, reading and checking all walk these lists. The names and their order are shared with the server and
/// with every save that players have.
///
/// The limits keep a save from hanging or crashing the game. They are no place for game design: whatever an earlier
/// version could reach has to load.

namespace kelvarin::SaveFields {

// Still sets bounds: a number has to be finite and within the range of a float, and a list or map
// may have at most 1000 entries. Bools, enums, strings and single records take it as a filler,
// since Checker does not apply it to them.
inline constexpr Rule anything;
// Only the minimum is given here and in the next rule; the maximum stays that of a float.
inline constexpr Rule natural{0};
inline constexpr Rule positive{1};
// Both ends belong to the range, here and in the other rules.
inline constexpr Rule percent{0, 100};
inline constexpr Rule amount{0, resourceMax};
inline constexpr Rule coordinate{-1000, 1000};
// The highest level comes from a table and cannot be a constant max, so isKnown sets the upper
// bound.
inline constexpr Rule level{.min = 1, .isKnown = [](int lv) { return lv <= Experience().MaxLevel(); }};
// Caps a list at 100 entries instead of 1000 and leaves the entries to their own fields' rules.
inline constexpr Rule lines = anything.AtMost(100);

// The id rules set no minimum, as the table decides: 0 or a negative id fails unless the table has
// it. Where a field may name nothing, OrNone is added at the field.
inline constexpr Rule item{.isKnown = [](int id) { return Items().HasItem(id); }};
inline constexpr Rule role{.isKnown = [](int id) { return Roles().roleDatas.Contains(id); }};
inline constexpr Rule skill{.isKnown = [](int id) { return Skills().SkillDatas().Contains(id); }};
inline constexpr Rule projectile{.isKnown = [](int id) { return Throws().throwDatas.Contains(id); }};
inline constexpr Rule city{.isKnown = [](int id) { return Cities().cityDatas.Contains(id); }};
inline constexpr Rule building{.isKnown = [](int id) { return Cities().buildItemDatas.Contains(id); }};
inline constexpr Rule tansuo{.isKnown = [](int id) { return Cities().tansuoDatas.Contains(id); }};
inline constexpr Rule challenge{.isKnown = [](int id) { return Cities().challengeDatas.Contains(id); }};
inline constexpr Rule achievement{.isKnown = [](int id) { return Achieves().achieveDatas.Contains(id); }};

/// That record, whether it is being read into or written out.
template <class Given, class Record>
concept Is = std::same_as<std::remove_const_t<Given>, Record>;

// Exactly these two types. A bool or an enum is no Number, and neither is a wider type, for which
// Checker has no branch.
template <class T>
concept Number = std::same_as<T, int> || std::same_as<T, float>;

// Recognised by mapped_type, which the standard maps have and vectors lack. A field of such a type
// needs a MapRule, since the visitors read valueName from it.
template <class T>
concept Map = requires {
    typename T::mapped_type;
};

void Visit(auto& field, Is<ResourceSaveData> auto& r) {
    field("jinqian", r.jinqian, amount);
    field("mucai", r.mucai, amount);
    field("liangshi", r.liangshi, amount);
    field("tiekuang", r.tiekuang, amount);
    // Has a ceiling of its own instead of resourceMax.
    field("renkou", r.renkou, Rule{0, Param::maxPopulation});
    field("hunshi", r.hunshi, amount);
}

// Takes the role and the hero derived from it, const or not, so the hero's record starts with the
// same members in the same order as any role's.
template <std::derived_from<RoleSaveData> R>
void Visit(auto& field, R& r) {
    field("roleId", r.roleId, role);
    field("wuqi", r.wuqi, anything);
    field("fangju", r.fangju, anything);
    field("xiezi", r.xiezi, anything);
    field("shipin1", r.shipin1, anything);
    field("shipin2", r.shipin2, anything);
    field("shipin3", r.shipin3, anything);
    field("isDie", r.isDie, anything);
    field("isXiuxi", r.isXiuxi, anything);
    // Has to be decided at compile time: a plain role goes through this template too and must not
    // be asked for the hero's lists.
    if constexpr (Is<R, PlayerSaveData>) {
        // One more than Param::maxSkill is accepted. The list of all learned skills below keeps
        // the general limit of 1000.
        field("skillIds", r.skillIds, skill.Distinct().AtMost(Param::maxSkill + 1));
        field("allSkillIds", r.allSkillIds, skill.Distinct());
    }
}

void Visit(auto& field, Is<PlayerAttr> auto& r) {
    field("liliang", r.liliang, natural);
    field("minjie", r.minjie, natural);
    field("zhili", r.zhili, natural);
    field("point", r.point, natural);
}

void Visit(auto& field, Is<ItemCollection> auto& r) {
    field("itemId", r.itemId, item);
    // Loose on purpose in this list: what the type, equipId and count may be depends on the item,
    // and CheckWhole in SaveCheck.cpp compares them.
    field("itemType", r.itemType, anything);
    field("equipId", r.equipId, natural);
    field("count", r.count, positive);
    field("isLock", r.isLock, anything);
}

void Visit(auto& field, Is<BuffData> auto& r) {
    field("buffType", r.buffType, anything);
    field("value", r.value, anything);
    field("duration", r.duration, natural);
}

void Visit(auto& field, Is<BallisticData> auto& r) {
    field("rate", r.rate, percent);
    field("count", r.count, Rule{0, 1000});
    field("damagePre", r.damagePre, natural);
    // 0 or less passes as no projectile; any other id has to be in the table.
    field("throwId", r.throwId, projectile.OrNone());
}

void Visit(auto& field, Is<Passive> auto& r) {
    field("passiveType", r.passiveType, anything);
    field("rate", r.rate, percent);
    // The number is a skill id for some passives and a plain value for the rest, so the rule is
    // chosen for each record.
    field("value", r.value, r.NamesSkill() ? skill : anything);
    // This reads the passiveType of the record being visited. A visitor that fills the record must
    // already have set it, so passiveType has to stay ahead of this line. For 升级技能 the skill must
    // exist; for other types 0 or less passes as none.
    field("skillId", r.skillId, r.passiveType == PassiveType::升级技能 ? skill : skill.OrNone());
    field("buffDatas", r.buffDatas, lines.MayBeAbsent());
    // Whether it may be missing depends on the passive, which CheckWhole decides.
    field("ballistic", r.ballistic, anything);
}

void Visit(auto& field, Is<SlotData> auto& r) {
    // Not the same as item.OrNone(), which would also let -5 pass: here 0 is the only id outside
    // the table, and the minimum refuses anything below it.
    field("itemId", r.itemId, Rule{.min = 0, .isKnown = [](int id) { return id == 0 || Items().HasItem(id); }});
    field("passive", r.passive, anything);
}

void Visit(auto& field, Is<EquipItem> auto& r) {
    // HasItem comes first, so IsEquip is asked only about items that exist.
    field("itemId", r.itemId, Rule{.isKnown = [](int id) { return Items().HasItem(id) && Items().IsEquip(id); }});
    // 0 passes here, but not for a piece in the save's equipItems: its key is at least 1, and
    // CheckEquipment wants the two to agree.
    field("equipId", r.equipId, natural);
    field("itemLevel", r.itemLevel, anything);
    field("slotDatas", r.slotDatas, anything.AtMost(DuanzaoManager::slotMax));
    field("fixedPassives", r.fixedPassives, lines);
    field("passives", r.passives, lines);
    field("qianghuaLevel", r.qianghuaLevel, Rule{0, DuanzaoManager::qianghuaMax});
}

void Visit(auto& field, Is<ShopItem> auto& r) {
    field("itemId", r.itemId, item);
    // Whether a piece belongs here depends on the item for sale; CheckWhole compares the two.
    field("equipItem", r.equipItem, anything);
    field("count", r.count, positive);
    field("hunshi", r.hunshi, natural);
}

void Visit(auto& field, Is<ShopOnSale> auto& r) {
    field("refreshTime", r.refreshTime, anything);
    // Not marked Distinct, so an item may stand in the list twice.
    field("itemIds", r.itemIds, item);
}

void Visit(auto& field, Is<LixianData> auto& r) {
    field("battleTime", r.battleTime, natural);
    field("experienceTotal", r.experienceTotal, natural);
    field("jinqian", r.jinqian, anything);
    field("liangshi", r.liangshi, anything);
    field("hunshi", r.hunshi, anything);
    field("playerRoleId", r.playerRoleId, role.OrNone());
    field("heroIds", r.heroIds, role);
    field("armyIds", r.armyIds, role);
    // Unlike playerRoleId above, this has no way to say none: the id must be in the table.
    field("tansuoId", r.tansuoId, tansuo);
}

// Members inherited from PlayerState and those that Save adds form one flat JSON record, mixed in
// the order given here. A member left out of this list is neither written nor checked.
void Visit(auto& field, Is<Save> auto& r) {
    field("resourceSaveData", r.resourceSaveData, anything);
    field("playerSaveData", r.playerSaveData, anything);
    field("roleSaveDatas", r.roleSaveDatas, anything);
    // Repeats are allowed here, while the lists of ids marked Distinct below refuse them.
    field("roleIds", r.roleIds, role);
    field("builts", r.builts, building.Distinct());
    field("tansuoeds", r.tansuoeds, tansuo.Distinct());
    field("challengeds", r.challengeds, challenge.Distinct());
    field("jinqianPre", r.jinqianPre, anything);
    field("mucaiPre", r.mucaiPre, anything);
    field("tiekuangPre", r.tiekuangPre, anything);
    field("liangshiPre", r.liangshiPre, anything);
    field("itemCount", r.itemCount, Rule{0, 900});
    field("controls", r.controls, anything);
    field("enteredCity", r.enteredCity, city.Distinct());
    field("items", r.items, anything);
    // The first rule is for the key, and the name is that of the value's JSON member, so changing
    // it changes the format. No rule follows for the value, because a record is checked by its own
    // Visit.
    field("shopOnSales", r.shopOnSales, MapRule{city, "shopOnSale"});
    field("playerLevels", r.playerLevels, MapRule{role, "value", level});
    field("playerExperiences", r.playerExperiences, MapRule{role, "value", natural});
    field("playerAttrs", r.playerAttrs, MapRule{role, "playerAttr"});
    field("armyLevels", r.armyLevels, MapRule{role, "value", level});
    field("armyExperiences", r.armyExperiences, MapRule{role, "value", natural});
    field("armyAttrs", r.armyAttrs, MapRule{role, "playerAttr"});
    // AtMost sits on the key's rule because that is where Checker looks for a map's limit. It
    // doubles the usual 1000.
    field("equipItems", r.equipItems, MapRule{positive.AtMost(2000), "equipItem"});
    field("achieves", r.achieves, MapRule{achievement, "value"});
    // The next id to hand out, so at least 1: a Save still holding its initial 0 does not pass.
    // CheckEquipment also wants it above the id of every stored piece.
    field("equipId", r.equipId, positive);
    // The rule does nothing for a string. CheckWhole looks the name up among the maps.
    field("mapName", r.mapName, anything);
    // 0 stands for no city and negative ids fail. The rule for city is asked directly for the
    // rest.
    field("cityId", r.cityId, Rule{.min = 0, .isKnown = [](int id) { return id == 0 || city.isKnown(id); }});
    field("playerPositionX", r.playerPositionX, coordinate);
    field("playerPositionY", r.playerPositionY, coordinate);
    field("removeAd", r.removeAd, anything);
    field("hunshiGiftCount", r.hunshiGiftCount, natural);
    field("qianghuaGiftCount", r.qianghuaGiftCount, natural);
    field("baoshiGiftCount", r.baoshiGiftCount, natural);
    field("zhengmingGiftCount", r.zhengmingGiftCount, natural);
    field("shopRefreshCount", r.shopRefreshCount, natural);
    field("refreshAdTime", r.refreshAdTime, Rule{0, 99991231});
    field("autoZhaomu", r.autoZhaomu, anything);
    field("autoSell", r.autoSell, anything);
    // autoSellLevels holds pointers to members, and the names count from 1: entry 0 is saved as
    // "autoSellLevel1". Reordering the array would therefore put values under other names. The
    // name is a temporary string, so a visitor must not keep a view of it after the call. The loop
    // below works the same way.
    for (size_t i = 0; i < r.autoSellLevels.size(); ++i)
        field(fmt::format("autoSellLevel{}", i + 1), r.*r.autoSellLevels[i], anything);
    field("autoHechengBaoshi", r.autoHechengBaoshi, anything);
    for (size_t i = 0; i < r.autoSellBaoshiLevels.size(); ++i)
        field(fmt::format("autoSellBaoshiLevel{}", i + 1), r.*r.autoSellBaoshiLevels[i], anything);
    field("battleRewardDialog", r.battleRewardDialog, anything);
    field("showBodyEquip", r.showBodyEquip, anything);
    field("convertCount", r.convertCount, natural);
    field("transferCount", r.transferCount, natural);
    field("qianghuaCount", r.qianghuaCount, natural);
    field("xiangqianCount", r.xiangqianCount, natural);
    field("challengeCount", r.challengeCount, natural);
    field("tansuoCount", r.tansuoCount, natural);
    field("killCount", r.killCount, natural);
    field("playerHour", r.playerHour, natural);
    field("playTime", r.playTime, natural);
    field("leaveTime", r.leaveTime, natural);
    field("shopLevel", r.shopLevel, natural);
    field("shopItemCount", r.shopItemCount, Rule{0, 200});
    field("shopRefreshTime", r.shopRefreshTime, anything);
    // A save without this member still loads, and the field then stays as in a new record.
    field("shopItems", r.shopItems, anything.MayBeAbsent());
    // The ids of pieces that left with a dismissed hero stay in this list.
    field("lockEquipIds", r.lockEquipIds, positive.AtMost(100'000).MayBeAbsent());
    field("lixianData", r.lixianData, anything);
    field("showDamage", r.showDamage, anything);
    field("useQianghua", r.useQianghua, anything);
    field("marketOpen", r.marketOpen, anything);
    // The highest value is one less than the count, since counting starts at 0: four values give 0
    // to 3.
    field("raceType", r.raceType, Rule{0, enumCount<RaceType> - 1});
    field("defType", r.defType, Rule{0, enumCount<DefType> - 1});
    field("defValue", r.defValue, anything);
}

}  // namespace kelvarin::SaveFields
