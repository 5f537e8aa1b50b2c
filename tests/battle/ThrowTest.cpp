#include "battle/BattleTest.h"
#include "battle/effects/AnimationManager.h"
#include "battle/throws/Throw.h"
#include "engine/world/Animation.h"

namespace kelvarin {
namespace {

/// A shooter of role 5 and a target of role 6, both held still by a stun. Skill 2 heals 50; projectiles 1 to 4 of the
/// test tables fly straight, spinning, in a curve and in a wandering curve.
class ThrowTest : public BattleTest {
public:
    ThrowTest() {
        SetSkills("2,疗,测试,图,1,50@0@0@0@300@100@0@0@,0");
        SetRoles({{.roleId = 5, .atkRange = 300, .throwId = 1}, {.roleId = 6}, {.roleId = 7}});
        Begin();
    }

    BattleRole& Still(int roleId, Camp camp, Vec2 position) {
        BattleRole& role = Spawn(roleId, camp, position);
        role.AddBuff({BuffType::晕眩, 1, 1000});
        return role;
    }

    /// Frames until the projectile is done, at most ten seconds.
    int Flight() {
        int frames = 0;
        while (battle->FlyingThrowCount() > 0 && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(ThrowTest, EveryKindOfFlightArrives) {
    BattleRole& shooter = Still(5, Camp::我方, {1, 1});
    BattleRole& target = Still(6, Camp::敌方, {2, 5});
    for (const int throwId : {1, 2, 3, 4}) {
        const int before = target.hp;
        battle->CreateThrow(shooter, target, {.throwId = throwId});
        EXPECT_LT(Flight(), 200) << throwId;
        EXPECT_EQ(before - target.hp, 100) << throwId;
    }
}

TEST_F(ThrowTest, APointBlankShotLandsAtOnce) {
    BattleRole& shooter = Still(5, Camp::我方, {1, 1});
    BattleRole& target = Still(6, Camp::敌方, shooter.fsm->bowTransform->WorldPosition() + Vec2{0.1f, 0.1f});
    battle->CreateThrow(shooter, target, {.throwId = 1});
    EXPECT_EQ(battle->FlyingThrowCount(), 0u);
    EXPECT_EQ(target.maxHp - target.hp, 100);
}

TEST_F(ThrowTest, AShotFindsOnlyWhomItMayHit) {
    BattleRole& shooter = Still(5, Camp::我方, {1, 1});
    BattleRole& ally = Still(7, Camp::我方, {1, 4});
    BattleRole& enemy = Still(6, Camp::敌方, {2, 4});
    ally.SetHp(500);
    enemy.SetHp(500);
    // A heal at an enemy, and a blow at an ally, do nothing; the other way round they work.
    battle->CreateThrow(shooter, enemy, {.throwId = 1, .skillId = 2});
    battle->CreateThrow(shooter, ally, {.throwId = 1});
    Flight();
    EXPECT_EQ(ally.hp, 500);
    EXPECT_EQ(enemy.hp, 500);
    battle->CreateThrow(shooter, ally, {.throwId = 1, .skillId = 2});
    Flight();
    EXPECT_EQ(ally.hp, 550);
}

TEST_F(ThrowTest, ATargetThatIsGoneEndsTheFlight) {
    BattleRole& shooter = Still(5, Camp::我方, {1, 1});
    BattleRole& target = Still(6, Camp::敌方, {1, 8});
    battle->CreateThrow(shooter, target, {.throwId = 1});
    Frames(5);
    target.SetCallInfo({.callDuration = 0});
    EXPECT_LT(Flight(), 3);
}

TEST_F(ThrowTest, AFallenTargetIsStillHit) {
    BattleRole& shooter = Still(5, Camp::我方, {1, 1});
    BattleRole& target = Still(6, Camp::敌方, {1, 8});
    Still(6, Camp::敌方, {4, 8});
    battle->CreateThrow(shooter, target, {.throwId = 1});
    target.SetHp(0);
    Frames(2);
    ASSERT_TRUE(target.IsDead());
    EXPECT_GT(Flight(), 10);
    EXPECT_EQ(target.atkRole, &shooter);
}

TEST_F(ThrowTest, ASpinningShotTurnsAsMuchEachFrame) {
    BattleRole& shooter = Still(5, Camp::我方, {1, 1});
    BattleRole& target = Still(6, Camp::敌方, {1, 9});
    battle->CreateThrow(shooter, target, {.throwId = 2});
    const Node& shot = *battle->At("ThrowPool").Children().front();
    const float first = shot.rotation;
    Frames(3);
    // The test table's spin is 18 degrees a frame.
    EXPECT_NEAR(shot.rotation - first, 54, 0.01f);
}

TEST_F(ThrowTest, AnEffectLandsItsSkillAtItsActionFrame) {
    SetSkills("1,斩,测试,图,0,3@50@0@0@1@300@100@0@0@,0");
    SetRoles({{.roleId = 5}, {.roleId = 6}});
    Begin();
    BattleRole& caster = Still(5, Camp::我方, {1, 1});
    BattleRole& target = Still(6, Camp::敌方, {1, 2});
    Measure();
    RealeaseSkill(1, caster, &target, false);
    // Effect 1 acts at its third frame, a quarter of a second in at twelve frames a second.
    Frames(10);
    EXPECT_EQ(target.hp, target.maxHp);
    Frames(10);
    EXPECT_EQ(target.maxHp - target.hp, 50);
    Frames(40);
    // The effect is back in the pool, and the next cast runs its own action.
    RealeaseSkill(1, caster, &target, false);
    Frames(20);
    EXPECT_EQ(target.maxHp - target.hp, 100);
}

TEST(AnimationManager, CountsTheFramesOfAClip) {
    const Clip clip{.name = "Play", .length = 1, .frameRate = 12};
    const struct {
        float time;
        int frame;
    } cases[] = {{0, 0}, {0.5f, 6}, {0.99f, 11}, {1, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(AnimationManager::PlayCurrentFrame({.clip = &clip, .normalizedTime = c.time}), c.frame) << c.time;
}

}  // namespace
}  // namespace kelvarin
