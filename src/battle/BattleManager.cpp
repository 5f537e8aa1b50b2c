/*
 * Works out what attacks, heals and buffs do to a unit, and how experience is scaled. A normal
 * attack runs through Strike, which settles block, dodge and critical, turns attack and armour
 * into damage, applies bonuses and side effects, and finally hurts the target, who may strike back
 * through the same function. Damage skills share the armour formula and the bonuses but skip
 * block, dodge and critical. The tables are looked up by enum index, so their entries must keep
 * the order of the enums.
 */
#include "battle/BattleManager.h"

#include <cmath>

#include "battle/Battle.h"
#include "battle/Percent.h"
#include "battle/skills/Skill.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

using enum PassiveType;

/// Attack type by armour type.
constexpr float damagePowers[enumCount<AtkType>][enumCount<DefType>] = {
    {1.5f, 1.0f, 0.75f, 0.75f},   // 普通攻击
    {1.5f, 0.75f, 0.5f, 0.75f},   // 穿刺攻击
    {0.75f, 0.75f, 2.0f, 0.75f},  // 魔法攻击
    {1.0f, 1.0f, 1.0f, 1.0f},     // 混乱攻击
    {1.25f, 1.25f, 1.25f, 1.0f},  // 神圣攻击
};

/// By the target's race: the attacker's passive that adds to the damage.
constexpr PassiveType raceBonus[enumCount<RaceType>] = {
    对人类伤害提升, 对野兽伤害提升, 对哥布林伤害提升, 对兽人伤害提升, 对妖精伤害提升,
    对神族伤害提升, 对魔族伤害提升, 对机械伤害提升,   对异类伤害提升,
};

/// By the target's armour: the attacker's passive that adds to the damage.
constexpr PassiveType armourBonus[enumCount<DefType>] = {对无甲伤害提升, 对轻甲伤害提升, 对重甲伤害提升,
                                                         对神圣护甲伤害提升};

/// By the attack type: the target's passive that lessens it, and the one that sends a share back.
constexpr PassiveType typeReduction[enumCount<AtkType>] = {受到普通伤害降低, 受到穿刺伤害降低, 受到魔法伤害降低,
                                                           受到混乱伤害降低, 受到神圣伤害降低};
constexpr PassiveType typeReflection[enumCount<AtkType>] = {普通伤害反弹, 穿刺伤害反弹, 魔法伤害反弹, 混乱伤害反弹,
                                                            神圣伤害反弹};

/// A melee hit splashes this far around its target, and a ranged one exactly this far.
constexpr float splashRange = 0.4f;

// Guards the table lookups: a type outside its enum's range gets no bonus, or a factor of 1,
// instead of a read past the end.
template <class Enum>
bool InTable(Enum value) {
    return Index(value) < enumCount<Enum>;
}

/// D + pct(D, percent).
int Raise(int damage, int percent) {
    // Raises made one after another compound: 100 raised by 20 and then by 10 gives 132, not 130.
    return Sum(damage, PercentDown(damage, percent));
}

// A percent above 100 takes the result below zero; DamageAddition deals with that at its end.
int Lower(int damage, int percent) {
    return Sum(damage, -PercentDown(damage, percent));
}

bool Blocks(BattleRole& target) {
    if (!GameUtils::IsInRate(target.GetPassiveValue(格挡))) return false;
    target.PlayerBattleSpecial(BattleSpecialType::格挡);
    return true;
}

bool Dodges(BattleRole& target, const BattleRole& attacker) {
    const int dodge = target.Dodge();
    const int hit = attacker.Hit();
    // Dodge 100 against hit 50 gives 100 / 250, a chance of 40. The fixed 100 in the divisor
    // tempers small values: with hit 0, dodge 100 still gives only 50.
    const int chance = ToInt(ToFloat(dodge) / (ToFloat(dodge) + ToFloat(hit) + 100) * 100);
    if (chance <= 0 || !GameUtils::IsInRate(chance)) return false;
    target.PlayerBattleSpecial(BattleSpecialType::闪避);
    return true;
}

/// The attack value of a hero, which its points raise.
int AttackValue(const BattleRole& attacker, int atk) {
    const Role* role = attacker.Role();
    // Ordinary troops have no Role and hence no points, so their attack passes through unchanged.
    // For a hero with 40 Liliang and a passive value of 50, 20 is added.
    if (!role) return atk;
    return Sum(Sum(Sum(atk, PercentDown(role->Liliang(), attacker.GetPassiveValue(攻击附加力量加成))),
                   PercentDown(role->Minjie(), attacker.GetPassiveValue(攻击附加敏捷加成))),
               PercentDown(role->Zhili(), attacker.GetPassiveValue(攻击附加智力加成)));
}

