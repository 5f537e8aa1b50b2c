/*
 * Runs whole fights frame by frame and checks what the frame loop decides: who wins, what a pause
 * holds still, and in which order units are numbered. Units are either spawned by hand after
 * Begin() or brought in by BattleBegin from the player's role ids and the enemy armies. One test
 * plays the same seeded fight with and without a renderer, to show that drawing leaves the outcome
 * alone.
 */
#include "battle/BattleTest.h"
#include "battle/screen/BloodItem.h"
#include "engine/core/Random.h"
#include "engine/draw/Display.h"
#include "engine/draw/Renderer.h"

namespace kelvarin {
namespace {

using BattleFrameTest = BattleTest;

TEST_F(BattleFrameTest, AFightIsFoughtOutAndDecidedOnTheFrameAfter) {
    // The sides are uneven on purpose: ours have the default 1000 health against blows of 10, so
    // all three must still stand at the end.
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
    // One frame takes both units into the fight before they fall.
    Frames(1);
    // Both fall between two frames, so the same frame finds both sides empty. The loss has to take
    // precedence over the win.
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
    // Speed 200 is two units a second, so ten frames cover at most about 0.33. The check asks for
    // more than 0.1 from the start at 1.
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

TEST_F(BattleFrameTest, ASeedGivesOneFightDrawnOrNot) {
    SetSkills("1,火,测试,图,0,2@80@2@40@2@300@200@1@30@17$1$100,0\n" + PassiveSkill(901, "14#30#0#0##@18#20#0#0##"));
    SetRoles({{.roleId = 5, .hp = 600, .atk = 40, .skills = "1@901"},
              {.roleId = 6, .hp = 500, .atk = 30, .atkRange = 300, .throwId = 3, .skills = "901"}});
    Game().showDamage = true;
    // Plays one fight from a fixed seed and returns samples of every unit's health. The seed and
    // the role ids are set afresh on each call, so that nothing carries over from the run before.
    const auto fight = [&](Renderer* renderer) {
        Random::Seed(7);
        Game().roleIds = {5, 5, 5, 5, 6, 6, 6, 6};
        battle->BattleBegin({.battleType = BattleType::挑战,
                             .battleItemId = 5,
                             .armies = {{.roleId = 5, .count = 6, .level = 3}, {.roleId = 6, .count = 6, .level = 3}}});
        std::vector<int> trace;
        // The cap of 1200 frames is twenty seconds of play, in case the fight is not decided.
        for (int frame = 0; frame < 1200 && !battle->IsOver(); ++frame) {
            Frames(1);
            // Preparing a picture must neither draw from Random nor change the battle, or the two
            // traces part.
            if (renderer) renderer->Prepare();
            // Health is sampled once a second, our side first. A unit that has left its side
            // shortens the trace, so a death at another time shows as well.
            if (frame % 60 == 0)
                for (const Camp camp : {Camp::我方, Camp::敌方})
                    for (const BattleRole* role : battle->Units(camp)) trace.push_back(role->hp);
        }
        return trace;
    };
    // Begin() is not used in this test, so the flag that it sets is set by hand.
    Game().player->isXiuxi = true;
    const std::vector<int> undrawn = fight(nullptr);
    Display display = Display::Offscreen({540, 960});
    Renderer renderer(display);
    const std::vector<int> drawn = fight(&renderer);
    // Two fights that ended at once would also be equal, so the trace has to be long enough to
    // mean something.
    EXPECT_GT(undrawn.size(), 100u);
    EXPECT_EQ(undrawn, drawn);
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
    // The four enemies take 0 to 3. The player follows with 4, the added role 7 with 5, and the
    // three of role 5 with 6 to 8, which makes nine units and nine bars.
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_TRUE(battle->Units(Camp::我方).front()->IsPlayer());
    EXPECT_EQ(battle->Units(Camp::我方)[1]->Role()->roleId, 7);
    EXPECT_EQ(battle->BattleCanvasCtrl().Blood().BarCount(), 9u);
}

}  // namespace
}  // namespace kelvarin
