/*
 * Carries out the skills that units cast. A Skill holds its id and looks up its data when used;
 * CreateAbleReleaseSkill picks the class from the skill's type. For damage, healing, buffs and
 * raising the dead, Action starts an effect and gives it an EffectAction with one of the Lands
 * functions, which applies the skill at the action frame, or at once when there is no animation.
 * Calling help and entering a host skip the effect and change the battle directly.
 */
#include "battle/skills/Skill.h"

#include "battle/Battle.h"
#include "battle/BattleManager.h"
#include "battle/effects/AnimationManager.h"
#include "data/skills/BuffManager.h"
#include "data/skills/SkillManager.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

/// Where an effect sits: at the unit it concerns, or on the field where a fallen caster stood.
Node& EffectParent(int animationId, const BattleRole& caster, const BattleRole* target, AoeType aoeType,
                   bool dieTouch) {
    if (aoeType == AoeType::自身周围 && dieTouch) return *Animations().Effect();
    const auto position = static_cast<int>(Animations().GetAnimationData(animationId).skillPosition);
    return GetRoleTranform(aoeType == AoeType::自身周围 || !target ? caster : *target, position);
}

/// Plays the skill's effect, and lands the skill at its action frame; at once without one.
void ShowEffect(int animationId, Node& parent, const EffectAction& action) {
    if (animationId <= 0) return action();
    AnimationPlayer& player = Animations().CreateAnimationPlayer(animationId, parent);
    // The shared field node does not stand at the caster, so an effect under it has to be moved
    // there; under a unit's point the parent gives the place.
    if (&parent == Animations().Effect()) player.GetNode().SetWorldPosition(action.caster->GetNode().WorldPosition());
    player.Play(action);
}

void ShowAreaEffect(int animationId, AoeType aoeType, bool dieTouch, const EffectAction& action) {
    // ShowEffect has the same check, but EffectParent would run before it, as an argument, and
    // look up animation data for an id that names no effect.
    if (animationId <= 0) return action();
    ShowEffect(animationId, EffectParent(animationId, *action.caster, action.target.Get(), aoeType, dieTouch), action);
}

/// The living units of a side around the caster, ghosts too.
RoleList AliveAround(const BattleRole& caster, float range, Camp side) {
    return caster.GetBattle().RoleInRangeAll(caster, range, side);
}

bool NeedsTarget(AoeType aoeType, const BattleRole* target) {
    // An area skill can start without a target, a 目标点 skill cannot. IsAbleRealeaseSkill and Action
    // both ask this, so a cast without the check beforehand still does nothing.
    return aoeType == AoeType::目标点 && !target;
}

void DamageLands(int skillId, BattleRole& caster, BattleRole* target) {
    const auto& data = *Skills().As<DamageSkillData>(skillId);
    if (data.aoeType == AoeType::目标点) {
        // Action saw a target when the cast began, but an effect may have played since, so it is
        // checked again.
        if (target) BattleManager::SkillDamage(caster, *target, data);
        return;
    }
    for (BattleRole* near : AliveAround(caster, data.range, caster.OppositeCamp()))
        BattleManager::SkillDamage(caster, *near, data);
}

void RecoverLands(int skillId, BattleRole& caster, BattleRole* target) {
    const auto& data = *Skills().As<RecoverSkillData>(skillId);
    if (data.aoeType == AoeType::目标点) {
        if (target) BattleManager::Recover(caster, *target, data);
        return;
    }
    // The caster is healed first, whatever the search finds; the check in the loop keeps it from
    // being healed twice.
    BattleManager::Recover(caster, caster, data);
    for (BattleRole* near : AliveAround(caster, data.range, caster.camp))
        if (near != &caster) BattleManager::Recover(caster, *near, data);
}

