/*
 * Pins the battle formulas to worked numbers. The first three tests feed tables of inputs straight
 * to DamagePower, DamageValue and GetExperience. The others strike a blow on a small field, as a
 * rule laid out by Pair, and read the outcome from the hit points lost. Units keep their wounds
 * and state from one blow to the next, so a loop that needs a fresh field calls Pair again, which
 * also replaces the units behind a and t.
 */
#include <limits>

#include "battle/BattleTest.h"
#include "data/skills/SkillManager.h"

namespace kelvarin {
namespace {

using namespace BattleManager;

// The last two rows cast numbers outside the matrix to the enums: an unknown attack or armour type
// has to give a factor of 1.
TEST(DamagePower, FollowsTheTypeMatrix) {
    const struct {
        AtkType atk;
        DefType def;
        float expected;
    } cases[] = {
        {AtkType::普通攻击, DefType::无甲, 1.5f},           {AtkType::魔法攻击, DefType::重甲, 2.0f},
        {AtkType::神圣攻击, DefType::神圣护甲, 1.0f},       {AtkType::混乱攻击, DefType::轻甲, 1.0f},
        {AtkType::穿刺攻击, DefType::重甲, 0.5f},           {static_cast<AtkType>(7), DefType::无甲, 1.0f},
        {AtkType::普通攻击, static_cast<DefType>(9), 1.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(DamagePower(c.atk, c.def), c.expected) << Index(c.atk) << Index(c.def);
}

// Results round up: defence 10 leaves 62.5 of 100, expected as 63. Up to defence 100 the rows fit
// 1 / (1 + 0.06 x def), so 1000 against 100 gives 142.86, or 143. Beyond that the curve is
// flatter: defence 200 leaves 138, not 77. Below zero they fit 2 - 0.94^|def|, so -10 gives
// 146.14, or 147, and the factor tends to 2.
TEST(DamageValue, FallsWithDefenceAndRisesBelowZero) {
    const struct {
        int atk, def;
        AtkType atkType;
        DefType defType;
        int expected;
    } cases[] = {
        {100, 0, AtkType::普通攻击, DefType::无甲, 150},
        {100, 10, AtkType::普通攻击, DefType::轻甲, 63},
        {100, 50, AtkType::混乱攻击, DefType::无甲, 25},
        {1000, 200, AtkType::混乱攻击, DefType::无甲, 138},
        {100, -10, AtkType::混乱攻击, DefType::无甲, 147},
        {1000, 6000, AtkType::混乱攻击, DefType::无甲, 10},
        {1000, 100, AtkType::混乱攻击, DefType::无甲, 143},
        // The training dummy takes any armour that the player types.
        {100, std::numeric_limits<int>::min(), AtkType::混乱攻击, DefType::无甲, 200},
    };
    for (const auto& c : cases) EXPECT_EQ(DamageValue(c.atk, c.def, c.atkType, c.defType), c.expected) << c.def;
}

// The gap is receiver minus fallen. A gap of 4 still pays in full, 5 and 9 pay 75 %, 19 pays half
// and 20 a quarter; a receiver below the fallen loses nothing.
TEST(GetExperience, ShrinksWithTheLevelsAboveTheFallen) {
    const struct {
        int receiver, fallen;
        float expected;
    } cases[] = {{30, 10, 25}, {15, 10, 75}, {12, 10, 100}, {10, 15, 100}, {19, 10, 75}, {29, 10, 50}, {14, 10, 100}};
    for (const auto& c : cases) EXPECT_EQ(GetExperience(100, c.receiver, c.fallen), c.expected) << c.receiver;
}

class FormulasTest : public BattleTest {
protected:
    /// An attacker and a target a unit apart, each with these passives.
    void Pair(const std::string& attackerPassives, const std::string& targetPassives, UnitRow attacker = {},
              UnitRow target = {}) {
        // The skills are set before the roles that name them by id, and both before Begin and the
        // spawning. The roleId and skills of the rows passed in are overwritten, so callers choose
        // only the other stats.
        SetSkills(PassiveSkill(901, attackerPassives) + "\n" + PassiveSkill(902, targetPassives));
        attacker.roleId = 5;
        attacker.skills = "901";
        target.roleId = 6;
        target.skills = "902";
        SetRoles({attacker, target});
        Begin();
        a = &Spawn(5, Camp::我方, {1, 1});
        t = &Spawn(6, Camp::敌方, {1, 2});
        Measure();
    }

    // Counts from full health, so losses of several blows add up, and a unit whose hit points were
    // set by hand shows that gap as well.
    int Lost(BattleRole& role) const { return role.maxHp - role.hp; }

    BattleRole* a = nullptr;
    BattleRole* t = nullptr;
};

TEST_F(FormulasTest, APlainBlowDealsTheDamageValue) {
    Pair("", "");
    NormalAtk(*a, *t, 100, false, false, 0);
    EXPECT_EQ(Lost(*t), 100);
    EXPECT_EQ(t->atkRole, a);
}

TEST_F(FormulasTest, ABlockOrADodgeStopsEverything) {
    // 格挡 100, and a reflection and an added buff that would show if the blow went on.
    Pair("22#0#100#0#17&1&100#", "91#100#0#0##@38#50#0#0##");
    NormalAtk(*a, *t, 100, false, false, 0);
    EXPECT_EQ(Lost(*t), 0);
    EXPECT_EQ(Lost(*a), 0);
    EXPECT_EQ(t->GetBuffValue(BuffType::晕眩), 0);
}

TEST_F(FormulasTest, DodgeIsWeighedAgainstHit) {
    const struct {
        std::string hit;
        double percent;
    } cases[] = {{"", 100.0 * 50 / 150}, {"13#50#0#0##", 25}};
    for (const auto& c : cases) {
        // The expected share is dodge / (100 + dodge + hit): 50 / 150 is 33 % without hit, 50 /
        // 200 is 25 % with it. The huge health lets the target outlive the whole sample, as
        // unchanged hit points are what marks a dodge.
        Pair(c.hit, "12#50#0#0##", {}, {.hp = 100000000});
        const auto shares = Shares([&] {
            const int before = t->hp;
            NormalAtk(*a, *t, 100, false, false, 0);
            return t->hp == before;
        });
        EXPECT_THAT(shares, testing::Contains(Share(true, std::trunc(c.percent)))) << c.hit;
    }
}

TEST_F(FormulasTest, AGhostStrikesCriticallyOutOfAWalk) {
    Pair("77#1#0#0##", "");
    a->fsm->preBattleStateType = BattleStateType::Move;
    NormalAtk(*a, *t, 100, false, false, 0);
    EXPECT_EQ(Lost(*t), 150);
}

TEST_F(FormulasTest, HurtPassivesCountAtOrBelowTheirShare) {
    // 53 and 54 both begin at 30 %; a plain critical of 100 % and a double one of 100 %.
    const struct {
        std::string passive;
        int hpRate;
        int expected;
    } cases[] = {
        {"53#100#30#0##", 30, 150}, {"53#100#30#0##", 31, 100}, {"54#100#30#0##", 30, 200},
        {"54#100#30#0##", 31, 100}, {"51#50#30#0##", 30, 150},  {"51#50#30#0##", 31, 100},
    };
    for (const auto& c : cases) {
        // With a maximum of 100, hit points equal their percentage, so 30 and 31 lie on either
        // side of the threshold.
        Pair(c.passive, "", {.hp = 100});
        a->SetHp(c.hpRate);
        NormalAtk(*a, *t, 100, false, false, 0);
        EXPECT_EQ(Lost(*t), c.expected) << c.passive << " at " << c.hpRate;
    }
}

TEST_F(FormulasTest, AttackDifferenceNeverSubtracts) {
    const struct {
        int targetAtk;
        int expected;
    } cases[] = {{300, 100}, {60, 120}};
    // Half the lead in attack is added: (100 - 60) x 50 % = 20. Against 300 the difference is
    // -200, which has to count as zero and not eat up the blow.
    for (const auto& c : cases) {
        Pair("61#50#0#0##", "", {}, {.atk = c.targetAtk});
        NormalAtk(*a, *t, 100, false, false, 0);
        EXPECT_EQ(Lost(*t), c.expected) << c.targetAtk;
    }
}

TEST_F(FormulasTest, ReductionsWorkOnWhatIsLeft) {
    const struct {
        std::string target;
        int expected;
    } cases[] = {{"37#150#0#0##", 1}, {"37#60#0#0##@41#60#0#0##", 16}, {"37#100#0#0##", 0}};
    // Two reductions of 60 % multiply, 100 x 0.4 x 0.4 = 16, where a sum would pass 100 %. A
    // single 150 % ends at 1, yet exactly 100 % ends at 0, so the two cases must stay apart.
    for (const auto& c : cases) {
        Pair("", c.target);
        NormalAtk(*a, *t, 100, false, false, 0);
        EXPECT_EQ(Lost(*t), c.expected) << c.target;
    }
}

TEST_F(FormulasTest, ASneakAttackNeedsATargetThatLooksElsewhere) {
    Pair("99#50#0#0##", "");
    t->fsm->hatredRole = a;
    NormalAtk(*a, *t, 100, false, false, 0);
    EXPECT_EQ(Lost(*t), 100);
    EXPECT_THAT(a->BattleSpecialTypes(), IsEmpty());

    // The target is not healed in between: 250 is the plain 100 plus a sneak attack of 150.
    t->fsm->hatredRole = {};
    NormalAtk(*a, *t, 100, false, false, 0);
    EXPECT_EQ(Lost(*t), 250);
    EXPECT_THAT(a->BattleSpecialTypes(), ElementsAre(BattleSpecialType::偷袭));
}

TEST_F(FormulasTest, ADuelCounterStrikesInFull) {
    // A counter of 10 % at a chance of 1 %, which the duel raises to certainty and to the full blow.
    Pair("88#1#0#0##", "73#10#1#0##@89#0#99#0##@88#1#0#0##");
    // The duel needs both units to hate each other, besides the passive 88 that both carry here.
    a->fsm->hatredRole = t;
    t->fsm->hatredRole = a;
    NormalAtk(*a, *t, 100, false, false, 0);
    EXPECT_EQ(Lost(*a), 100);
    EXPECT_THAT(a->BattleSpecialTypes(), ElementsAre(BattleSpecialType::反击));
}

TEST_F(FormulasTest, CounterAttacksEndAfterSixteenBlows) {
    // Two units that always strike back would otherwise trade blows for ever within one frame.
    Pair("73#100#100#0##", "73#100#100#0##", {.hp = 1000000}, {.hp = 1000000});
    NormalAtk(*a, *t, 100, false, false, 0);
    EXPECT_EQ(Lost(*t) + Lost(*a), 100 * longestChain);
    // The blows alternate, beginning with the attacker's, so an even limit splits the damage
    // equally. The large health keeps a death from ending the chain early.
    EXPECT_EQ(Lost(*t), 100 * longestChain / 2);
}

TEST_F(FormulasTest, SkillsHitThroughBothTypes) {
    SetSkills("1,斩,测试,图,0,1@100@10@50@0@300@100@0@100@17$1$200,0");
    SetRoles({{.roleId = 5, .atk = 80, .skills = "1"}, {.roleId = 6, .def = 10, .defType = DefType::重甲}});
    Begin();
    // Level 10 brings the skill's growth of 10 per level into the sum; the remaining 40 is half of
    // the attack of 80.
    BattleRole& caster = Spawn(5, Camp::我方, {1, 1}, 10);
    BattleRole& target = Spawn(6, Camp::敌方, {1, 2});
    Measure();
    // 100 + 10 x 10 + 40 = 240; piercing on heavy armour halves it, and defence 10 takes it to 120 x 0.625, which in
    // single precision is a hair above 75.
    EXPECT_EQ(GetDamage(caster, 1), 240);
    SkillDamage(caster, target, *Skills().As<DamageSkillData>(1));
    EXPECT_EQ(target.maxHp - target.hp, 76);
    EXPECT_EQ(target.GetBuffValue(BuffType::晕眩), 1);
}

}  // namespace
}  // namespace kelvarin
