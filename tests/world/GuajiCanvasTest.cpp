#include <nlohmann/json.hpp>

#include "battle/Battle.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "battle/screen/DamageShow.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/core/Files.h"
#include "engine/draw/Display.h"
#include "engine/draw/Renderer.h"
#include "save/SaveManager.h"
#include "support/TimeZone.h"
#include "world/GuajiCanvasCtrl.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

constexpr std::string_view canvas = "GameLayer/GuajiCanvas/";

/// Keeps the names of the events that it hears.
struct Ear : Object {
    std::vector<std::string> heard;
    void Hear(std::string_view eventName, Payload) { heard.emplace_back(eventName); }
    long Count(std::string_view eventName) const { return std::ranges::count(heard, eventName); }
};

/// Idle runs over the test tables from the camp. On 独木桥 the hero fights one swordsman at a time, and at his top
/// level he wins every fight.
class GuajiCanvasTest : public WorldTest {
protected:
    GuajiCanvasTest() {
        Begin();
        Game().SetPlayerLevel(22, 5);
        Game().ClearSkill();
        EnterCity(1);
    }

    static constexpr int bridge = 2;

    static GuajiCanvasCtrl& Canvas() { return TheMap().GuajiCanvasCtrl(); }
    static void StartRun(int tansuoId = bridge) {
        Events().Emit(EventText::GuajiTansuo, tansuoId);
        Drive::Step();
    }
    static void ScreenOff() { Drive::Tap(fmt::format("{}BattleUI/LightOff/Text", canvas)); }
    static void ScreenOn() { Drive::Tap(fmt::format("{}LightOff/LightOn", canvas)); }
    static bool ScreenIsOff() { return Drive::Find(fmt::format("{}LightOff", canvas))->IsActiveInHierarchy(); }
    /// Leaves by the canvas's button, and taps away the message that the run is over.
    static void LeaveRun() {
        Drive::Tap(fmt::format("{}BattleUI/Leave", canvas));
        Drive::Tap("PromptLayer/Dialog/Content/Btn");
    }
    /// The battle canvas's own switch, which the player can reach during a run.
    static void SwitchNumbers() { Drive::Tap("GameLayer/BattleCanvas/SwitchDamageShow"); }
    static bool SavedShowDamage() {
        return nlohmann::json::parse(*Files::Read(Saves().FileName())).at("showDamage").get<bool>();
    }
    /// Everything that hides the battle is back as it was.
    static void ExpectBattleShown() {
        const GameManager& game = Game();
        EXPECT_FALSE(game.hideBattleDamage);
        EXPECT_FALSE(game.hideBattleBlood);
        EXPECT_FALSE(game.hideBattleSpecial);
        EXPECT_TRUE(game.Camera().IsLive());
    }
};

TEST_F(GuajiCanvasTest, TheScreenOffViewHidesTheNumbersButLeavesThePlayersSetting) {
    const struct {
        bool shown;
        std::string_view end;
    } cases[] = {{true, "亮屏"}, {false, "亮屏"}, {true, "离开"}, {false, "离开"}, {true, "战败"}};
    for (const auto& c : cases) {
        Game().showDamage = c.shown;
        StartRun();
        ScreenOff();
        EXPECT_TRUE(ScreenIsOff());
        EXPECT_EQ(Game().showDamage, c.shown) << c.end;
        EXPECT_TRUE(Game().hideBattleDamage);
        EXPECT_TRUE(Game().hideBattleBlood);
        EXPECT_TRUE(Game().hideBattleSpecial);
        EXPECT_FALSE(Game().Camera().IsLive());
        EXPECT_FALSE(Drive::Find(fmt::format("{}BattleUI", canvas))->IsActiveInHierarchy());
        if (c.end == "亮屏") {
            ScreenOn();
            EXPECT_TRUE(Drive::Find(fmt::format("{}BattleUI", canvas))->IsActiveInHierarchy());
            LeaveRun();
        } else if (c.end == "离开") {
            // The leave button is hidden with the screen off; the run ends from its window.
            Canvas().Leave();
            Drive::Tap("PromptLayer/Dialog/Content/Btn");
        } else {
            // As the battle ends an idle run that it lost.
            Events().Emit(EventText::BattleEnd, BattleResultType::Lose);
            Drive::Tap("PromptLayer/Dialog/Content/Btn");
        }
        EXPECT_FALSE(ScreenIsOff()) << c.end;
        EXPECT_EQ(Game().showDamage, c.shown) << c.end;
        ExpectBattleShown();
    }
}