void BuffLands(int skillId, BattleRole& caster, BattleRole* target) {
    const auto& data = *Skills().As<BuffSkillData>(skillId);
    if (data.aoeType == AoeType::目标点) {
        // A target for which IsYouhun holds can receive other buffs, but no debuffs.
        if (!target || (target->IsYouhun() && Buffs().IsDebuff(data.buffDatas))) return;
        return BattleManager::SkillBuff(caster, *target, data);
    }
    // A range of 0 means the caster alone; with any other range the buff goes to the units found
    // around the caster and leaves the caster out.
    if (data.range == 0) return BattleManager::SkillBuff(caster, caster, data);
    for (BattleRole* near : AliveAround(caster, data.range, Resolve(data.camp, caster.camp)))
        if (near != &caster) BattleManager::SkillBuff(caster, *near, data);
}

/// Raises up to `count` of the side's fallen, heroes first, the rest by lot.
void RebornLands(int skillId, BattleRole& caster, BattleRole*) {
    const auto& data = *Skills().As<RebornSkillData>(skillId);
    Battle& battle = caster.GetBattle();
    RoleList dead = battle.GetUnActiveRoles(Resolve(data.camp, caster.camp));
    std::vector<BattleRole*> picked;
    // With five fallen, one of them a hero, and a count of 2, the first pass takes the hero and
    // the second draws from the four left. Erasing a pick prevents doubles, and since count is
    // below the size here, `dead` cannot run empty. When count covers them all, nobody has to be
    // chosen.
    if (data.count < std::ssize(dead)) {
        while (std::ssize(picked) < data.count) {
            auto pick = std::ranges::find_if(dead, [](const BattleRole* unit) { return unit->Role() != nullptr; });
            if (pick == dead.end()) pick = dead.begin() + GameUtils::Range(0, static_cast<int>(dead.size()) - 1);
            picked.push_back(*pick);
            dead.erase(pick);
        }
    } else {
        picked.assign(dead.begin(), dead.end());
    }
    battle.Reborn(skillId, caster, std::move(picked));
    // The event goes out even when nobody was picked.
    Events().Emit(EventText::RebornAction, &caster);
}

}  // namespace

// Hurting

bool DamageSkill::IsAbleRealeaseSkill(const BattleRole* targetRole) const {
    return !NeedsTarget(Skills().As<DamageSkillData>(skillId)->aoeType, targetRole);
}

void DamageSkill::Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) {
    const auto& data = *Skills().As<DamageSkillData>(skillId);
    if (NeedsTarget(data.aoeType, targetRole) || (targetRole && targetRole->IsYouhun())) return;

    // The action carries a free function and the skill's id, not this object: RealeaseSkill by id
    // destroys the skill when it returns, which can be before the action frame.
    ShowAreaEffect(data.animationId, data.aoeType, dieTouch, {DamageLands, skillId, &role, targetRole});
}

// Healing

bool RecoverSkill::IsAbleRealeaseSkill(const BattleRole* targetRole) const {
    return !NeedsTarget(Skills().As<RecoverSkillData>(skillId)->aoeType, targetRole);
}

void RecoverSkill::Action(BattleRole& role, BattleRole* targetRole, bool) {
    const auto& data = *Skills().As<RecoverSkillData>(skillId);
    if (NeedsTarget(data.aoeType, targetRole)) return;

    // dieTouch is passed on as false, so a healing effect sits on the caster or the target, not on
    // the field.
    ShowAreaEffect(data.animationId, data.aoeType, false, {RecoverLands, skillId, &role, targetRole});
}

// Strengthening and weakening

bool BuffSkill::IsAbleRealeaseSkill(const BattleRole* targetRole) const {
    return !NeedsTarget(Skills().As<BuffSkillData>(skillId)->aoeType, targetRole);
}

void BuffSkill::Action(BattleRole& role, BattleRole* targetRole, bool dieTouch) {
    const auto& data = *Skills().As<BuffSkillData>(skillId);
    if (NeedsTarget(data.aoeType, targetRole)) return;

    ShowAreaEffect(data.animationId, data.aoeType, dieTouch, {BuffLands, skillId, &role, targetRole});
}

// Raising the fallen