/// The multiple criticals first, then the plain one; the first that succeeds wins.
bool RollCritical(BattleRole& attacker, const BattleRole& target, int& attack) {
    // Each multiple is rolled only if the higher ones failed, so the order of the rows shapes the
    // odds. With a chance of 10 in each row, ×4 comes up in 10% of hits, ×3 in 9% and ×2 in 8.1%.
    constexpr struct {
        PassiveType chance, whenHurt;
        int times;
    } multiples[] = {{四倍暴击, 生命值低于指定值增加四倍暴击, 4},
                     {三倍暴击, 生命值低于指定值增加三倍暴击, 3},
                     {二倍暴击, 生命值低于指定值增加二倍暴击, 2}};

    bool isCritical = false;
    for (const auto& multiple : multiples) {
        const int chance = Sum(attacker.GetPassiveValue(multiple.chance), attacker.GetLowHpValue(multiple.whenHurt));
        if (GameUtils::IsInRate(chance)) {
            // The attack value itself grows, before armour is applied, so everything worked out
            // from the damage later grows with it.
            attack = Product(attack, multiple.times);
            isCritical = true;
            break;
        }
    }
    if (!isCritical) {
        // The target's DefCritical lowers only this plain critical; the multiples above ignore it.
        int chance = Sum(attacker.Critical(), attacker.GetLowHpValue(生命值低于指定值增加暴击)) - target.DefCritical();
        // A ghost's first swing after walking always finds its mark.
        if (attacker.Has(幽魂形态) && IsAtLarge(attacker.fsm->preBattleStateType)) chance = 100;
        if (GameUtils::IsInRate(chance)) {
            attack = ToInt(ToFloat(attack) * 1.5f);
            isCritical = true;
        }
    }
    if (isCritical) attacker.PlayerBattleSpecial(BattleSpecialType::暴击);
    return isCritical;
}

// The share comes from the damage before the cleave percentage is applied. The hurt is dealt
// directly and not through Strike, so a reflection cannot be blocked, dodged or countered.
void Reflect(BattleRole& attacker, BattleRole& target, AtkType atkType, int damage, bool isCritical) {
    const int reflected = BattleManager::DamageFantan(atkType, damage, target);
    if (reflected <= 0) return;
    attacker.PlayerBattleSpecial(BattleSpecialType::反弹);
    attacker.Hurt(target, reflected, false, isCritical);
}

// A duel adds 决斗恢复 to the usual share. The heal follows the computed damage, not the hp the target
// really loses, and leaves out the true damage that Strike adds later.
void Drain(BattleRole& attacker, int dealt, bool duel, bool isCritical) {
    const int share = duel ? Sum(attacker.Drain(), attacker.GetPassiveValue(决斗恢复)) : attacker.Drain();
    if (share <= 0) return;
    attacker.AddHp(PercentUp(dealt, share), isCritical);
    attacker.PlayerBattleSpecial(BattleSpecialType::吸血);
}

void Splash(BattleRole& attacker, BattleRole& target, int dealt, bool isFenlie, bool isCritical) {
    int share = 0;
    float range = splashRange;
    if (!attacker.IsRanged()) {
        share = attacker.GetPassiveValue(溅射攻击);
        // A passive value of 30 widens the reach from 0.4 to 0.7. Ranged attackers keep the plain
        // reach, and their cleave hits do not splash at all because the share stays 0.
        range += ToFloat(attacker.GetPassiveValue(溅射范围提高)) / 100;
    } else if (!isFenlie) {
        share = attacker.GetPassiveValue(远程溅射攻击);
    }
    if (share <= 0) return;

    const int damage = PercentUp(dealt, share);
    for (BattleRole* near : attacker.GetBattle().RoleInRangeAll(target, range, target.camp)) {
        // Units on the attacker's own side are spared, so a strike at a comrade splashes onto
        // nobody.
        if (near == &target || near->camp == attacker.camp) continue;
        near->PlayerBattleSpecial(BattleSpecialType::溅射);
        near->Hurt(attacker, damage, false, isCritical);
    }
}

void TriggerSkills(BattleRole& attacker, BattleRole& target) {
    for (const Passive& passive : attacker.TriggerSkillPassive()) {
        // Every passive gets a roll of its own, so one hit can set off several skills.
        if (!GameUtils::IsInRate(passive.rate)) continue;
        RealeaseSkill(passive.skillId, attacker, &target, false);
        // A skill may have taken the attacker out of the fight.
        if (attacker.IsDestroyed()) return;
    }
}

