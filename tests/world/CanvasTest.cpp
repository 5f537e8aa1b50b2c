/*
 * Plays the map's canvases as a player would meet them: an event or a tap sets something off, a
 * step or a short wait lets it happen, and then the texts, the nodes and the game's own state are
 * compared. The fixture begins a game before each test, and tests that need a city enter it
 * themselves.
 */
#include "battle/Battle.h"
#include "world/GuajiCanvasCtrl.h"
#include "world/MapCanvasCtrl.h"
#include "world/MuzhuangCanvasCtrl.h"
#include "world/TansuoCanvasCtrl.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

class CanvasTest : public WorldTest {
protected:
    CanvasTest() { Begin(); }
};

TEST_F(CanvasTest, AnExplorationPlaysAsManyStepsAsItSaysDrawnAtRandom) {
    const struct {
        int tansuoId, steps;
    } cases[] = {{1, 4}, {2, 1}};  // 草原 says 4 of its 2 steps; 独木桥 says 0, so as many as it has
    EnterCity(1);
    for (const auto& c : cases) {
        TansuoCanvasCtrl& canvas = TheMap().TansuoCanvasCtrl();
        canvas.Show(c.tansuoId);
        // For 草原 the title counts from (1) to (4) with three calls of Forward between them; after
        // the last Go there is none, since that one already has to make the exploration a success.
        for (int step = 1; step <= c.steps; ++step) {
            EXPECT_FALSE(canvas.IsSuccess()) << c.tansuoId << " " << step;
            EXPECT_THAT(Reads("GameLayer/TansuoCanvas/Content/Title"), HasSubstr(fmt::format("({})", step)));
            canvas.Go();
            Drive::Step();
            if (step < c.steps) canvas.Forward();
        }
        EXPECT_TRUE(canvas.IsSuccess()) << c.tansuoId;
        // Ends the fight that the last Go began, so that the next case starts without one.
        Events().Emit(EventText::BattleEnd, BattleResultType::Lose);
        Drive::Step();
    }
}

TEST_F(CanvasTest, GoingOnWithNobodyToFightKeepsTheStepForLater) {
    EnterCity(1);
    Events().Emit(EventText::Tansuo, 2);  // 独木桥: one step, and only the hero may cross
    Drive::Step();
    // With the hero resting and nobody else allowed to cross, no one is left to fight.
    Game().player->isXiuxi = true;
    Drive::Tap("GameLayer/TansuoCanvas/Content/Btn");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("没有可参战角色"));
    EXPECT_FALSE(Game().Battle()->GetNode().IsActive());
    EXPECT_FALSE(TheMap().TansuoCanvasCtrl().IsSuccess());
    EXPECT_THAT(Reads("GameLayer/TansuoCanvas/Content/Title"), HasSubstr("(1)"));

    // The message has to be closed before the button beneath it is tapped again.
    Drive::Tap("PromptLayer/Dialog/Content/Btn");
    Game().player->isXiuxi = false;
    Drive::Tap("GameLayer/TansuoCanvas/Content/Btn");
    EXPECT_TRUE(Game().Battle()->GetNode().IsActive());
    EXPECT_TRUE(TheMap().TansuoCanvasCtrl().IsSuccess());
}

TEST_F(CanvasTest, TheHudShowsTheHerosExperienceAgainstTheNextLevel) {
    // The fraction tells text and bar apart: the text drops it and reads 30, while the bar is
    // filled to 0.307.
    Game().playerExperiences[22] = 30.7f;
    Events().Emit(EventText::RefreshPlayerModel);
    Drive::Step();
    EXPECT_EQ(Reads("GameLayer/MapCanvas/Top/Experience/Text"), "30 / 100");
    EXPECT_NEAR(Drive::Find("GameLayer/MapCanvas/Top/Experience/Value")->Get<Image>().fillAmount, 30.7f / 100, 1e-4);
    EXPECT_EQ(Reads("GameLayer/MapCanvas/Top/Name"), "勇者 Lv1");
}

TEST_F(CanvasTest, GatheredAmountsFloatUpOneAfterAnotherAndLossesReadAsLosses) {
    Events().Emit(EventText::CaijiResource, ResourceConsume{.jinqian = 120, .liangshi = 30});
    Drive::Step();
    // After one step only the first amount is up; the second joins it within 0.3 seconds, and two
    // seconds later the first is gone.
    EXPECT_EQ(Reads("GameLayer/MapCanvas/Main/Resources/Caiji"), "金钱 + 120");
    Drive::Wait(0.3f);
    EXPECT_EQ(Reads("GameLayer/MapCanvas/Main/Resources/Caiji"), "金钱 + 120 | 粮食 + 30");
    Drive::Wait(2);
    EXPECT_EQ(Drive::Find("GameLayer/MapCanvas/Main/Resources/Caiji/金钱")->IsActive(), false);

    // The sign is written apart from the number, so a loss reads "- 15" and not "+ -15".
    Events().Emit(EventText::CaijiResource, ResourceConsume{.jinqian = -15});
    Drive::Step();
    EXPECT_EQ(Reads("GameLayer/MapCanvas/Main/Resources/Caiji"), "金钱 - 15");
}