void RebornSkill::Action(BattleRole& role, BattleRole*, bool) {
    const auto& data = *Skills().As<RebornSkillData>(skillId);
    // The parent node is worked out even when no effect will play. The 0 spares a lookup of
    // animation data in that case, and ShowEffect then ignores the node.
    const int position =
        data.animationId > 0 ? static_cast<int>(Animations().GetAnimationData(data.animationId).skillPosition) : 0;
    ShowEffect(data.animationId, GetRoleTranform(role, position), {RebornLands, skillId, &role, nullptr});
}

// Calling help

void CallSkill::Action(BattleRole& role, BattleRole*, bool) {
    role.GetBattle().Call(role, skillId);
}

// Entering a host

void ParasitismSkill::Action(BattleRole& role, BattleRole*, bool) {
    Battle& battle = role.GetBattle();
    // With fewer than two units on the other side nothing happens, so the last enemy is not turned
    // and the caster stays on the field.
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
    // The inactive node is also what makes the caster's BloodItem give up its bar at its next
    // step.
    role.GetNode().SetActive(false);
    host.TobeSangshi();
}

// Making and casting

std::unique_ptr<Skill> CreateDamageSkill(int skillId) {
    return std::make_unique<DamageSkill>(skillId);
}

std::unique_ptr<Skill> CreateRecoverSkill(int skillId) {
    return std::make_unique<RecoverSkill>(skillId);
}

std::unique_ptr<Skill> CreateRebornSkill(int skillId) {
    return std::make_unique<RebornSkill>(skillId);
}

std::unique_ptr<Skill> CreateCallSkill(int skillId) {
    return std::make_unique<CallSkill>(skillId);
}

std::unique_ptr<Skill> CreateBuffSkill(int skillId) {
    return std::make_unique<BuffSkill>(skillId);
}

std::unique_ptr<Skill> CreateParasitism(int skillId) {
    return std::make_unique<ParasitismSkill>(skillId);
}

std::unique_ptr<Skill> CreateAbleReleaseSkill(int skillId) {
    switch (Skills().GetSkillType(skillId)) {
        case SkillType::Damage: return CreateDamageSkill(skillId);
        case SkillType::Recover: return CreateRecoverSkill(skillId);
        case SkillType::Reborn: return CreateRebornSkill(skillId);
        case SkillType::Call: return CreateCallSkill(skillId);
        case SkillType::Buff: return CreateBuffSkill(skillId);
        case SkillType::Parasitism: return CreateParasitism(skillId);
        // Passive and Halo skills have no object to cast, and RealeaseSkill by id does nothing
        // when it gets null.
        case SkillType::Passive:
        case SkillType::Halo: return nullptr;
    }
    // Reached for a value outside the enum. Leaving out a default label lets the compiler warn
    // about a new SkillType without a case.
    return nullptr;
}

void RealeaseSkill(Skill& skill, BattleRole& role, BattleRole* targetRole, bool dieTouch) {
    skill.Action(role, targetRole, dieTouch);
}

void RealeaseSkill(int skillId, BattleRole& role, BattleRole* targetRole, bool dieTouch) {
    // The skill lives only for this statement; an effect it started goes on without it.
    if (const auto skill = CreateAbleReleaseSkill(skillId)) skill->Action(role, targetRole, dieTouch);
}

Node& GetRoleTranform(const BattleRole& role, int skillPosition) {
    const BattleFsm& fsm = *role.fsm;
    switch (static_cast<SkillPosition>(skillPosition)) {
        case SkillPosition::Foot: return *fsm.footTransform;
        case SkillPosition::Header: return *fsm.headerTransform;
        case SkillPosition::Bow: return *fsm.bowTransform;
        // Blood shares the body's point here, while the pop-ups' SetCreatePosition uses
        // bloodTransform for it.
        case SkillPosition::Body:
        case SkillPosition::Blood: return *fsm.bodyTransform;
    }
    // A point that is none of these is where the unit stands.
    return role.GetNode();
}

}  // namespace kelvarin
