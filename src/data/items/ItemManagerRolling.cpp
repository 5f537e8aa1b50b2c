/*
 * Rolls the random content of new equipment and gems. `CreateEquipItem` builds a piece from fixed
 * passives, random passives, a possible BUFF and empty sockets; the piece has no id of its own
 * until `AddEquipItem` stores it. For a random passive, a pool decides the type, `rolls` gives the
 * range for its quality, and `CreateEquipPassiveRange` scales that range by grade and item type
 * before a value is drawn. Gems take the same path for their values but have a pool of their own.
 */
#include "data/items/ItemManager.h"
#include "data/skills/BuffManager.h"
#include "data/skills/PassiveManager.h"
#include "engine/core/Lists.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

using enum PassiveType;
using Pool = std::vector<PassiveType>;

// What a random passive is drawn from. Every piece can also roll the three attributes.
const Pool attributePool{增加力量, 增加敏捷, 增加智力};
const Pool weaponPool{增加攻击力,       暴击,         二倍暴击,     三倍暴击, 四倍暴击,
                      增加攻击力百分比, 增加攻击速度, 增加攻击范围, 吸血,     命中};
const Pool armourPool{增加血量,         增加防御力,       增加防御力百分比, 受到穿刺伤害降低, 受到魔法伤害降低,
                      受到普通伤害降低, 受到神圣伤害降低, 受到混乱伤害降低, 伤害反弹,         穿刺伤害反弹,
                      魔法伤害反弹,     普通伤害反弹,     神圣伤害反弹,     混乱伤害反弹,     暴击防御};
const Pool shoePool{增加移动速度, 闪避};
const Pool accessoryPool{增加血量, 增加攻击力, 增加攻击力百分比, 增加攻击速度,
                         暴击,     命中,       增加防御力,       增加防御力百分比};
const Pool gemPool{增加血量,         增加移动速度, 增加攻击速度, 增加攻击范围, 增加攻击力百分比,
                   增加防御力百分比, 暴击防御,     命中,         暴击,         二倍暴击,
                   三倍暴击,         四倍暴击,     吸血,         溅射攻击};
/// Weapons, accessories and gems share these.
const Pool damagePool{对人类伤害提升,   对哥布林伤害提升, 对神族伤害提升, 对妖精伤害提升,   对野兽伤害提升,
                      对机械伤害提升,   对魔族伤害提升,   对异类伤害提升, 攻击附加力量加成, 攻击附加敏捷加成,
                      攻击附加智力加成, 对无甲伤害提升,   对轻甲伤害提升, 对重甲伤害提升,   对神圣护甲伤害提升};

// Duplicates are kept, so a type that stands in two of the joined pools is in the result twice.
Pool Joined(std::initializer_list<Pool> pools) {
    Pool all;
    for (const Pool& pool : pools) all.insert(all.end(), pool.begin(), pool.end());
    return all;
}

/// What a random passive can roll at each quality, before the piece's grade and type have their say.
const struct {
    // The first entry that lists a type decides its range. A type that no entry lists gets 1 to 1
    // from `BaseRange`, so a type added to a pool needs a place here to grow with quality.
    Pool types;
    ByLevel<IntRange> ranges;
} rolls[] = {
    {attributePool, {{{1, 3}, {2, 3}, {3, 4}, {3, 5}, {4, 5}, {5, 6}}}},
    {{增加血量, 增加魔法}, {{{100, 200}, {150, 250}, {200, 300}, {250, 350}, {300, 400}, {400, 500}}}},
    {{增加攻击力}, {{{7, 25}, {15, 40}, {30, 50}, {40, 60}, {50, 70}, {70, 90}}}},
    {{增加防御力}, {{{1, 5}, {2, 8}, {5, 12}, {8, 16}, {10, 20}, {20, 30}}}},
    {{增加移动速度, 增加攻击速度, 增加攻击范围, 增加攻击力百分比, 增加防御力百分比, 闪避, 命中},
     {{{1, 3}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {7, 10}}}},
    {{暴击, 攻击附加力量加成, 攻击附加敏捷加成, 攻击附加智力加成},
     {{{5, 8}, {7, 10}, {10, 15}, {12, 18}, {18, 20}, {20, 30}}}},
    {{二倍暴击}, {{{2, 5}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {8, 10}}}},
    {{三倍暴击, 每秒恢复生命值百分比}, {{{1, 1}, {1, 1}, {1, 1}, {2, 2}, {2, 2}, {3, 3}}}},
    {{四倍暴击}, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 2}, {2, 3}}}},
    {{吸血}, {{{5, 10}, {7, 15}, {12, 17}, {15, 20}, {18, 22}, {22, 25}}}},
    {{分裂箭}, {{{1, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}}},
    {{溅射攻击}, {{{10, 15}, {15, 20}, {20, 25}, {25, 30}, {30, 35}, {35, 40}}}},
    {{对人类伤害提升, 对哥布林伤害提升, 对神族伤害提升, 对妖精伤害提升, 对野兽伤害提升, 对机械伤害提升, 对魔族伤害提升,
      对异类伤害提升, 对无甲伤害提升, 对轻甲伤害提升, 对重甲伤害提升, 对神圣护甲伤害提升, 每秒恢复生命值},
     {{{2, 5}, {4, 8}, {6, 10}, {8, 12}, {10, 15}, {15, 20}}}},
    {{受到穿刺伤害降低, 受到魔法伤害降低, 受到普通伤害降低, 受到神圣伤害降低, 受到混乱伤害降低},
     {{{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 8}, {8, 10}}}},
    {{伤害反弹, 穿刺伤害反弹, 魔法伤害反弹, 普通伤害反弹, 神圣伤害反弹, 混乱伤害反弹},
     {{{4, 5}, {5, 6}, {6, 8}, {8, 10}, {10, 13}, {12, 15}}}},
    {{攻击附加真实伤害}, {{{3, 5}, {4, 6}, {5, 8}, {6, 10}, {10, 15}, {15, 20}}}},
    {{暴击防御}, {{{3, 5}, {5, 8}, {7, 10}, {9, 13}, {12, 15}, {16, 18}}}},
};

