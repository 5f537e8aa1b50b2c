/*
 * Answers questions about the loaded skills: their common data, icon and cooldown, a random pick,
 * and the passives they give. Everything about passives goes through `PassivesOf`, which is empty
 * for other kinds of skill. Fighting code gets passives appended to its own list, while `SumAttr`
 * turns them into attributes for a role.
 */
#include "data/skills/SkillManager.h"

#include "data/roles/RoleManager.h"
#include "data/skills/PassiveManager.h"
#include "engine/core/Lists.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

const SkillData& SkillManager::GetSkillData(int skillId) const {
    // The stated return type matters: without it the lambda would return a copy cut down to
    // `SkillData`. The reference points into the table, so it must not outlive a reload.
    return std::visit([](const SkillData& data) -> const SkillData& { return data; }, _skillDatas[skillId]);
}

std::string SkillManager::SkillName(int skillId) const {
    return _skillDatas.Contains(skillId) ? GetSkillData(skillId).skillName : "";
}

const Sprite& SkillManager::GetSkillSprite(int skillId) const {
    return _skillIconAtlas.GetSprite(GetSkillData(skillId).spritePath);
}

float SkillManager::GetCd(int skillId) const {
    const auto cooldown = [](const auto& data) {
        // Kinds without a `cd` fall through to 0. Both returns must have the same type, so `cd`
        // has to stay a float.
        if constexpr (requires { data.cd; }) return data.cd;
        return 0.0f;
    };
    return std::visit(cooldown, _skillDatas[skillId]);
}

int SkillManager::GetRandomSkillId(std::span<const int> ignoreSkillIds) const {
    const std::vector<int> skillIds = Filtered(_skillDatas.Keys(), [&](int skillId) {
        return !Contains(ignoreSkillIds, skillId) && !Contains(_ignoreSkillIds, skillId);
    });
    // No skill left gives 0, so callers must check before they look the id up.
    return skillIds.empty() ? 0 : GameUtils::Pick(skillIds);
}

void SkillManager::SkillPassives(std::vector<Passive>& allPassives, int skillId) const {
    // Base kinds stay out, as they work through attributes and not in the fight.
    for (const Passive& passive : PassivesOf(skillId))
        if (!Passives().IsBasePassiveType(passive.passiveType)) allPassives.push_back(passive);
}

void SkillManager::TriggerSkillPassives(std::vector<Passive>& allPassives, int skillId) const {
    AppendOfType(allPassives, skillId, PassiveType::触发技能);
}

void SkillManager::SkillAddBuffPassive(std::vector<Passive>& allPassives, int skillId) const {
    AppendOfType(allPassives, skillId, PassiveType::附加BUFF);
}

RoleBaseAttr SkillManager::SkillAttr(const Role& role) const {
    return SumAttr(Roles().GetAllSkills(role), role.roleId);
}

RoleBaseAttr SkillManager::SkillAttr(int roleId) const {
    return SumAttr(Roles().roleDatas[roleId].skills, roleId);
}

std::span<const Passive> SkillManager::PassivesOf(int skillId) const {
    // The span views the vector inside the table and owns nothing.
    if (const auto* skill = As<PassiveSkillData>(skillId)) return skill->passives;
    return {};
}

void SkillManager::AppendOfType(std::vector<Passive>& allPassives, int skillId, PassiveType type) const {
    for (const Passive& passive : PassivesOf(skillId))
        if (passive.passiveType == type) allPassives.push_back(passive);
}

RoleBaseAttr SkillManager::SumAttr(std::span<const int> skillIds, int roleId) const {
    const bool isArcher = Roles().IsArcher(roleId);
    RoleBaseAttr sum;
    // `IsPassiveSkill` also screens out unknown ids before `PassivesOf` looks them up. Each skill
    // is summed by itself, so the kinds that overwrite do so only within one skill.
    for (const int skillId : skillIds)
        if (IsPassiveSkill(skillId)) sum += Passives().PassivesToRoleBaseAttr(PassivesOf(skillId), isArcher);
    return sum;
}

}  // namespace kelvarin
