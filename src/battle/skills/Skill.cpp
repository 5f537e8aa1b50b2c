#include "battle/skills/Skill.h"

#include "battle/Battle.h"
#include "battle/BattleManager.h"
#include "battle/effects/AnimationManager.h"
#include "data/skills/BuffManager.h"
#include "data/skills/SkillManager.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

/// Plays the skill's effect, and runs `action` at its action frame; at once without one. Whatever the action needs of
/// the units, it holds by `Ref`: when the moment comes, a unit that is gone means that nothing happens.
template <class Action>
void ShowEffect(int animationId, Node& parent, Action action) {
    if (animationId <= 0) return action();
    Animations().CreateAnimationPlayer(animationId, parent).Play(std::move(action));
}

/// Where an effect sits: at the unit it concerns, or on the field where a fallen caster stood.
Node& EffectParent(int animationId, const BattleRole& caster, const BattleRole* target, AoeType aoeType,
                   bool dieTouch) {
    if (aoeType == AoeType::自身周围 && dieTouch) {
        Node& effect = *Animations().Effect();
        return effect;
    }
    const auto position = static_cast<int>(Animations().GetAnimationData(animationId).skillPosition);
    return GetRoleTranform(aoeType == AoeType::自身周围 || !target ? caster : *target, position);
}

template <class Action>
void ShowAreaEffect(int animationId, BattleRole& caster, BattleRole* target, AoeType aoeType, bool dieTouch,
                    Action action) {
    if (animationId <= 0) return action();
    Node& parent = EffectParent(animationId, caster, target, aoeType, dieTouch);
    AnimationPlayer& player = Animations().CreateAnimationPlayer(animationId, parent);
    if (&parent == Animations().Effect()) player.GetNode().SetWorldPosition(caster.GetNode().WorldPosition());
    player.Play(std::move(action));
}

/// The living units of a side around the caster, ghosts too.
RoleList AliveAround(const BattleRole& caster, float range, Camp side) {
    return caster.GetBattle().RoleInRangeAll(caster, range, side);
}

bool NeedsTarget(AoeType aoeType, const BattleRole* target) {
    return aoeType == AoeType::目标点 && !target;
}

}  // namespace

// Hurting

bool DamageSkill::IsAbleRealeaseSkill(const BattleRole* targetRole) const {
    return !NeedsTarget(Skills().As<DamageSkillData>(skillId)->aoeType, targetRole);
}

void DamageSkill::Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) {
    const auto& data = *Skills().As<DamageSkillData>(skillId);
    if (NeedsTarget(data.aoeType, targetRole) || (targetRole && targetRole->IsYouhun())) return;

    const int id = skillId;
    ShowAreaEffect(data.animationId, role, targetRole, data.aoeType, dieTouch,
                   [id, caster = Ref(&role), target = Ref(targetRole)] {
                       if (!caster) return;
                       const auto& row = *Skills().As<DamageSkillData>(id);
                       if (row.aoeType == AoeType::目标点) {
                           if (target) BattleManager::SkillDamage(*caster, *target, row);
                           return;
                       }
                       for (BattleRole* near : AliveAround(*caster, row.range, caster->OppositeCamp()))
                           BattleManager::SkillDamage(*caster, *near, row);
                   });
}

// Healing

bool RecoverSkill::IsAbleRealeaseSkill(const BattleRole* targetRole) const {
    return !NeedsTarget(Skills().As<RecoverSkillData>(skillId)->aoeType, targetRole);
}

void RecoverSkill::Action(BattleRole& role, BattleRole* targetRole, bool) {
    const auto& data = *Skills().As<RecoverSkillData>(skillId);
    if (NeedsTarget(data.aoeType, targetRole)) return;

    const int id = skillId;
    ShowAreaEffect(data.animationId, role, targetRole, data.aoeType, false,
                   [id, caster = Ref(&role), target = Ref(targetRole)] {
                       if (!caster) return;
                       const auto& row = *Skills().As<RecoverSkillData>(id);
                       if (row.aoeType == AoeType::目标点) {
                           if (target) BattleManager::Recover(*caster, *target, row);
                           return;
                       }
                       BattleManager::Recover(*caster, *caster, row);
                       for (BattleRole* near : AliveAround(*caster, row.range, caster->camp))
                           if (near != caster.Get()) BattleManager::Recover(*caster, *near, row);
                   });
}

// Strengthening and weakening

bool BuffSkill::IsAbleRealeaseSkill(const BattleRole* targetRole) const {
    return !NeedsTarget(Skills().As<BuffSkillData>(skillId)->aoeType, targetRole);
}