IntRange BaseRange(PassiveType type, ItemLevel itemLevel) {
    constexpr IntRange one{1, 1};
    for (const auto& roll : rolls)
        if (Contains(roll.types, type)) return AtLevel(roll.ranges, itemLevel, one);
    return one;
}

// The number rolled for such a passive becomes the count of shots, not a strength; the damage
// share comes from `Param`.
BallisticData Volley(int count, int throwId) {
    return {.rate = 100, .count = count, .damagePre = Param::fenlie, .throwId = throwId};
}

}  // namespace

EquipItem ItemManager::CreateEquipItem(int itemId, ItemLevel itemLevel) const {
    const ItemData& item = itemDatas[itemId];
    EquipItem piece{.itemId = itemId, .itemLevel = itemLevel};
    // The fixed passives come first because the loop below looks through them for 分裂箭.
    for (const EquipFixPassive& fixPassive : item.fixPassives)
        piece.fixedPassives.push_back(CreateEquipFixPassive(fixPassive, itemLevel));

    // The loop runs until enough passives are in place, so a rejected draw is repeated and does
    // not cost the piece a passive.
    for (const int count = RandomPassiveTypeCount(itemLevel); std::ssize(piece.passives) < count;) {
        const PassiveType type = GetRandomPassiveType(item.itemType, item.isActor);
        // A piece gets no random 分裂箭 when it already has one, fixed or rolled. Other types may
        // come up more than once.
        if (type == 分裂箭 && (HasActorPassiveType(piece.fixedPassives) || HasActorPassiveType(piece.passives)))
            continue;
        piece.passives.push_back(CreateEquipPassive(item.itemType, type, RoleLevel{item.itemValue}, itemLevel));
    }

    // This comes on top of the counted passives, so a weapon can end up with one more than
    // `RandomPassiveTypeCount` gave.
    if (item.itemType == ItemType::武器 && GameUtils::IsInRate(ItemLevelToBuff(itemLevel)))
        piece.passives.push_back(
            {.passiveType = 附加BUFF, .rate = GameUtils::Range(10, 20), .buffDatas = {Buffs().CreateRandomDeBuff()}});

    // The new sockets are default ones, with no gem set.
    piece.slotDatas.resize(static_cast<size_t>(CreateSlotCount(itemLevel)));
    return piece;
}

Passive ItemManager::CreateEquipFixPassive(const EquipFixPassive& fixPassive, ItemLevel itemLevel) const {
    const IntRange range = Passives().GetFixPassiveRange(fixPassive, static_cast<int>(itemLevel));
    const auto& [type, min, max, throwId, skillId] = fixPassive;
    switch (type) {
        case 分裂箭:
        case 分裂攻击:
            // The drawn number is the count of shots, and the value stays at 10 whatever the
            // quality.
            return {.passiveType = type, .value = 10, .skillId = skillId, .ballistic = Volley(range.Draw(), throwId)};
        // For the next three the two numbers are no span, and nothing is drawn.
        case 自动攻击:
        case 自动治疗:
            // With the numbers 3 and 2, the value is 3 and the volley has 2 shots.
            // `CreateQianghuaPassive` later treats the value of 自动攻击 as an interval, which shrinks
            // with the level.
            return {.passiveType = type, .value = min, .skillId = skillId, .ballistic = Volley(max, throwId)};
        // Here the second number is the skill's id and the first is the value.
        case 升级技能: return {.passiveType = type, .value = min, .skillId = max};
        default: return {.passiveType = type, .value = range.Draw()};
    }
}