TEST_F(GuajiCanvasTest, ALaterRunGivesBackNothingOfAnEarlierScreenOff) {
    Game().showDamage = true;
    StartRun();
    ScreenOff();
    ScreenOn();
    LeaveRun();
    // The player turns the numbers off during the next run, and never turns the screen off in it.
    StartRun();
    SwitchNumbers();
    EXPECT_FALSE(Game().showDamage);
    LeaveRun();
    EXPECT_FALSE(Game().showDamage);
    Drive::Wait(4);
    EXPECT_FALSE(SavedShowDamage());
}

TEST_F(GuajiCanvasTest, ASaveWhileTheScreenIsOffKeepsThePlayersSettingAndNoNumberIsMade) {
    Ear ear;
    Events().AddListener(EventText::DamageShowItem, {&ear, &Ear::Hear});
    Events().AddListener(EventText::GuajiTansuoContinue, {&ear, &Ear::Hear});
    Saves().Save(true);
    StartRun();
    SwitchNumbers();
    ASSERT_TRUE(Game().showDamage);
    ASSERT_TRUE(Drive::WaitUntil(10, [&] { return ear.Count(EventText::DamageShowItem) > 0; }));

    ScreenOff();
    EXPECT_EQ(Game().Battle()->BattleCanvasCtrl().DamageShow().ShowingCount(), 0u);
    ear.heard.clear();
    // The battle saves after a win when more than 5 s have gone by since it last did.
    ASSERT_TRUE(Drive::WaitUntil(60, [&] { return ear.Count(EventText::GuajiTansuoContinue) >= 3; }));
    EXPECT_EQ(ear.Count(EventText::DamageShowItem), 0);
    EXPECT_TRUE(SavedShowDamage());

    // The game ends here, without a warning; the next one starts from that save, with the battle shown.
    Enter();
    EXPECT_TRUE(Game().showDamage);
    EXPECT_FALSE(Game().hideBattleDamage);
    EXPECT_TRUE(Game().Camera().IsLive());
}

TEST_F(GuajiCanvasTest, TheIdleTimeRunsAcrossTheFightsOfOneRunAndStartsAgainWithTheNext) {
    Ear ear;
    Events().AddListener(EventText::GuajiTansuoContinue, {&ear, &Ear::Hear});
    StartRun();
    ScreenOff();
    Drive::Wait(65);
    const TimeZone beijing("CST-8");
    unixTime += 65;
    Drive::Step();
    EXPECT_GE(ear.Count(EventText::GuajiTansuoContinue), 2);
    EXPECT_THAT(Reads(fmt::format("{}LightOff/GuajiTime", canvas)), testing::StartsWith("挂机时间：1分钟5秒"));
    EXPECT_EQ(Reads(fmt::format("{}LightOff/Time", canvas)), "12:01");
    EXPECT_EQ(Reads(fmt::format("{}LightOff/Date", canvas)), "2026年01月01日");
    ScreenOn();
    LeaveRun();

    StartRun();
    ScreenOff();
    EXPECT_EQ(Reads(fmt::format("{}LightOff/GuajiTime", canvas)), "挂机时间：");
}

