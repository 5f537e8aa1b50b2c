#pragma once

#include "data/cities/BattleData.h"
#include "data/roles/CombatTypes.h"
#include "data/skills/SkillData.h"

namespace kelvarin {

class BattleRole;

/// The formulas of a fight: a blow with all the passives that take part in it, the worth of attack against defence,
/// skills that hurt, heal and strengthen, and the experience of a kill. They keep no state.
namespace BattleManager {

/// A chain of counter-attacks ends after this many blows, so that two units that always strike back cannot trade
/// blows for ever within one frame.
inline constexpr int longestChain = 16;

/// One blow or shot of `battleRole` at `targetRole`. `fenlieDamage` is the percent of the hit that is dealt, and
/// `expand` an extra percent for a projectile's flight.
void NormalAtk(BattleRole& battleRole, BattleRole& targetRole, int fenlieDamage, bool isRanged, bool isFenlie,
               int expand);
int DamageValue(int atk, int def, AtkType atkType, DefType defType);
int DamageAddition(AtkType atkType, DefType defType, int trueDamage, BattleRole& battleRole, BattleRole& targetRole,
                   bool isRanged);
/// What the target sends back.
int DamageFantan(AtkType atkType, int trueDamage, const BattleRole& targetRole);
float DamagePower(AtkType atkType, DefType defType);

int GetDamage(const BattleRole& role, int skillId);
void SkillDamage(BattleRole& role, BattleRole& targetRole, const DamageSkillData& skillData);
int GetRecover(const BattleRole& role, int skillId);
void Recover(BattleRole& role, BattleRole& targetRole, const RecoverSkillData& skillData);
void SkillBuff(BattleRole& role, BattleRole& targetRole, const BuffSkillData& skillData);

/// `exp`, less the further the receiver at `level1` stands above the fallen at `level2`.
float GetExperience(float exp, int level1, int level2);
/// How much more a kill is worth among the enemies of a place of this level: the fraction that is added.
float ExperienceBonus(BattleLevel battleLevel);

}  // namespace BattleManager

}  // namespace kelvarin