int ItemManager::RandomPassiveTypeCount(ItemLevel itemLevel) const {
    const int certain = AtLevel<int>({0, 0, 1, 1, 2, 3}, itemLevel);
    // A successful roll adds 1 to the certain count: the fifth quality has 2, and a 40 percent
    // chance of a third.
    return certain + GameUtils::IsInRate(AtLevel<int>({0, 10, 20, 50, 40, 0}, itemLevel));
}

std::string_view ItemManager::RandomPassiveTypeRange(ItemLevel itemLevel) const {
    // These texts repeat by hand the odds in `RandomPassiveTypeCount`, so the two have to be
    // changed together.
    return AtLevel(Names("0(100%)", "1(10%) 0(90%)", "2(20%) 1(80%)", "2(50%) 1(50%)", "3(40%) 2(60%)", "3(100%)"),
                   itemLevel);
}

std::vector<PassiveType> ItemManager::GetRandomPassiveTypes(ItemType itemType, bool isActor) const {
    switch (itemType) {
        case ItemType::武器:
            // `isActor` decides which of the two can be rolled, 分裂箭 or 溅射攻击; the other is not in
            // the pool.
            return Joined({attributePool, weaponPool, damagePool, {攻击附加真实伤害, isActor ? 分裂箭 : 溅射攻击}});
        case ItemType::防具: return Joined({attributePool, armourPool});
        case ItemType::鞋子: return Joined({attributePool, shoePool});
        case ItemType::饰品: return Joined({attributePool, accessoryPool, damagePool, {暴击防御, 攻击附加真实伤害}});
        // Item types without a case of their own can roll the three attributes and nothing else.
        default: return attributePool;
    }
}

PassiveType ItemManager::GetRandomPassiveType(ItemType itemType, bool isActor) const {
    return GameUtils::Pick(GetRandomPassiveTypes(itemType, isActor));
}

std::vector<PassiveType> ItemManager::GetRandomPassiveTypes() const {
    // The pool for a gem whose type is not fixed. 分裂箭 is not in it, so such a gem cannot bring a
    // volley.
    return Joined({attributePool, gemPool, damagePool, {每秒恢复生命值, 攻击附加真实伤害}});
}

PassiveType ItemManager::GetRandomPassiveType() const {
    return GameUtils::Pick(GetRandomPassiveTypes());
}

bool ItemManager::HasActorPassiveType(std::span<const Passive> passives) const {
    // The test is for 分裂箭 alone; other passives with a volley, such as 分裂攻击, do not count.
    return FindBy(passives, &Passive::passiveType, 分裂箭) != nullptr;
}

Passive ItemManager::CreateEquipPassive(ItemType itemType, PassiveType passiveType, RoleLevel roleLevel,
                                        ItemLevel itemLevel) const {
    const int value = CreateEquipPassiveRange(itemType, passiveType, roleLevel, itemLevel).Draw();
    // For 分裂箭 the drawn number goes into the volley as its count, and `value` keeps its default.
    if (passiveType == 分裂箭) return {.passiveType = passiveType, .ballistic = Volley(value, 0)};
    return {.passiveType = passiveType, .value = value};
}

IntRange ItemManager::CreateEquipPassiveRange(ItemType itemType, PassiveType passiveType, RoleLevel roleLevel,
                                              ItemLevel itemLevel) const {
    const float byGrade = 1 + 0.1f * ToFloat(static_cast<int>(roleLevel));
    const float byType = itemType == ItemType::饰品 ? 0.3f : itemType == ItemType::宝石 ? 0.5f : 1;
    // The fraction is cut off after the grade factor and before the type factor. A bound of 15 at
    // grade 5 gives 22.5, cut to 22, and a gem's half of that is 11. The floor of 1 keeps small
    // bounds from vanishing under the factors for accessories and gems.
    const auto scaled = [&](int bound) { return std::max(1, ToInt(std::trunc(byGrade * ToFloat(bound)) * byType)); };
    const IntRange base = BaseRange(passiveType, itemLevel);
    return {scaled(base.min), scaled(base.max)};
}

int ItemManager::CreateSlotCount(ItemLevel itemLevel) const {
    return AtLevel<IntRange>({{{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 5}}}, itemLevel).Draw();
}

ItemLevel ItemManager::RoleLevelToItemLevel(RoleLevel roleLevel) const {
    // Grade 3 gives quality 2 here and quality 3 in `RoleLeveToNextItemLevel`. High grades stop at
    // 传说 in both.
    return std::min(ItemLevel{static_cast<int>(roleLevel) - 1}, ItemLevel::传说);
}

ItemLevel ItemManager::RoleLeveToNextItemLevel(RoleLevel roleLevel) const {
    return std::min(static_cast<ItemLevel>(roleLevel), ItemLevel::传说);
}

}  // namespace kelvarin