TEST_F(CanvasTest, TheTeleportButtonWaitsForTheCamp) {
    // Looks the button up anew at each call, so the colour is the current one.
    const auto shade = [] { return Drive::Find("GameLayer/MapCanvas/Bottom/NavBox/传送")->Get<Image>().color; };
    EXPECT_NE(shade(), Color::white);
    EnterCity(1);
    Events().Emit(EventText::LeaveCity);
    Drive::Step();
    EXPECT_EQ(shade(), Color::white);
}

TEST_F(CanvasTest, TheDummyTakesNewSettingsOnlyWithAWholeNumber) {
    EnterCity(1);
    Events().Emit(EventText::Muzhuang);
    Drive::Step();
    Drive::Tap("GameLayer/MuzhuangCanvas/Setting");
    Drive::Choose(Drive::Visible("GameLayer/MuzhuangCanvas/SettingWindow/Content/RaceType/Dropdown"), 3);
    Drive::Choose(Drive::Visible("GameLayer/MuzhuangCanvas/SettingWindow/Content/DefType/Dropdown"), 2);
    // A number in words is not accepted: the race and the kind of defence are taken over all the
    // same, but the value stays 0 and the window stays open.
    Drive::Type(Drive::Visible("GameLayer/MuzhuangCanvas/SettingWindow/Content/DefValue/InputField"), "五十");
    Drive::Tap("GameLayer/MuzhuangCanvas/SettingWindow/Content/Btn");
    EXPECT_EQ(Game().raceType, 3);
    EXPECT_EQ(Game().defType, 2);
    EXPECT_EQ(Game().defValue, 0);
    EXPECT_TRUE(Drive::Find("GameLayer/MuzhuangCanvas/SettingWindow")->IsActive());

    // With digits the value is taken, the window closes and the canvas shows all three settings.
    Drive::Type(Drive::Visible("GameLayer/MuzhuangCanvas/SettingWindow/Content/DefValue/InputField"), "50");
    Drive::Tap("GameLayer/MuzhuangCanvas/SettingWindow/Content/Btn");
    EXPECT_EQ(Game().defValue, 50);
    EXPECT_EQ(Reads("GameLayer/MuzhuangCanvas/DefShow"), "种族：兽人\n防御类型：重甲\n防御值：50");
    EXPECT_FALSE(Drive::Find("GameLayer/MuzhuangCanvas/SettingWindow")->IsActive());
}

TEST_F(CanvasTest, TheScreenOffViewGivesBackTheDamageNumbersAsTheyWere) {
    // Both settings are tried, since a view that simply switched the numbers on again when it ends
    // would pass with true alone.
    for (const bool shown : {true, false}) {
        Game().showDamage = shown;
        Game().TansuoSuccess(1);
        EnterCity(1);
        Events().Emit(EventText::GuajiTansuo, 1);
        Drive::Step();
        Drive::Tap("GameLayer/GuajiCanvas/BattleUI/LightOff/Text");
        // The view hides the numbers without touching the player's own setting.
        EXPECT_EQ(Game().showDamage, shown);
        EXPECT_TRUE(Game().hideBattleDamage);
        EXPECT_TRUE(Game().hideBattleBlood);
        EXPECT_THAT(Reads("GameLayer/GuajiCanvas/LightOff"), HasSubstr("挂机时间："));
        // Leaving while the screen is off puts everything back too.
        TheMap().GuajiCanvasCtrl().Leave();
        Drive::Step();
        EXPECT_EQ(Game().showDamage, shown);
        EXPECT_FALSE(Game().hideBattleDamage);
        EXPECT_FALSE(Game().hideBattleBlood);
        EXPECT_FALSE(Game().Battle()->GetNode().IsActive());
        // Closes the dialog that is up after leaving and goes out of the city, so that the second
        // round can enter it afresh.
        Drive::Tap("PromptLayer/Dialog/Content/Btn");
        Events().Emit(EventText::LeaveCity);
        Drive::Step();
    }
}

}  // namespace
}  // namespace kelvarin
