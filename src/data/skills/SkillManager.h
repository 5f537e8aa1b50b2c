#pragma once

#include <span>

#include "data/Table.h"
#include "data/roles/Role.h"
#include "data/roles/RoleAttr.h"
#include "data/skills/SkillData.h"
#include "engine/assets/Resources.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// The table of skills, and the passives that skills give. Casting one is the battle's business.
class SkillManager : public Singleton<SkillManager> {
public:
    void Init() { LoadSkillCsv(); }
    void LoadSkillCsv();

    const Table<AnySkillData>& SkillDatas() const { return _skillDatas; }
    /// Skills that units may have, but that the hero never draws, learns or equips.
    const std::vector<int>& IgnoreSkillIds() const { return _ignoreSkillIds; }

    const SkillData& GetSkillData(int skillId) const;
    /// Null for a skill of another kind.
    template <class Kind>
    const Kind* As(int skillId) const {
        return std::get_if<Kind>(&_skillDatas[skillId]);
    }

    SkillType GetSkillType(int skillId) const { return GetSkillData(skillId).skillType; }
    /// Empty for an unknown id.
    std::string SkillName(int skillId) const;
    const Sprite& GetSkillSprite(int skillId) const;
    /// False for an unknown id.
    bool IsPassiveSkill(int skillId) const { return _skillDatas.Contains(skillId) && As<PassiveSkillData>(skillId); }
    bool IsActiveSkill(int skillId) const { return !IsUnAbleReleaseSKill(skillId); }
    bool IsUnAbleReleaseSKill(int skillId) const { return As<PassiveSkillData>(skillId) || As<HaloSkillData>(skillId); }
    /// 0 for a skill that is never cast.
    float GetCd(int skillId) const;

    /// Any skill that is neither ignored nor in this list; 0 when none is left.
    int GetRandomSkillId(std::span<const int> ignoreSkillIds = {}) const;
    int GetRandomActiveSkillId() const { return 0; }

    // Each of these three appends some of a passive skill's passives, and nothing for a skill of another kind.

    /// Those that have a part in a fight.
    void SkillPassives(std::vector<Passive>& allPassives, int skillId) const;
    void TriggerSkillPassives(std::vector<Passive>& allPassives, int skillId) const;
    void SkillAddBuffPassive(std::vector<Passive>& allPassives, int skillId) const;

    /// What a role's passive skills add to its attributes.
    RoleBaseAttr SkillAttr(const Role& role) const;
    RoleBaseAttr SkillAttr(int roleId) const;

private:
    std::span<const Passive> PassivesOf(int skillId) const;
    void AppendOfType(std::vector<Passive>& allPassives, int skillId, PassiveType type) const;
    RoleBaseAttr SumAttr(std::span<const int> skillIds, int roleId) const;

    Table<AnySkillData> _skillDatas{"Skill"};
    std::vector<int> _ignoreSkillIds;
    SpriteAtlas _skillIconAtlas{"Textures/SkillIcon"};
};

inline SkillManager& Skills() {
    return SkillManager::Instance();
}

}  // namespace kelvarin
