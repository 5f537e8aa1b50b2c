/*
 * Plays the main scene through its events and buttons, then checks what battles, explorations,
 * autosave and loading leave in the game state, the save file, the windows and the city log. After
 * the first test, which meets the new game's dialog itself, the tests call Begin for a game in
 * play, and those that fight or explore go on to EnterCity. BeginBattle and EndBattle send the
 * battle events and let one frame pass, so a test chooses the outcome instead of waiting for a
 * fight to be decided. Game, Saves and the scene are shared by the steps of a test, so the order
 * of steps matters wherever a later check builds on an earlier one.
 */
#include "battle/Battle.h"
#include "data/Content.h"
#include "data/cities/CityManager.h"
#include "data/items/ItemManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Files.h"
#include "save/SaveManager.h"
#include "world/MuzhuangCanvasCtrl.h"
#include "world/TansuoCanvasCtrl.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

using MainTest = WorldTest;

/// Ends the battle that is on as its window would.
void EndBattle(BattleResultType result) {
    Events().Emit(EventText::BattleEnd, result);
    Drive::Step();
}

/// Starts a battle as its window would, against whatever the table gives.
void BeginBattle(BattleType type, int itemId) {
    // The opponent is one level 1 unit of role 5 whatever itemId is. The id only tells which
    // challenge or exploration the result belongs to.
    Events().Emit(
        EventText::BattleBegin,
        BattleData{.battleType = type, .battleItemId = itemId, .armies = {{.roleId = 5, .count = 1, .level = 1}}});
    Drive::Step();
}

TEST_F(MainTest, ANewGameWaitsForItsDialogBeforeAnythingIsSaved) {
    Enter();
    EXPECT_TRUE(Drive::Visible("PromptLayer/GameStartDialog").IsActive());
    EXPECT_EQ(Game().player->roleId, 22);
    EXPECT_EQ(Game().MapName(), "神魔界");
    // Autosave needs no more than 3.1 s elsewhere in these tests, so after ten it would have
    // written if the open dialog did not hold it back.
    Drive::Wait(10);
    EXPECT_FALSE(Saves().HasSave());

    Drive::Tap("PromptLayer/GameStartDialog/Content/NextButton");
    // Each tap adds one point, and these five are the zhili of 5 read back from role 22 at the
    // end.
    for (int point = 0; point < 5; ++point) Drive::Tap("PromptLayer/GameStartDialog/RoleContent/AttrBox/Zhili/IconAdd");
    Drive::Tap("PromptLayer/GameStartDialog/RoleContent/Btn");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    Drive::Step();

    // Find also returns nodes that are merely inactive, so a null here means that the dialog has
    // left the tree.
    EXPECT_EQ(Drive::Find("PromptLayer/GameStartDialog"), nullptr);
    EXPECT_TRUE(Game().isPlaying);
    EXPECT_TRUE(Saves().HasSave());
    EXPECT_EQ(Game().PlayerAttr(22).zhili, 5);
}

TEST_F(MainTest, TheHeroKeepsHisPlaceOnTheMapWhileTheMapIsAway) {
    Begin();
    const Vec2 standing{1.25f, -3.5f};
    TheMap().PlayerNode().position = standing;
    // The hero has to stand there for a frame before the map goes away. The three frames after it
    // would show a hidden map overwriting the kept position.
    Drive::Step();
    TheMap().SwitchHide();
    Drive::Step(3);
    EXPECT_FLOAT_EQ(Game().playerPositionX, standing.x);
    EXPECT_FLOAT_EQ(Game().playerPositionY, standing.y);
    EXPECT_FLOAT_EQ(Saves().GetSave(true).playerPositionX, standing.x);
}

TEST_F(MainTest, AutosaveWritesOnlyWhileTheMapIsInSight) {
    Begin();
    const auto saved = [] { return Saves().GetPlayerPos(); };
    TheMap().PlayerNode().position = {2, 2};
    // Just long enough for one autosave to fall due.
    Drive::Wait(3.1f);
    EXPECT_THAT(saved(), IsNear(2, 2));

    TheMap().SwitchHide();
    TheMap().PlayerNode().position = {-3, 1};
    // Longer than the wait that was enough above, so the old position in the save means that
    // saving was withheld, not that it was not yet due.
    Drive::Wait(4);
    EXPECT_THAT(saved(), IsNear(2, 2));

    TheMap().SwitchShow();
    // The move made while the map was hidden is not lost: it is written once the map is back.
    Drive::Wait(3.1f);
    EXPECT_THAT(saved(), IsNear(-3, 1));
}