void AddBuffs(const BattleRole& attacker, BattleRole& target) {
    for (const Passive& passive : attacker.AddBuffPassive())
        if (GameUtils::IsInRate(passive.rate)) target.AddBuffs(passive.buffDatas);
}

/// Whether the target strikes back, and with what share.
std::optional<int> CounterShare(const BattleRole& target, const BattleRole& attacker) {
    // No answer means no counter. The target must still live, fight in melee and have the attacker
    // within its own reach. Strike asks this after the hurt, so a target that has just dropped to
    // 0 hp does not answer.
    int chance = target.GetPassiveRate(受到攻击反击);
    if (target.hp <= 0 || chance <= 0 || target.IsRanged()) return {};
    if (!GameUtils::InRange(target, attacker, target.AtkRange())) return {};

    int share = target.GetPassiveValue(受到攻击反击);
    if (target.IsBattle()) {
        chance = Sum(chance, target.GetPassiveRate(决斗反击));
        // In a duel the counter lands at full strength, whatever share the passive names.
        share = 100;
    }
    if (!GameUtils::IsInRate(chance)) return {};
    return share;
}

// The order decides what counts. A blocked hit ends before anything is worked out, and a dodged
// one before the critical roll, so neither shows a critical or sets off an effect. fenlieDamage is
// the percentage of the damage that lands, and chain counts the strikes in an exchange of
// counters.
void Strike(BattleRole& attacker, BattleRole& target, int fenlieDamage, bool isRanged, bool isFenlie, int expand,
            int chain) {
    if (Blocks(target)) return;

    const bool duel = attacker.IsBattle(target);
    const int atk = attacker.Atk();
    const int targetAtk = target.Atk();
    int def = target.Def();
    if (const int ignore = attacker.GetPassiveValue(无视护甲); ignore >= 100) {
        def = 0;
    } else if (ignore > 0) {
        // Ignoring 25 of an armour of 80 leaves 60.
        def = PercentDown(def, 100 - ignore);
    }

    int attack = AttackValue(attacker, atk);
    if (Dodges(target, attacker)) return;
    const bool isCritical = RollCritical(attacker, target, attack);

    // These passives replace the unit's own type, and the replaced types then go into both the
    // armour formula and the bonuses.
    const AtkType atkType = attacker.Has(神圣攻击) ? AtkType::神圣攻击 : attacker.AtkType();
    const DefType defType = target.Has(神圣护甲) ? DefType::神圣护甲 : target.DefType();
    const int damage = BattleManager::DamageValue(attack, def, atkType, defType);

    int trueShare = Sum(attacker.GetPassiveValue(攻击附加真实伤害), attacker.GetHaloValue(HaloType::攻击附加真实伤害));
    if (duel) trueShare = Sum(trueShare, attacker.GetPassiveValue(决斗真伤));
    // Taken from the damage after armour but before DamageAddition, so the bonuses and reductions
    // there do not touch it, nor does the cleave percentage.
    const int trueDamage = PercentDown(damage, trueShare);
    // The product is formed in 64 bits, as a large percentage times a large difference could
    // overflow an int. A value of 50 with attacks of 300 and 100 gives 100; a negative result is
    // dropped where the total is made.
    const int atkDifference = ToInt(
        static_cast<float>(std::int64_t{attacker.GetPassiveValue(附加攻击力差的真实伤害)} * (atk - targetAtk)) / 100);

    const int added = BattleManager::DamageAddition(atkType, defType, damage, attacker, target, isRanged);
    if (!isFenlie) Reflect(attacker, target, atkType, added, isCritical);
    // Cleave hits arrive with a smaller percentage: 200 at 30 lands as 60. They also skip
    // reflection, drain and triggered skills, but still add buffs.
    const int dealt = PercentUp(added, fenlieDamage);
    if (!isFenlie) Drain(attacker, dealt, duel, isCritical);
    Splash(attacker, target, dealt, isFenlie, isCritical);
    if (!isFenlie) TriggerSkills(attacker, target);
    // Reflected damage, splash or a triggered skill may have removed either unit by now, so this
    // check has to stand before anything more is done to them.
    if (attacker.IsDestroyed() || target.IsDestroyed()) return;
    AddBuffs(attacker, target);

    int total = Sum(Sum(trueDamage, std::max(atkDifference, 0)), dealt);
    // The expansion covers the true damage too. Dealt 200, true 20 and difference 30 make 250, and
    // an expand of 20 brings it to 300.
    if (expand > 0) total = Sum(total, PercentDown(total, expand));
    target.Hurt(attacker, total, true, isCritical);

    // A counter can itself be countered with the roles swapped, so without this bound two units
    // that both strike back could go on calling each other.
    if (chain >= BattleManager::longestChain) return;
    if (const auto share = CounterShare(target, attacker)) {
        attacker.PlayerBattleSpecial(BattleSpecialType::反击);
        // The counter is a full melee strike and not a cleave hit, so it can drain, reflect and
        // trigger skills of its own.
        Strike(target, attacker, *share, false, false, 0, chain + 1);
    }
}

}  // namespace