TEST_F(GuajiCanvasTest, WhenNobodyMayFightAnyMoreTheRunEndsAsALostOne) {
    Ear ear;
    Events().AddListener(EventText::BattleBegin, {&ear, &Ear::Hear});
    StartRun();
    // Only the hero may cross the bridge, and he goes to rest during the fight. The empty field after his win is lost,
    // so a run left alone does not keep the screen awake for nothing.
    Game().player->isXiuxi = true;
    ASSERT_TRUE(Drive::WaitUntil(30, [] { return !Canvas().GetNode().IsActive(); }));
    EXPECT_EQ(ear.Count(EventText::BattleBegin), 2);
    EXPECT_EQ(Reads("PromptLayer/Dialog/Content/Text"), "挂机已退出");
    EXPECT_FALSE(Game().Battle()->GetNode().IsActive());
    EXPECT_TRUE(Screen::Get().sleepAllowed);
    EXPECT_TRUE(Drive::Visible("WindowLayer/City/Window/TansuoWindow").IsActive());
}

TEST_F(GuajiCanvasTest, WhileTheScreenIsOffNothingOfTheBattleIsDrawn) {
    Display display = Display::Offscreen({1080, 1920});
    Renderer renderer(display);
    Node& battle = Game().Battle()->GetNode();
    Node& battleCanvas = Game().Battle()->BattleCanvasCtrl().GetNode();
    // What the frame loses when the battle and its canvas are taken away for a moment.
    const auto drawnOfTheBattle = [&] {
        const size_t whole = renderer.Prepare().vertices.size();
        battle.SetActive(false);
        battleCanvas.SetActive(false);
        const size_t without = renderer.Prepare().vertices.size();
        battle.SetActive(true);
        battleCanvas.SetActive(true);
        return whole - without;
    };

    Game().showDamage = true;
    StartRun();
    // A crowded fight that goes on, against dummies that hit nobody, with numbers flying.
    Events().Emit(EventText::BattleBegin, BattleData{.battleType = BattleType::挂机,
                                                     .battleItemId = bridge,
                                                     .armies = {{.roleId = 71, .count = 30, .level = 1}}});
    Drive::Wait(2);
    EXPECT_GT(drawnOfTheBattle(), 0u);

    ScreenOff();
    EXPECT_EQ(drawnOfTheBattle(), 0u);
    Drive::Wait(2);
    EXPECT_EQ(drawnOfTheBattle(), 0u);

    ScreenOn();
    Drive::Step();
    EXPECT_GT(drawnOfTheBattle(), 0u);
}

TEST_F(GuajiCanvasTest, AMinimisedRunFightsLootsAndSavesAndTheGamePausesWhenItEnds) {
    Ear ear;
    Events().AddListener(EventText::GuajiTansuoContinue, {&ear, &Ear::Hear});
    StartRun();
    ScreenOff();
    const auto resources = [] {
        int sum = 0;
        for (const auto type : {ResourceType::金钱, ResourceType::木材, ResourceType::铁矿, ResourceType::粮食})
            sum += Game().Resource(type);
        return sum;
    };
    const int before = resources();
    const auto saved = std::filesystem::last_write_time(Saves().FileName());

    Engine::Get().SetMinimized(true);
    const double started = Time::Now();
    Drive::Wait(30);
    EXPECT_FALSE(Engine::Get().IsPaused());
    EXPECT_NEAR(Time::Now() - started, 30, 1e-3);
    EXPECT_GE(ear.Count(EventText::GuajiTansuoContinue), 3);
    EXPECT_GT(resources(), before);
    EXPECT_GT(std::filesystem::last_write_time(Saves().FileName()), saved);

    // The run ends while nobody looks, and with it the game's waking hours.
    Canvas().Leave();
    Drive::Step();
    const double ended = Time::Now();
    Drive::Wait(5);
    EXPECT_TRUE(Engine::Get().IsPaused());
    EXPECT_EQ(Time::Now(), ended);
    Engine::Get().SetMinimized(false);
    Drive::Step();
    EXPECT_FALSE(Engine::Get().IsPaused());
}

}  // namespace
}  // namespace kelvarin