TEST_F(MainTest, ClosingTheWindowSavesWhenAutosaveMay) {
    // With the map in sight, closing writes the new x of 4. With the map away it writes nothing,
    // and the x of 1 from the last autosave stays.
    const struct {
        bool away;
        float expectedX;
    } cases[] = {{false, 4}, {true, 1}};
    for (const auto& c : cases) {
        Begin();
        TheMap().PlayerNode().position = {1, 0};
        // Puts a known older position into the save, so that a refused save on closing can be told
        // from a written one.
        Drive::Wait(3.1f);
        if (c.away) TheMap().SwitchHide();
        TheMap().PlayerNode().position = {4, 0};
        Drive::Step();
        TheMain().OnApplicationQuit();
        EXPECT_FLOAT_EQ(Saves().GetPlayerPos().x, c.expectedX) << c.away;
        // The next case must not begin from the save of this one.
        Saves().DeleteSave();
    }
}

TEST_F(MainTest, ABattleWithNobodyToFightStartsNothing) {
    Begin();
    EnterCity(1);
    // The hero is the only one who could fight, and a resting hero may not. The battle is refused
    // before the city is hidden.
    Game().player->isXiuxi = true;
    BeginBattle(BattleType::挑战, 5);
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("没有可参战角色"));
    EXPECT_FALSE(Game().Battle()->GetNode().IsActive());
    EXPECT_TRUE(City().GetNode().IsActive());
}

TEST_F(MainTest, AWonChallengeIsRecordedCountedAndReopensItsWindow) {
    Begin();
    EnterCity(1);
    BeginBattle(BattleType::挑战, 5);
    EXPECT_FALSE(City().GetNode().IsActive());
    EndBattle(BattleResultType::Win);

    EXPECT_TRUE(Game().IsChallenged(5));
    EXPECT_EQ(Game().challengeCount, 1);
    EXPECT_TRUE(Drive::Visible("WindowLayer/City/Window/ChallengeWindow").IsActive());
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("赢了"));
    EXPECT_FALSE(Game().Battle()->GetNode().IsActive());

    // A challenge that comes back shows only its name the second time, and still counts.
    Game().ChallengeSuccess(6);
    // Challenge 6 is already marked as won, so this win is a repeat. It still takes the count from
    // 1 to 2.
    BeginBattle(BattleType::挑战, 6);
    EndBattle(BattleResultType::Win);
    EXPECT_EQ(Reads("PromptLayer/Dialog/Content/Text"), "擂台 挑战成功");
    EXPECT_EQ(Game().challengeCount, 2);
}

TEST_F(MainTest, ALostFightIsWrittenToTheLogOfTheCityItWasFoughtFrom) {
    const struct {
        BattleType type;
        int itemId;
        std::string window, line;
        bool told;
    } cases[] = {
        // A boss fought again and an idle run also say so in a dialog.
        {BattleType::再战, 5, "ZaizhanWindow", "挑战失败", true},
        {BattleType::挑战, 5, "ChallengeWindow", "狼王挑战失败", false},
        {BattleType::探索, 1, "TansuoWindow", "草原探索失败", false},
        {BattleType::挂机, 1, "TansuoWindow", "挂机已退出", true},
    };
    Begin();
    EnterCity(1);
    for (const auto& c : cases) {
        // All four cases run in one game, so a loss that left a mark would also show in the cases
        // after it.
        BeginBattle(c.type, c.itemId);
        EndBattle(BattleResultType::Lose);
        EXPECT_TRUE(Drive::Visible("WindowLayer/City/Window/" + c.window).IsActive()) << c.line;
        if (c.told) {
            EXPECT_EQ(Reads("PromptLayer/Dialog/Content/Text"), c.line);
        }
        // The line does not have to be in the log at once; it gets a second and a half to appear.
        Drive::Wait(1.5f);
        EXPECT_THAT(Reads("WindowLayer/City/Log"), HasSubstr(c.line));
        // The same id is looked up in both records, since a loss may mark neither a challenge nor
        // an exploration.
        EXPECT_FALSE(Game().IsChallenged(c.itemId));
        EXPECT_FALSE(Game().IsTansuoed(c.itemId));
    }
}

