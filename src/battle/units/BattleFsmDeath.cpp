/*
 * Decides what becomes of a unit whose life has run out: it revives on the spot, leaves as a
 * summon, rises as a zombie, or falls and leaves a grave. Dead tries these in that order, and the
 * first that fits ends it. Reborn later undoes a fall, on the side of the unit that calls it back.
 */
#include "battle/Battle.h"
#include "battle/BattleResult.h"
#include "battle/skills/Skill.h"
#include "battle/units/BattleFsm.h"
#include "battle/units/BattleRole.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

using enum PassiveType;

void BattleFsm::Dead() {
    BattleRole& role = *battleRole;
    role.SetSkillCommand({});

    // Rebirth comes before the experience and the kill count, so this fall earns the other side
    // nothing. A value of 30 with 200 maximum hit points brings the unit back with 60.
    if (const int share = role.GetPassiveValue(重生); share > 0) {
        role.SetHp(ToInt(ToFloat(share) * ToFloat(role.maxHp) / 100));
        role.PlayerBattleSpecial(BattleSpecialType::重生);
        role.RemovePassive(重生);
        return ChangeActionState(BattleStateType::Idle);
    }

    if (role.camp == Camp::敌方) {
        const int worth = role.experience > 0 ? role.experience : Roles().GetExperience(role.RoleId());
        Events().Emit(EventText::GetExperience, BattleExperience{role.Level(), worth});
        Increase(Game().killCount);
        if (role.IsDestroyed()) return;
    }

    // A summon still gets its parting skill, but no grave, no zombie form and no KillRoleSuccess
    // for its killer.
    if (role.callInfo) {
        DeadRealeaseSkill();
        return role.Disappear();
    }

    BattleRole* killer = role.atkRole.Get();
    if (killer && HasBingdu() && !role.HasKangti()) return role.TobeSangshi();
    // Set before the skill and the killer's turn, so that both already find the unit dead through
    // IsDead.
    isDie = true;
    DeadRealeaseSkill();
    if (killer && !killer->IsDestroyed()) killer->KillRoleSuccess(role);
    if (role.IsDestroyed()) return;

    role.GetBattle().AttrTransfer(role);
    GetNode().SetActive(false);
    Events().Emit(EventText::CreateGrave, &role);
}

void BattleFsm::DeadRealeaseSkill() {
    BattleRole& role = *battleRole;
    const Passive* passive = role.GetPassive(阵亡后释放技能);
    if (!passive || !GameUtils::IsInRate(passive->value) || !Skills().IsActiveSkill(passive->skillId)) return;
    const auto skill = CreateAbleReleaseSkill(passive->skillId);
    BattleRole* killer = role.atkRole.Get();
    if (skill && skill->IsAbleRealeaseSkill(killer)) RealeaseSkill(*skill, role, killer, true);
}

bool BattleFsm::HasBingdu() const {
    const BattleRole* killer = battleRole->atkRole.Get();
    return killer && (killer->Has(携带丧尸病毒) || killer->GetHaloValue(HaloType::感染) > 0);
}

void BattleFsm::Reborn(BattleRole& role) {
    BattleRole& unit = *battleRole;
    if (role.camp != unit.camp) {
        Battle& battle = unit.GetBattle();
        // The camp changes between the two calls, so the battle lets the unit go under its old
        // side and takes it in under the new one.
        battle.RemoveRole(unit);
        unit.camp = role.camp;
        battle.AddRole(unit);
    }
    unit.SetHp(unit.maxHp);
    isDie = false;
    GetNode().SetActive(true);
    Events().Emit(EventText::HideGrave, &unit);
    Events().Emit(EventText::CreateRoleBlood, &unit);
    ChangeActionState(BattleStateType::Idle);
}

}  // namespace kelvarin
