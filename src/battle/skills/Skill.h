#pragma once

#include <functional>
#include <memory>

#include "data/skills/SkillData.h"
#include "engine/core/Object.h"

namespace kelvarin {

class BattleRole;
class Node;

/// A skill as a unit casts it in a fight. Each kind reads its row of the table whenever it is cast.
class Skill {
public:
    explicit Skill(int id) : skillId(id) {}
    virtual ~Skill() = default;

    int skillId = 0;
    /// Seconds until it may be chosen again.
    float currentCd = 0;

    /// `targetRole` may be null; `dieTouch` is set for the skill that a unit casts as it falls.
    virtual void Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) = 0;
    virtual bool IsAbleRealeaseSkill(const BattleRole* targetRole) const = 0;
};

/// The cast that the battle has chosen for a unit.
struct SkillCommand {
    Skill* skill = nullptr;
    Ref<BattleRole> battleRole;
    Ref<BattleRole> targetRole;
};

/// Hurts the target, or the enemies around the caster, when its effect lands.
class DamageSkill final : public Skill {
public:
    using Skill::Skill;
    void Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) override;
    bool IsAbleRealeaseSkill(const BattleRole* targetRole) const override;
};

/// Heals the target, or the caster and the allies around it.
class RecoverSkill final : public Skill {
public:
    using Skill::Skill;
    void Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) override;
    bool IsAbleRealeaseSkill(const BattleRole* targetRole) const override;
};

/// Raises some of a side's fallen, heroes first.
class RebornSkill final : public Skill {
public:
    using Skill::Skill;
    void Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) override;
    bool IsAbleRealeaseSkill(const BattleRole*) const override { return true; }
};

/// Calls the units of its row to the caster's side.
class CallSkill final : public Skill {
public:
    using Skill::Skill;
    void Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) override;
    bool IsAbleRealeaseSkill(const BattleRole*) const override { return true; }
};

/// Lays its buffs on the target, on the caster alone, or on a side around the caster.
class BuffSkill final : public Skill {
public:
    using Skill::Skill;
    void Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) override;
    bool IsAbleRealeaseSkill(const BattleRole* targetRole) const override;
};

/// Hides the caster in an enemy nearby, which becomes a zombie.
class ParasitismSkill final : public Skill {
public:
    using Skill::Skill;
    void Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) override;
    bool IsAbleRealeaseSkill(const BattleRole*) const override { return true; }
};

/// The runtime skill of a castable kind; null for passive and halo skills.
std::unique_ptr<Skill> CreateAbleReleaseSkill(int skillId);
// One builder for each castable kind, fresh and ready at once.
std::unique_ptr<Skill> CreateDamageSkill(int skillId);
std::unique_ptr<Skill> CreateRecoverSkill(int skillId);
std::unique_ptr<Skill> CreateRebornSkill(int skillId);
std::unique_ptr<Skill> CreateCallSkill(int skillId);
std::unique_ptr<Skill> CreateBuffSkill(int skillId);
std::unique_ptr<Skill> CreateParasitism(int skillId);
void RealeaseSkill(Skill& skill, BattleRole& role, BattleRole* targetRole, bool dieTouch);
/// Casts a skill that no unit holds, such as one that a projectile carries.
void RealeaseSkill(int skillId, BattleRole& role, BattleRole* targetRole, bool dieTouch);

/// The point of a unit at which an effect sits.
Node& GetRoleTranform(const BattleRole& role, int skillPosition);

}  // namespace kelvarin