void BattleManager::NormalAtk(BattleRole& battleRole, BattleRole& targetRole, int fenlieDamage, bool isRanged,
                              bool isFenlie, int expand) {
    // The chain starts at 1, so the first strike counts toward longestChain as well.
    Strike(battleRole, targetRole, fenlieDamage, isRanged, isFenlie, expand, 1);
}

float BattleManager::DamagePower(AtkType atkType, DefType defType) {
    if (!InTable(atkType) || !InTable(defType)) return 1;
    return damagePowers[Index(atkType)][Index(defType)];
}

// Armour gives a factor that falls quickly at first and then flattens: 10 leaves 0.625 of the
// attack and 50 leaves 0.25. Armour of 0 changes nothing, and negative armour raises the damage
// but stays short of doubling it; -10 gives about 1.46.
int BattleManager::DamageValue(int atk, int def, AtkType atkType, DefType defType) {
    float factor = 0;
    if (def <= 0) {
        // Negated as a float: the dummy's armour may be the lowest int, which has no positive counterpart.
        factor = 2 - std::pow(0.94f, -ToFloat(def));
    } else {
        factor = 1 / (0.06f * ToFloat(def) + 1);
        if (factor < 0.14f) {
            // Beyond the knee the factor sinks by 0.005 for every 200 armour: at 500 it is 0.13.
            // It stops at 0.01, so no amount of armour makes a unit immune.
            factor = def <= 100 ? 0.14f : 0.14f - ToFloat(def - 100) / 200 * 0.005f;
            factor = std::max(factor, 0.01f);
        }
    }
    // Rounding up lets even a weak positive attack do at least 1 before the bonuses.
    return Ceil(factor * ToFloat(atk) * DamagePower(atkType, defType));
}

// trueDamage is the damage left after armour. The attacker's raises come first and the target's
// reductions follow, each working on the result of the one before.
int BattleManager::DamageAddition(AtkType atkType, DefType defType, int trueDamage, BattleRole& battleRole,
                                  BattleRole& targetRole, bool isRanged) {
    BattleRole& attacker = battleRole;
    BattleRole& target = targetRole;
    int damage = trueDamage;

    if (InTable(target.RaceType())) {
        int bonus = attacker.GetPassiveValue(raceBonus[Index(target.RaceType())]);
        if (target.RaceType() == RaceType::魔族) bonus = Sum(bonus, attacker.GetHaloValue(HaloType::对魔族伤害提升));
        damage = Raise(damage, bonus);
    }
    if (InTable(defType)) damage = Raise(damage, attacker.GetPassiveValue(armourBonus[Index(defType)]));
    if (isRanged) damage = Raise(damage, attacker.GetPassiveValue(远程伤害提高));

    // Counts as an ambush while the target's hatred is on somebody else. The matching reduction
    // applies only inside this case.
    if (attacker.Has(偷袭) && target.fsm->hatredRole != &attacker) {
        attacker.PlayerBattleSpecial(BattleSpecialType::偷袭);
        damage = Raise(damage, attacker.GetPassiveValue(偷袭));
        damage = Lower(damage, target.GetPassiveValue(受到偷袭伤害降低));
    }

    const Battle& battle = attacker.GetBattle();
    if (const int share = attacker.GetPassiveValue(人多势众); share > 0) {
        const int more = battle.GetRoleCount(attacker.camp) - battle.GetRoleCount(attacker.OppositeCamp());
        // Each unit of advantage adds the share once more: damage 100, share 5 and three more
        // units on the attacker's side give 115.
        if (more > 0) damage = Sum(damage, ToInt(ToFloat(damage) * ToFloat(share) * ToFloat(more) / 100));
    }
    if (const int share = attacker.GetPassiveValue(围攻); share > 0) {
        attacker.PlayerBattleSpecial(BattleSpecialType::围攻);
        // The attacker is among those counted, hence the minus one. With four units on the target,
        // a share of 10 and damage 100, three others add 30.
        const int others = battle.AtkBattleRoleCount(target) - 1;
        if (others > 0) damage = Sum(damage, ToInt(ToFloat(damage) * ToFloat(share) * ToFloat(others) / 100));
    }

    if (InTable(atkType)) damage = Lower(damage, target.GetPassiveValue(typeReduction[Index(atkType)]));
    if (isRanged) damage = Lower(damage, target.GetPassiveValue(受到远程伤害降低));
    if (attacker.RaceType() == RaceType::人类) damage = Lower(damage, target.GetPassiveValue(受到人类伤害降低));
    // Passive and halo are added together before the cut, so 20 and 10 take 30 percent off 200 and
    // leave 140; two cuts in a row would leave 144.
    damage = Lower(damage, Sum(target.GetPassiveValue(受到伤害降低), target.GetHaloValue(HaloType::受到伤害减少)));
    // Reductions of more than 100 percent would otherwise turn into healing.
    return damage < 0 ? 1 : damage;
}

