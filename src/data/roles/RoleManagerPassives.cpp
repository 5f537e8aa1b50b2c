/*
 * Gathers what a unit's skills and equipment do for it in a fight. GetAllSkills settles the list
 * of skills, and such a list is what the methods that collect passives expect. Most kinds are
 * folded by MargePassive into one entry each, while 触发技能 and 附加BUFF stay out of that map and are
 * returned as plain lists. The overloads for a bare id wrap it in a new Role and use the skills of
 * its row.
 */
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "engine/core/Lists.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

using enum PassiveType;

std::vector<int> RoleManager::GetAllSkills(const Role& role) const {
    // A copy that the steps below may change. The hero's skills come from the player's state,
    // those of anyone else from the table.
    std::vector<int> skills = role.IsPlayer() ? Game().player->skills : roleDatas[role.roleId].skills;
    for (const int skillId : RoleEquipWithSkill(role)) AddOnce(skills, skillId);
    // Upgrades follow the grants, so that one piece can upgrade a skill that another has just
    // granted.
    RoleLevelUpEquipWithSKill(skills, role);
    return skills;
}

std::vector<int> RoleManager::RoleEquipWithSkill(const Role& role) const {
    std::vector<int> skillIds;
    for (const int equipId : role.WornEquipIds()) Items().EquipSkillId(equipId, skillIds);
    return skillIds;
}

void RoleManager::RoleLevelUpEquipWithSKill(std::vector<int>& skills, const Role& role) const {
    for (const int equipId : role.WornEquipIds()) ReplaceSkill(skills, equipId);
}

void RoleManager::ReplaceSkill(std::vector<int>& skills, int equipId) const {
    const EquipItem* piece = Items().GetEquipItem(equipId);
    if (!piece) return;
    // The upgrade applies only if the old skill is there, and the new one goes to the end: with
    // value 5 and skillId 6, the list 3, 5, 8 becomes 3, 8, 6. A later passive can then upgrade
    // the 6 in turn.
    for (const Passive& passive : piece->fixedPassives)
        if (passive.passiveType == 升级技能 && RemoveFirst(skills, passive.value)) skills.push_back(passive.skillId);
}

BattlePassives RoleManager::GetBattlePassives(const Role& role, std::span<const int> skillIds) const {
    std::vector<Passive> gathered;
    // Equipment goes before skills, and the order matters: where MargePassive keeps the first of a
    // kind the equipment wins, and where it keeps the last the skill does.
    for (const int equipId : role.WornEquipIds()) Items().EquipPassives(gathered, equipId);
    for (const int skillId : skillIds) Skills().SkillPassives(gathered, skillId);

    BattlePassives merged;
    for (const Passive& passive : gathered)
        if (passive.passiveType != 触发技能 && passive.passiveType != 附加BUFF) MargePassive(merged, passive);
    return merged;
}

BattlePassives RoleManager::GetBattlePassives(int roleId, int hit) const {
    BattlePassives passives = GetBattlePassives(Role{roleId}, roleDatas[roleId].skills);
    // Adds to any 命中 that the unit's skills already give: 10 and a hit of 5 make 15. With 0 or
    // less no entry is made.
    if (hit > 0) MargePassive(passives, {.passiveType = 命中, .value = hit});
    return passives;
}

void RoleManager::MargePassive(BattlePassives& passives, const Passive& passive) const {
    // The first passive of a kind is stored whole; the rules below apply from the second on.
    auto [place, isFirst] = passives.try_emplace(passive.passiveType, passive);
    if (isFirst) return;

    // The map's iterator gives only const access to the mapped value, so writing goes through
    // value().
    Passive& entry = place.value();
    switch (passive.passiveType) {
        // The first stays.
        case 分裂箭:
        case 携带丧尸病毒:
        case 丧尸病免疫:
        case 阵亡后释放技能:
        case 分裂攻击:
        case 自动攻击:
        case 自动治疗: break;
        case 生命值低于指定值增加攻击力百分比:
        case 生命值低于指定值增加防御力百分比:
        case 生命值低于指定值增加暴击:
        case 生命值低于指定值增加二倍暴击:
        case 生命值低于指定值增加三倍暴击:
        case 生命值低于指定值增加四倍暴击:
            // The stronger passive is taken whole, so that its other fields stay with its value.
            // On a tie the earlier one remains.
            if (passive.value > entry.value) entry = passive;
            break;
        case 附加攻击力差的真实伤害:
        case 随机人类单位出战:
        case 风之领域: entry.value = std::max(entry.value, passive.value); break;
        // Here the lower share wins: 80 and 50 leave 50.
        case 战斗开始时生命值百分比: entry.value = std::min(entry.value, passive.value); break;
        // The buffs of all are collected, while the other fields stay those of the first.
        case 阵亡单位自身增加Buff: std::ranges::copy(passive.buffDatas, std::back_inserter(entry.buffDatas)); break;
        // The last one wins.
        case 释放弹道: entry = passive; break;
        // A kind without a case of its own adds up, and so will a new one until it gets a case.
        default: Increase(entry.value, passive.value);
    }
}

int RoleManager::GetPassiveTypeValue(const Role& role, PassiveType type) const {
    // The skills and the whole merge are worked out again at each call.
    return ValueOr(GetBattlePassives(role, GetAllSkills(role)), type).value;
}

std::vector<Passive> RoleManager::GetTriggerSkillPassives(const Role&, std::span<const int> skillIds) const {
    std::vector<Passive> passives;
    for (const int skillId : skillIds) Skills().TriggerSkillPassives(passives, skillId);
    return passives;
}

std::vector<Passive> RoleManager::GetTriggerSkillPassives(int roleId) const {
    return GetTriggerSkillPassives(Role{roleId}, roleDatas[roleId].skills);
}

std::vector<Passive> RoleManager::GetAddBuffPassive(const Role& role, std::span<const int> skillIds) const {
    std::vector<Passive> passives;
    for (const int equipId : role.WornEquipIds()) Items().EquipBuffPassives(passives, equipId);
    for (const int skillId : skillIds) Skills().SkillAddBuffPassive(passives, skillId);
    return passives;
}

std::vector<Passive> RoleManager::GetAddBuffPassive(int roleId) const {
    return GetAddBuffPassive(Role{roleId}, roleDatas[roleId].skills);
}

int RoleManager::BattleRoleId(const Role& role) const {
    // The passive's value is the chance that is rolled. On a miss the unit keeps its own shape.
    if (!GameUtils::IsInRate(GetPassiveTypeValue(role, 随机人类单位出战))) return role.roleId;
    // The draw covers each human row of the table, which can include the unit's own.
    return GameUtils::Pick(roleDatas.KeysWhere([](const RoleData& row) { return row.raceType == RaceType::人类; }));
}

}  // namespace kelvarin
