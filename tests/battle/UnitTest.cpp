/*
 * Checks single units in a running battle: their states, hit points, targets and drawing order,
 * and what becomes of shots and effects whose sender is gone. The constructor only sets the skill
 * and role tables; a test calls Begin itself, so it can put in tables of its own first. Stuns and
 * holds keep units where they were spawned, and Frames moves the battle on between an action and
 * the assertions that read its result.
 */
#include "battle/BattleTest.h"
#include "battle/skills/Skill.h"
#include "battle/throws/Throw.h"
#include "engine/world/SpriteRenderer.h"

namespace kelvarin {
namespace {

/// Role 5 fights for the player and role 6 against; skill 1 hurts for 50 at a target, through an effect.
class UnitTest : public BattleTest {
public:
    UnitTest() {
        SetSkills("1,斩,测试,图,0,3@50@0@0@1@300@100@0@0@,0");
        SetRoles({{.roleId = 5}, {.roleId = 6}});
    }
};

TEST_F(UnitTest, AStunCostsTheSwingAndEndsInIdle) {
    Begin();
    BattleRole& ours = Spawn(5, Camp::我方, {1, 1});
    BattleRole& theirs = Spawn(6, Camp::敌方, {1, 1.5f});
    // Held in place, the enemy stays within reach while the loop below waits for the first swing.
    theirs.AddBuff({BuffType::定身, 1, 100});
    while (ours.fsm->currentStateType != BattleStateType::Atk) Frames(1);
    // Taken as the swing starts and before it lands. Equal hit points after the stun show that the
    // blow was dropped, not merely put off.
    const int before = theirs.hp;
    ours.AddBuff({BuffType::晕眩, 1, 0.5f});
    Frames(1);
    EXPECT_EQ(ours.fsm->currentStateType, BattleStateType::Dizziness);
    while (ours.fsm->currentStateType == BattleStateType::Dizziness) Frames(1);
    EXPECT_EQ(ours.fsm->currentStateType, BattleStateType::Idle);
    EXPECT_EQ(theirs.hp, before);
}

TEST_F(UnitTest, NobodyFallsAtTheDummy) {
    Begin(BattleType::木桩, 0);
    BattleRole& dummy = Spawn(6, Camp::敌方, {1, 2});
    dummy.AddHp(-5000, false);
    // A loss far beyond its hit points stops at 1, so the dummy never reaches the state of dying.
    EXPECT_EQ(dummy.hp, 1);
    Frames(2);
    EXPECT_NE(dummy.fsm->currentStateType, BattleStateType::Die);
    // A change of 0 leaves the dummy at full again, ready for the next blow.
    dummy.AddHp(0, false);
    EXPECT_EQ(dummy.hp, dummy.maxHp);
}

TEST_F(UnitTest, HitPointsChangeThroughOneDoor) {
    Begin();
    BattleRole& role = Spawn(5, Camp::我方, {1, 1});
    Game().showDamage = true;
    heard.Listen(EventText::DamageShowItem);
    // 重伤 takes its percentage off a heal: at 40, a heal of 50 gives 30, so 500 becomes 530, and at
    // 100 nothing is left. The first and last rows check the bounds: 100 - 500 stops at 0, and 990
    // + 50 stops at the maximum of 1000.
    const struct {
        int wound, start, change, expected;
    } cases[] = {{0, 100, -500, 0}, {40, 500, 50, 530}, {100, 500, 50, 500}, {0, 990, 50, 1000}};
    for (const auto& c : cases) {
        // Cleared for each row, or the wound of the row before would still weaken this heal.
        role.buffs = {};
        if (c.wound > 0) role.buffs.Add({BuffType::重伤, c.wound, 10});
        role.SetHp(c.start);
        role.AddHp(c.change, false);
        EXPECT_EQ(role.hp, c.expected) << c.wound << " " << c.change;
    }
    // Every change but the one that 重伤 100 cancels shows its number.
    EXPECT_EQ(heard.Take().size(), 3u);
}

TEST_F(UnitTest, AGhostIsSoughtOnlyByGhosts) {
    // Passive 901 makes its carrier a ghost; the unit of role 5 goes without it.
    SetSkills(PassiveSkill(901, "77#1#0#0##"));
    SetRoles({{.roleId = 5}, {.roleId = 6, .skills = "901"}, {.roleId = 7, .skills = "901"}});
    Begin();
    BattleRole& plain = Spawn(5, Camp::我方, {1, 1});
    BattleRole& ghost = Spawn(6, Camp::敌方, {1, 3});
    Frames(3);
    EXPECT_TRUE(ghost.IsYouhun());
    // The ghost is the only enemy on the field, so a plain unit has nobody to seek.
    EXPECT_FALSE(plain.fsm->hatredRole);

    BattleRole& other = Spawn(7, Camp::我方, {2, 1});
    Frames(3);
    // The newcomer is a ghost too and stands on the same side as the plain unit, yet it finds the
    // target at once.
    EXPECT_EQ(other.fsm->hatredRole, &ghost);
}

TEST_F(UnitTest, LowerUnitsAreDrawnInFront) {
    Begin();
    BattleRole& high = Spawn(5, Camp::我方, {1, 2});
    BattleRole& low = Spawn(6, Camp::敌方, {1, 1.9f});
    high.AddBuff({BuffType::定身, 1, 100});
    low.AddBuff({BuffType::定身, 1, 100});
    Frames(1);
    // The rearmost picture of the lower unit is compared with the frontmost of the higher one, so
    // the two units' pictures may not interleave even at 0.1 apart.
    EXPECT_GT(low.fsm->renderers.back()->order, high.fsm->renderers.front()->order);
    // Within a unit, the first picture of the model is the frontmost.
    EXPECT_GT(high.fsm->renderers.front()->order, high.fsm->renderers.back()->order);
}

TEST_F(UnitTest, AZombieStaysGrey) {
    SetSkills(PassiveSkill(901, "59#1#0#0##"));
    SetRoles({{.roleId = 5, .skills = "901"}, {.roleId = 6}, {.roleId = 7}});
    Begin();
    BattleRole& carrier = Spawn(5, Camp::我方, {1, 1});
    BattleRole& victim = Spawn(6, Camp::敌方, {1, 2});
    // Once the victim changes sides, this unit is the one that remains on the enemy's side.
    Spawn(7, Camp::敌方, {4, 8});
    Measure();
    // With 1 hit point left, the blow of 100 is sure to kill, and the carrier's passive takes
    // effect on that death.
    victim.SetHp(1);
    BattleManager::NormalAtk(carrier, victim, 100, false, false, 0);
    Frames(30);
    EXPECT_EQ(victim.camp, Camp::我方);
    // The victim now fights for the player without counting as living, and its race has changed as
    // well.
    EXPECT_FALSE(victim.isAlive);
    EXPECT_EQ(victim.RaceType(), RaceType::异类);
    // Checked thirty frames after the blow and on each picture of the model, so a tint that wears
    // off or misses a part is noticed.
    for (const SpriteRenderer* renderer : victim.fsm->renderers)
        EXPECT_EQ(renderer->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(UnitTest, ShotsThatComeStraightBackEndAfterSixteenBounces) {
    // Two units that both send every shot back, where each return lands at once: on one spot it lands without
    // flying, and at one height in its first step, since it starts above its target.
    SetSkills(PassiveSkill(901, "94#100#0#0##"));
    SetRoles({{.roleId = 5, .throwId = 1, .skills = "901"}, {.roleId = 6, .throwId = 1, .skills = "901"}});
    const struct {
        const char* where;
        Vec2 other;
        bool bowAtFeet;
    } cases[] = {{"on one spot", {1, 1}, true}, {"at one height", {4, 1}, false}};
    for (const auto& c : cases) {
        Begin();
        BattleRole& a = Spawn(5, Camp::我方, {1, 1});
        BattleRole& b = Spawn(6, Camp::敌方, c.other);
        // With both bows moved to the feet, a shot starts on the very spot of its target. In the
        // other case the bows keep their height.
        if (c.bowAtFeet)
            for (BattleRole* role : {&a, &b}) role->fsm->bowTransform->position = {0, 0};
        Measure();
        battle->CreateThrow(a, b, {.throwId = 1});
        // Each return leaves one entry on the unit that sent the shot back, so the entries of both
        // together count the bounces.
        EXPECT_EQ(a.BattleSpecialTypes().size() + b.BattleSpecialTypes().size(), size_t{Throw::longestBounce})
            << c.where;
        // The whole exchange costs one blow of 100, shared between the two sums, not one blow for
        // each bounce.
        EXPECT_EQ(a.maxHp - a.hp + b.maxHp - b.hp, 100) << c.where;
        EXPECT_EQ(battle->FlyingThrowCount(), 0u) << c.where;
    }
}

TEST_F(UnitTest, WhatAGoneUnitStartedDoesNothing) {
    SetRoles({{.roleId = 5, .skills = "1"}, {.roleId = 6}, {.roleId = 7}});
    Begin();
    BattleRole& caster = Spawn(5, Camp::我方, {1, 1});
    BattleRole& target = Spawn(6, Camp::敌方, {1, 2});
    BattleRole& shooter = Spawn(7, Camp::我方, {3, 1});
    for (BattleRole* role : {&caster, &target, &shooter}) role->AddBuff({BuffType::晕眩, 1, 100});
    Measure();

    // An effect under way, and a shot in flight, whose senders leave the field.
    RealeaseSkill(1, caster, &target, false);
    battle->CreateThrow(shooter, target, {.throwId = 1});
    ASSERT_EQ(battle->FlyingThrowCount(), 1u);
    // A call duration of 0 turns a plain unit into a summon whose time is already up, so it leaves
    // the field without dying.
    caster.SetCallInfo({.skillId = 1, .callDuration = 0});
    shooter.SetCallInfo({.skillId = 1, .callDuration = 0});
    Frames(60);

    // Neither the effect's 50 nor the shot's blow arrives.
    EXPECT_EQ(target.hp, target.maxHp);
    EXPECT_EQ(battle->FlyingThrowCount(), 0u);
    EXPECT_EQ(battle->Units(Camp::我方).size(), 0u);
    // What is taken from the pools afterwards is whole.
    battle->CreateThrow(target, target, {.throwId = 1});
    EXPECT_FALSE(battle->GetThrow().IsDestroyed());
}

TEST_F(UnitTest, AnAutomaticAttackEndsWithItsUnitForGood) {
    // One shot a second, at whoever stands on the other side.
    SetSkills(PassiveSkill(901, "79#10#0#0##100$1$100$1"));
    SetRoles({{.roleId = 5, .skills = "901"}, {.roleId = 6, .hp = 100000}});
    Begin();
    BattleRole& shooter = Spawn(5, Camp::我方, {1, 1});
    BattleRole& target = Spawn(6, Camp::敌方, {1, 3});
    for (BattleRole* role : {&shooter, &target}) role->AddBuff({BuffType::晕眩, 1, 1000});
    // One and a half seconds, enough for the first of the shots that come once a second. The stun
    // rules out ordinary attacks, so the loss is the passive's doing.
    Frames(90);
    ASSERT_LT(target.hp, target.maxHp);

    shooter.SetHp(0);
    // Three seconds let shots already in flight land before the hit points are noted; the two
    // seconds after that would show any new one.
    Frames(180);
    ASSERT_TRUE(shooter.IsDead());
    const int afterDeath = target.hp;
    Frames(120);
    EXPECT_EQ(target.hp, afterDeath);

    shooter.fsm->Reborn(shooter);
    // Stunned anew after the revival, so a loss of hit points could again only come from the
    // automatic attack.
    shooter.AddBuff({BuffType::晕眩, 1, 1000});
    Frames(180);
    EXPECT_FALSE(shooter.IsDead());
    EXPECT_EQ(target.hp, afterDeath) << "a revival does not bring the automatic attack back";
}

TEST_F(UnitTest, AnEffectOnAPointThatIsNoneOfTheKnownSitsWhereTheUnitStands) {
    Begin();
    const BattleRole& unit = Spawn(5, Camp::我方, {1, 1});
    EXPECT_EQ(&GetRoleTranform(unit, 1), unit.fsm->bodyTransform);
    EXPECT_EQ(&GetRoleTranform(unit, 3), unit.fsm->bodyTransform);
    // Points 1 and 3 both lead to the body, while the unknown 9 falls back to the unit's own node
    // instead of failing.
    EXPECT_EQ(&GetRoleTranform(unit, 9), &unit.GetNode());
}

TEST_F(UnitTest, UnitsThatVanishDuringThePassLeaveTheRestSafe) {
    Begin();
    std::vector<BattleRole*> summons;
    for (int i = 0; i < 6; ++i) {
        BattleRole& summon = Spawn(5, Camp::我方, {1.0f + ToFloat(i) * 0.5f, 1});
        // Those with an even index get 0.01 s, less than one frame, and the others 100 s. Leavers
        // and stayers alternate in the list, so a pass that skips a neighbour after a removal
        // would leave the wrong ones.
        summon.SetCallInfo({.skillId = 1, .callDuration = i % 2 == 0 ? 0.01f : 100});
        summons.push_back(&summon);
    }
    BattleRole& enemy = Spawn(6, Camp::敌方, {1, 8});
    Frames(2);
    EXPECT_EQ(battle->Units(Camp::我方).size(), 3u);
    for (const BattleRole* summon : battle->Units(Camp::我方)) EXPECT_GT(summon->callInfo->callDuration, 99);
    EXPECT_FALSE(enemy.IsDestroyed());
}

}  // namespace
}  // namespace kelvarin
