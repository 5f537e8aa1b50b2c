/*
 * Sums a list of passives into one `RoleBaseAttr`, and works out which part of a fixed passive's
 * span belongs to an item level. Equipment takes the same path as skills, once the item manager
 * has given its effective passives. Most kinds handled here add up, but the percent raises of the
 * three attributes and 射程增加 overwrite.
 */
#include "data/skills/PassiveManager.h"

#include "data/items/ItemManager.h"

namespace kelvarin {

using enum PassiveType;

// Compares by the order of declaration in `PassiveType`, so a kind declared inside either range
// becomes a base kind and `SkillPassives` drops it.
bool PassiveManager::IsBasePassiveType(PassiveType t) const {
    return (t >= 增加力量 && t <= 增加防御力百分比) || (t >= 提高力量属性百分比 && t <= 提高体魄属性百分比);
}

RoleBaseAttr PassiveManager::PassivesToRoleBaseAttr(std::span<const Passive> passives, bool isArcher) const {
    RoleBaseAttr sum;
    for (const Passive& passive : passives) {
        const float hundredths = ToFloat(passive.value) / 100;
        switch (passive.passiveType) {
            case 增加力量: Increase(sum.liliang, passive.value); break;
            case 增加敏捷: Increase(sum.minjie, passive.value); break;
            case 增加智力: Increase(sum.zhili, passive.value); break;
            case 增加血量: Increase(sum.hp, passive.value); break;
            case 增加攻击力: Increase(sum.atk, passive.value); break;
            case 增加防御力: Increase(sum.def, passive.value); break;
            case 增加攻击力百分比: Increase(sum.atkPer, passive.value); break;
            case 增加防御力百分比: Increase(sum.defPer, passive.value); break;
            case 增加移动速度: sum.speed += hundredths; break;
            case 增加攻击速度: sum.atkSpeed += hundredths; break;
            case 增加攻击范围: sum.atkRange += hundredths; break;
            // Within one list, these replace what came before.
            case 提高力量属性百分比: sum.liliangAddition = hundredths; break;
            case 提高敏捷属性百分比: sum.minjieAddition = hundredths; break;
            case 提高体魄属性百分比: sum.zhiliAddition = hundredths; break;
            // For an archer this also replaces what 增加攻击范围 added earlier in the list, so order
            // matters.
            case 射程增加: sum.atkRange = isArcher ? hundredths : sum.atkRange; break;
            default: break;
        }
    }
    return sum;
}

RoleBaseAttr PassiveManager::EquipPassivesToRoleBaseAttr(const EquipItem& equipItem) const {
    // With `false`, 射程增加 on equipment changes nothing here.
    return PassivesToRoleBaseAttr(Items().EffectivePassives(equipItem), false);
}

IntRange PassiveManager::GetFixPassiveRange(const EquipFixPassive& fixPassive, int itemLevel) const {
    const float min = ToFloat(fixPassive.minValue);
    const float span = ToFloat(fixPassive.maxValue) - min;
    // Neighbouring levels share a boundary: with 10 to 40, level 2 gives 20 to 25 and level 3
    // starts at 25. The clamp holds high levels at the maximum, and no bound falls below 1.
    const auto boundary = [&](int sixths) { return std::max(1, ToInt(min + span * Clamp01(ToFloat(sixths) / 6))); };
    return {boundary(itemLevel), boundary(itemLevel + 1)};
}

}  // namespace kelvarin
