#include "battle/BattleTest.h"
#include "battle/screen/BloodItem.h"

namespace kelvarin {
namespace {

using BattleFrameTest = BattleTest;

TEST_F(BattleFrameTest, AFightIsFoughtOutAndDecidedOnTheFrameAfter) {
    SetRoles({{.roleId = 5, .atk = 300}, {.roleId = 6, .hp = 400, .atk = 10}});
    Begin();
    for (int i = 0; i < 3; ++i) Spawn(5, Camp::我方, {1.0f + ToFloat(i), 2});
    for (int i = 0; i < 2; ++i) Spawn(6, Camp::敌方, {1.0f + ToFloat(i), 7});

    ASSERT_TRUE(FightOut(30));
    EXPECT_TRUE(battle->activeEnemies.empty());
    EXPECT_EQ(battle->activeActors.size(), 3u);
    EXPECT_THAT(heard.Take(), IsEmpty());
    // The win is held behind its window.
    EXPECT_TRUE(battle->IsPause());
}

TEST_F(BattleFrameTest, WhenBothSidesFallTogetherTheFightIsLost) {
    SetRoles({{.roleId = 5}, {.roleId = 6}});
    Begin();
    BattleRole& ours = Spawn(5, Camp::我方, {1, 2});
    BattleRole& theirs = Spawn(6, Camp::敌方, {1, 7});
    Frames(1);
    ours.SetHp(0);
    theirs.SetHp(0);
    Frames(2);
    EXPECT_TRUE(battle->IsOver());
    EXPECT_TRUE(battle->BattleCanvasCtrl().GetNode().IsActive());
    EXPECT_TRUE(battle->BattleCanvasCtrl().At("Lose").IsActive());
    EXPECT_FALSE(battle->BattleCanvasCtrl().At("Win").IsActive());
}

TEST_F(BattleFrameTest, AHeldFightStandsStill) {
    SetRoles({{.roleId = 5, .speed = 200}, {.roleId = 6}});
    Begin();
    BattleRole& ours = Spawn(5, Camp::我方, {1, 1});
    Spawn(6, Camp::敌方, {1, 8});
    Frames(10);
    const Vec2 walked = ours.Position();
    EXPECT_GT(walked.y, 1.1f);

    Events().Emit(EventText::BattlePause);
    Frames(30);
    EXPECT_EQ(ours.Position(), walked);
    Events().Emit(EventText::BattlePauseRemove);
    Frames(1);
    EXPECT_GT(ours.Position().y, walked.y);
}

TEST_F(BattleFrameTest, UnitIdsCountFromTheEnemies) {
    SetRoles({{.roleId = 5}, {.roleId = 6}, {.roleId = 7, .isHero = true}});
    GameManager& game = Game();
    game.AddRole(Roles().DataToRole(7));
    game.roleIds = {5, 5, 5};
    battle->BattleBegin({.battleType = BattleType::挑战, .armies = {{.roleId = 6, .count = 4, .level = 10}}});

    std::vector<int> ids;
    for (const BattleRole* role : battle->Units(Camp::敌方)) ids.push_back(role->id);
    for (const BattleRole* role : battle->Units(Camp::我方)) ids.push_back(role->id);
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_TRUE(battle->Units(Camp::我方).front()->IsPlayer());
    EXPECT_EQ(battle->Units(Camp::我方)[1]->Role()->roleId, 7);
    EXPECT_EQ(battle->BattleCanvasCtrl().Blood().BarCount(), 9u);
}

}  // namespace
}  // namespace kelvarin