void BuffSkill::Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) {
    const auto& data = *Skills().As<BuffSkillData>(skillId);
    if (NeedsTarget(data.aoeType, targetRole)) return;

    const int id = skillId;
    ShowAreaEffect(data.animationId, role, targetRole, data.aoeType, dieTouch,
                   [id, caster = Ref(&role), target = Ref(targetRole)] {
                       if (!caster) return;
                       const auto& row = *Skills().As<BuffSkillData>(id);
                       if (row.aoeType == AoeType::目标点) {
                           if (!target || (target->IsYouhun() && Buffs().IsDebuff(row.buffDatas))) return;
                           return BattleManager::SkillBuff(*caster, *target, row);
                       }
                       if (row.range == 0) return BattleManager::SkillBuff(*caster, *caster, row);
                       const Camp side = Resolve(row.camp, caster->camp);
                       for (BattleRole* near : AliveAround(*caster, row.range, side))
                           if (near != caster.Get()) BattleManager::SkillBuff(*caster, *near, row);
                   });
}

// Raising the fallen

void RebornSkill::Action(BattleRole& role, BattleRole*, bool) {
    const auto& data = *Skills().As<RebornSkillData>(skillId);
    const int id = skillId;
    const auto action = [id, caster = Ref(&role)] {
        if (!caster) return;
        const auto& row = *Skills().As<RebornSkillData>(id);
        RoleList dead = caster->GetBattle().GetUnActiveRoles(Resolve(row.camp, caster->camp));
        std::vector<BattleRole*> picked;
        if (row.count < std::ssize(dead)) {
            while (std::ssize(picked) < row.count) {
                auto pick = std::ranges::find_if(dead, [](const BattleRole* unit) { return unit->Role() != nullptr; });
                if (pick == dead.end()) pick = dead.begin() + GameUtils::Range(0, static_cast<int>(dead.size()) - 1);
                picked.push_back(*pick);
                dead.erase(pick);
            }
        } else {
            picked.assign(dead.begin(), dead.end());
        }
        caster->GetBattle().Reborn(id, *caster, std::move(picked));
        Events().Emit(EventText::RebornAction, caster.Get());
    };
    const int position =
        data.animationId > 0 ? static_cast<int>(Animations().GetAnimationData(data.animationId).skillPosition) : 0;
    ShowEffect(data.animationId, GetRoleTranform(role, position), action);
}

// Calling help

void CallSkill::Action(BattleRole& role, BattleRole*, bool) {
    role.GetBattle().Call(role, skillId);
}

// Entering a host

void ParasitismSkill::Action(BattleRole& role, BattleRole*, bool) {
    Battle& battle = role.GetBattle();
    if (battle.GetRoleCount(role.OppositeCamp()) < 2) return;

    const auto& data = *Skills().As<ParasitismSkillData>(skillId);
    RoleList hosts = AliveAround(role, data.range, role.OppositeCamp());
    std::erase_if(hosts, [](const BattleRole* host) {
        return host->RaceType() == RaceType::机械 || host->RaceType() == RaceType::异类 ||
               host->GetPassiveValue(PassiveType::丧尸病免疫) > 0;
    });
    if (hosts.empty()) return;

    BattleRole& host = *GameUtils::Pick(hosts);
    host.PlayerBattleSpecial(BattleSpecialType::寄生);
    battle.RemoveRole(role);
    role.GetNode().SetActive(false);
    host.TobeSangshi();
}

// Making and casting

std::unique_ptr<Skill> CreateAbleReleaseSkill(int skillId) {
    switch (Skills().GetSkillType(skillId)) {
        case SkillType::Damage: return std::make_unique<DamageSkill>(skillId);
        case SkillType::Recover: return std::make_unique<RecoverSkill>(skillId);
        case SkillType::Reborn: return std::make_unique<RebornSkill>(skillId);
        case SkillType::Call: return std::make_unique<CallSkill>(skillId);
        case SkillType::Buff: return std::make_unique<BuffSkill>(skillId);
        case SkillType::Parasitism: return std::make_unique<ParasitismSkill>(skillId);
        case SkillType::Passive:
        case SkillType::Halo: return nullptr;
    }
    return nullptr;
}

void RealeaseSkill(Skill& skill, BattleRole& role, BattleRole* targetRole, bool dieTouch) {
    skill.Action(role, targetRole, dieTouch);
}

void RealeaseSkill(int skillId, BattleRole& role, BattleRole* targetRole, bool dieTouch) {
    if (const auto skill = CreateAbleReleaseSkill(skillId)) skill->Action(role, targetRole, dieTouch);
}

Node& GetRoleTranform(const BattleRole& role, int skillPosition) {
    const BattleFsm& fsm = *role.fsm;
    switch (static_cast<SkillPosition>(skillPosition)) {
        case SkillPosition::Foot: return *fsm.footTransform;
        case SkillPosition::Header: return *fsm.headerTransform;
        case SkillPosition::Bow: return *fsm.bowTransform;
        case SkillPosition::Body:
        case SkillPosition::Blood: break;
    }
    return *fsm.bodyTransform;
}

}  // namespace kelvarin