int BattleManager::DamageFantan(AtkType atkType, int trueDamage, const BattleRole& targetRole) {
    const int byType =
        InTable(atkType) ? PercentDown(trueDamage, targetRole.GetPassiveValue(typeReflection[Index(atkType)])) : 0;
    // Both shares are taken from the same damage and added: 200 with 10 by type and 5 in general
    // sends back 30.
    return Sum(byType, PercentDown(trueDamage, targetRole.GetPassiveValue(伤害反弹)));
}

namespace {

template <class Data>
int HpSkillAmount(const BattleRole& role, const Data& data) {
    // Damage 30, level 10 with a growth of 4, and attack 200 at 50 percent make 30 + 40 + 100 =
    // 170. Heals and damage skills both start from this sum.
    return Sum(Sum(data.damage, Product(role.Level(), data.levelGrow)), PercentDown(role.Atk(), data.atkAddition));
}

void SkillBuffs(BattleRole& target, const HpSkillData& data) {
    // One roll decides for the whole set: either all the buffs are added or none.
    if (GameUtils::IsInRate(data.buffRate)) target.AddBuffs(data.buffDatas);
}

}  // namespace

// The raw amount, before the target's armour and any bonus. The id must belong to a damage skill,
// because the looked-up data is used without a check.
int BattleManager::GetDamage(const BattleRole& role, int skillId) {
    return HpSkillAmount(role, *Skills().As<DamageSkillData>(skillId));
}

void BattleManager::SkillDamage(BattleRole& role, BattleRole& targetRole, const DamageSkillData& skillData) {
    // The skill's own damageType is matched against the armour type stored for the target's
    // RoleId. The DamageValue call below then adds the factor for the caster's AtkType, so both
    // types shape the result.
    const float power = DamagePower(skillData.damageType, Roles().DefType(targetRole.RoleId()));
    const int base = Ceil(power * ToFloat(HpSkillAmount(role, skillData)));
    const int damage = DamageValue(base, targetRole.Def(), role.AtkType(), targetRole.DefType());
    targetRole.Hurt(role, DamageAddition(role.AtkType(), targetRole.DefType(), damage, role, targetRole, false), true,
                    false);
    SkillBuffs(targetRole, skillData);
}

int BattleManager::GetRecover(const BattleRole& role, int skillId) {
    return HpSkillAmount(role, *Skills().As<RecoverSkillData>(skillId));
}

// Armour, bonuses and criticals play no part in a heal; the full amount goes to AddHp, followed by
// the roll for buffs.
void BattleManager::Recover(BattleRole& role, BattleRole& targetRole, const RecoverSkillData& skillData) {
    targetRole.AddHp(HpSkillAmount(role, skillData), false);
    SkillBuffs(targetRole, skillData);
}

void BattleManager::SkillBuff(BattleRole&, BattleRole& targetRole, const BuffSkillData& skillData) {
    targetRole.AddSkillBuff(skillData);
}

float BattleManager::GetExperience(float exp, int level1, int level2) {
    // Only units above the battle's level lose experience. Level 30 in a fight of level 18 is 12
    // above and keeps half, while any unit below the battle's level keeps everything.
    const int above = level1 - level2;
    if (above <= 4) return exp;
    if (above <= 9) return exp * 0.75f;
    if (above <= 19) return exp * 0.5f;
    return exp * 0.25f;
}

float BattleManager::ExperienceBonus(BattleLevel battleLevel) {
    static constexpr float bonuses[] = {0,    0.2f, 0.5f, 0.8f, 1.2f, 1.8f, 2.5f, 3.0f,
                                        3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f};
    static_assert(std::size(bonuses) == enumCount<BattleLevel>);
    // The result is added on top of the base by Battle::GetExperience, so 0.5 means one and a half
    // times the experience. A level outside the table gives no bonus.
    return IsKnown(battleLevel) ? bonuses[Index(battleLevel)] : 0;
}

}  // namespace kelvarin