TEST_F(MainTest, AnExplorationIsDoneOnlyWhenItsLastStepIsWon) {
    Begin();
    EnterCity(1);
    Events().Emit(EventText::Tansuo, 1);
    Drive::Step();
    TansuoCanvasCtrl& canvas = TheMap().TansuoCanvasCtrl();
    EXPECT_THAT(Reads("GameLayer/TansuoCanvas/Content/Title"), HasSubstr("草原(1)"));

    // Exploration 1 has four steps. The title starts at (1) and reads (2), (3) and (4) after the
    // first three wins; the fourth win marks it done, counts it once and closes the canvas. The
    // check at the top of each pass shows that three wins are not enough.
    for (int step = 1; step <= 4; ++step) {
        EXPECT_FALSE(Game().IsTansuoed(1)) << step;
        canvas.Go();
        Drive::Step();
        EndBattle(BattleResultType::Win);
        if (step < 4) {
            EXPECT_THAT(Reads("GameLayer/TansuoCanvas/Content/Title"), HasSubstr(fmt::format("({})", step + 1)));
        }
    }
    EXPECT_TRUE(Game().IsTansuoed(1));
    EXPECT_EQ(Game().tansuoCount, 1);
    EXPECT_FALSE(canvas.GetNode().IsActive());
    EXPECT_TRUE(Drive::Visible("WindowLayer/City/Window/TansuoWindow").IsActive());
}

TEST_F(MainTest, ReturningFromAnExplorationBringsTheCityBack) {
    Begin();
    EnterCity(1);
    Events().Emit(EventText::Tansuo, 1);
    Drive::Step();
    Drive::Tap("GameLayer/TansuoCanvas/Content/ReturnBtn");
    EXPECT_FALSE(TheMap().TansuoCanvasCtrl().GetNode().IsActive());
    EXPECT_TRUE(City().GetNode().IsActive());
    // IsSuccess holds after a return even though no step was fought, so it is no sign of a
    // finished exploration; IsTansuoed is.
    EXPECT_TRUE(TheMap().TansuoCanvasCtrl().IsSuccess());
}

TEST_F(MainTest, TheDummyFightsUntilThePlayerLeaves) {
    Begin();
    EnterCity(1);
    Drive::Tap("WindowLayer/City/Content/ScrollView/Viewport/Content/木桩/Button");
    EXPECT_TRUE(Game().Battle()->GetNode().IsActive());
    EXPECT_EQ(Game().Battle()->BattleData().armies.front().roleId, 71);
    Drive::Tap("GameLayer/MuzhuangCanvas/Leave");
    // Leaving ends the battle without a result from the test, and the second gives the log time to
    // show its line.
    Drive::Wait(1);
    EXPECT_FALSE(Game().Battle()->GetNode().IsActive());
    EXPECT_THAT(Reads("WindowLayer/City/Log"), HasSubstr("木桩已退出"));
}

TEST_F(MainTest, LoadingRepairsOldSkillsAndTheMisprintedWeapon) {
    // The skills and the weapon of an old save.
    WriteAsset("Datas/Csv/Item.csv",
               *Files::Read(assetFolder / "Datas/Csv/Item.csv") + "10061,旧剑,武器,3,剑,0,,0,0\n");
    // Loading swaps skill 68 for 71 and 100 for 14, so the new skills need rows in the table.
    WriteAsset("Datas/Csv/Skill.csv", *Files::Read(assetFolder / "Datas/Csv/Skill.csv") +
                                          "71,新招,新,剑,4,,0\n100,旧技,旧,剑,4,,1\n14,新技,新,剑,4,,0\n");
    // The added rows count only once the content is read again, which has to happen before the
    // game begins.
    LoadContent();
    Begin();
    Game().player->skills = {68, 1};
    Game().player->allSkills = {68, 1, 100};
    const int weapon =
        Items().AddEquipItem(EquipItem{.itemId = 10061, .fixedPassives = {{.passiveType = PassiveType::增加力量}}});
    Game().AddEquipItem(weapon);
    Saves().Save(true);

    Enter();
    // Learning 14 in the place of 100 also equips it, since there is room.
    EXPECT_THAT(Game().player->skills, ElementsAre(1, 71, 14));
    // New skills go to the end: from 68, 1, 100 the 1 stays, and 71 and 14 follow it.
    EXPECT_THAT(Game().player->allSkills, ElementsAre(1, 71, 14));
    // The weapon keeps its key in equipItems through saving and loading; only the type of its
    // passive is changed.
    EXPECT_EQ(Items().equipItems.at(weapon).fixedPassives.front().passiveType, PassiveType::增加攻击力);
    EXPECT_TRUE(Game().isPlaying);
}

}  // namespace
}  // namespace kelvarin
