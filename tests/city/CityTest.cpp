/*
 * Plays the city screen through its buttons and events and reads back what the entries, windows,
 * prompts and log show. Tests set progress and resources directly on the game and then enter,
 * reopen or refresh, because a screen already drawn does not have to follow such a change. The log
 * gets the closest look: its lines slide in one after another and their nodes are used again, so
 * several tests cut slides short and measure where the lines end up.
 */
#include "battle/Battle.h"
#include "city/CityCtrl.h"
#include "data/cities/CityManager.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

// Begins the game but enters no city, so a test can set up progress first and choose the city
// itself.
class CityTest : public WorldTest {
protected:
    CityTest() { Begin(); }

    static constexpr std::string_view entries = "WindowLayer/City/Content/ScrollView/Viewport/Content/";

    static bool Shown(std::string_view entry) {
        Node* node = Drive::Find(fmt::format("{}{}", entries, entry));
        // An entry that does not exist counts as not shown, the same as a hidden one.
        return node && node->IsActive();
    }
    static void Open(std::string_view entry) { Drive::Tap(fmt::format("{}{}/Button", entries, entry)); }
    static void Refresh() {
        // The step after the event gives the screen a frame to settle before a test looks at the
        // buttons.
        Events().Emit(EventText::RefreshCityBtn);
        Drive::Step();
    }
    /// The first row of a list that reads `text`.
    static std::string Row(const std::string& list, std::string_view text) {
        // The search has no upper bound and returns only on a match, so the text has to be one
        // that the list holds.
        for (int row = 0;; ++row) {
            std::string path = fmt::format("{}/[{}]", list, row);
            if (Reads(path).find(text) != std::string::npos) return path;
        }
    }
    /// Taps a button of the first row of a list that reads `text`.
    static void TapRow(const std::string& list, std::string_view text, std::string_view button) {
        Drive::Tap(fmt::format("{}/{}", Row(list, text), button));
    }

    /// The shown lines of the log that do not stand where they belong: the newest at the top, and each line as far
    /// below the one above it as that one is high.
    static std::vector<std::string> LinesOutOfPlace() {
        std::vector<Node*> lines;
        // Lines waiting to be used again stay among the children, inactive, and must not be
        // measured.
        for (const auto& line : Drive::Find("WindowLayer/City/Log/ScrollView/Viewport/Content")->Children())
            if (line->IsActive()) lines.push_back(line.get());
        // The order of the children says nothing about the order on screen once nodes are used
        // again, so the lines are sorted by height, topmost first.
        std::ranges::sort(lines, std::greater{}, [](const Node* line) { return line->position.y; });
        std::vector<std::string> misplaced;
        float top = 0;
        for (Node* line : lines) {
            if (std::abs(line->position.y - top) > 0.01f)
                misplaced.push_back(fmt::format("{} at {} for {}", line->Get<Text>().GetText(), line->position.y, top));
            top -= line->Box().Size().y;
        }
        return misplaced;
    }

    static int LinesShown() {
        int shown = 0;
        for (const auto& line : Drive::Find("WindowLayer/City/Log/ScrollView/Viewport/Content")->Children())
            shown += line->IsActive() ? 1 : 0;
        return shown;
    }
};

TEST_F(CityTest, TheButtonsFollowTheCityAndTheProgress) {
    EnterCity(1);
    // A fresh game in the camp: nothing built, no boss beaten, so the entries for recruiting,
    // shop, market and fighting again are missing.
    const struct {
        std::string_view entry;
        bool shown;
    } fresh[] = {{"建造", true},  {"招募", false}, {"探索", true}, {"挑战", true}, {"商店", false}, {"市场", false},
                 {"再战", false}, {"仓库", true},  {"整备", true}, {"木桩", true}, {"离开", true},  {"传送", true}};
    for (const auto& c : fresh) EXPECT_EQ(Shown(c.entry), c.shown) << c.entry;

    Game().AddBuilt(1);            // offers troops
    Game().builts.push_back(104);  // the market
    Game().ChallengeSuccess(5);    // a boss
    // The three changes above went straight into the game's data, so the screen has to be told to
    // look at them again.
    Refresh();
    EXPECT_TRUE(Shown("招募"));
    EXPECT_TRUE(Shown("市场"));
    EXPECT_TRUE(Shown("再战"));
}

TEST_F(CityTest, TheFirstVisitToTheCampOpensTeleportingFromTheNextEntryOn) {
    // The button in the menu box, which is a different node from the 传送 entry of the list; that
    // one is shown from the first visit.
    const auto teleport = [] { return Drive::Find("WindowLayer/City/Content/MenuBox/传送")->IsActive(); };
    EnterCity(1);
    EXPECT_TRUE(Game().ControlValue(ControlFlags::Teleport));
    // Entering the camp sets the flag, yet the button still shows the state from before. It
    // appears with the next entry, here into city 2.
    EXPECT_FALSE(teleport());
    Events().Emit(EventText::LeaveCity);
    EnterCity(2);
    EXPECT_TRUE(teleport());
}

TEST_F(CityTest, TheLogShowsLinesOneAtATimeAndKeepsAtMostFifteen) {
    EnterCity(1);
    for (int line = 0; line < 20; ++line) City().AddLog(fmt::format("第{}行", line));
    Drive::Wait(0.6f);
    // Twenty lines were added at once, but after 0.6 s at most three may be visible, since they
    // come in one by one.
    EXPECT_LE(LinesShown(), 3);
    Drive::Wait(15);
    // Fourteen lines remain once everything has come to rest. Of the numbers 0 to 19 these are 6
    // to 19, so 5 is the newest one gone. The text 第5行 does not occur within 第15行, so the check
    // below cannot be misled.
    EXPECT_EQ(LinesShown(), 14);
    EXPECT_THAT(Reads("WindowLayer/City/Log"), HasSubstr("第19行"));
    EXPECT_THAT(Reads("WindowLayer/City/Log"), testing::Not(HasSubstr("第5行")));
}

TEST_F(CityTest, SlidesCutShortByHidingTheScreenStillKeepTheLogToFourteenLines) {
    EnterCity(1);
    for (int line = 0; line < 40; ++line) City().AddLog(fmt::format("第{}行", line));
    // As a fight or a teleport does, the screen goes in the middle of a slide, again and again.
    for (int cut = 0; cut < 30; ++cut) {
        // A quarter of a second between cuts, thirty times over, hides the screen while lines are
        // still queued and moving.
        Drive::Wait(0.25f);
        City().Hide();
        Drive::Step();
        City().Show();
    }
    Drive::Wait(15);
    // A slide that is cut short must still count its line, or the number shown would drift away
    // from fourteen with each cut.
    EXPECT_EQ(LinesShown(), 14);
    EXPECT_THAT(Reads("WindowLayer/City/Log"), HasSubstr("第39行"));
}

TEST_F(CityTest, ALineUsedAgainAfterTheCityWasLeftInTheMiddleOfASlideStandsInItsRow) {
    // Gone from the camp while its first line slides in, by the leave button or by a teleport, into the small town;
    // then back into the camp, whose lines come from the pool.
    const struct {
        std::string_view how;
        float after;
    } cases[] = {{"leave", 0.1f}, {"leave", 0.3f}, {"teleport", 0.2f}};
    for (const auto& c : cases) {
        EnterCity(1);
        Drive::Wait(c.after);
        if (c.how == "leave") {
            Events().Emit(EventText::LeaveCity);
            Drive::Step();
            EnterCity(2);
        } else {
            Events().Emit(EventText::Chuangsong, 2);
            // The teleport takes time of its own, so the test waits for the city screen to be
            // active and then makes sure that it shows the town.
            ASSERT_TRUE(Drive::WaitUntil(2, [] { return City().GetNode().IsActive(); }));
            ASSERT_EQ(City().CityId(), 2);
        }
        // Two seconds let the new city's lines slide in fully, as a line still moving would count
        // as misplaced.
        Drive::Wait(2);
        EXPECT_THAT(LinesOutOfPlace(), IsEmpty()) << c.how << " after " << c.after << " s, in the town";
        Events().Emit(EventText::LeaveCity);
        Drive::Step();
        EnterCity(1);
        Drive::Wait(2);
        EXPECT_THAT(LinesOutOfPlace(), IsEmpty()) << c.how << " after " << c.after << " s, back in the camp";
        // Besides standing in the right places, the log must hold only the camp's own two lines
        // and nothing left over from the town.
        EXPECT_EQ(Reads("WindowLayer/City/Log"), "营地: 起点 | 进入 营地");
        Events().Emit(EventText::LeaveCity);
        Drive::Step();
    }
}

TEST_F(CityTest, ALineLongerThanTheLogTakesTwoRowsAndPushesTheOthersDownByThem) {
    EnterCity(1);
    Drive::Wait(2);
    // Two runs of forty letters with one space between them: the text is too wide for a single row
    // and can break at the space.
    const std::string story(40, 'x');
    City().AddLog(story + " " + story);
    Drive::Wait(1);
    const auto& lines = Drive::Find("WindowLayer/City/Log/ScrollView/Viewport/Content")->Children();
    Node* longLine = nullptr;
    for (const auto& line : lines)
        if (line->IsActive() && line->Get<Text>().GetText().starts_with("xxx")) longLine = line.get();
    ASSERT_NE(longLine, nullptr);
    EXPECT_FALSE(longLine->Get<Text>().Overflows());
    const float height = longLine->Box().Size().y;
    // A single row is 48 high, so more than 80 means that the line really takes two.
    EXPECT_GT(height, 80);
    // The camp's two lines stand below it, one row apart, the nearer one a whole long line down.
    std::vector<float> tops;
    for (const auto& line : lines)
        if (line->IsActive() && line.get() != longLine) tops.push_back(line->position.y);
    std::ranges::sort(tops, std::greater{});
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_FLOAT_EQ(tops[0], -height);
    EXPECT_FLOAT_EQ(tops[1], -height - 48);
}

TEST_F(CityTest, LeavingEmptiesTheLogAndLinesSentMeanwhileAreLost) {
    EnterCity(1);
    Drive::Wait(2);
    Events().Emit(EventText::LeaveCity);
    Drive::Step();
    // Nobody is in a city now. The line must neither fail nor be kept for the next visit, whose
    // log is compared as a whole below.
    City().AddLog("没人看见");
    EnterCity(1);
    Drive::Wait(2);
    EXPECT_EQ(Reads("WindowLayer/City/Log"), "营地: 起点 | 进入 营地");
}

TEST_F(CityTest, BuildingPaysAppliesAndListsWhatItOpened) {
    EnterCity(1);
    Open("建造");
    // The first row is building 1 here. Once it is built it leaves this list, and the same path
    // then leads to 钱庄.
    Drive::Tap("WindowLayer/City/Window/BuildWindow/Content/ScrollView/Viewport/Content/[0]/BuildBtn");
    EXPECT_TRUE(Game().IsBuilt(1));
    // The dialog names what the new building has opened, and it is closed before the window is
    // tapped again.
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("解锁建筑 钱庄"));
    Drive::Tap("PromptLayer/Dialog/Content/Btn");

    // 钱庄 costs more money than there is.
    const std::string row = "WindowLayer/City/Window/BuildWindow/Content/ScrollView/Viewport/Content/[0]";
    EXPECT_THAT(Reads(row), HasSubstr("钱庄"));
    // The price in its short form, where w stands for ten thousand: 12000 money.
    EXPECT_THAT(Reads(row), HasSubstr("1.2w"));
    Drive::Tap(row + "/BuildBtn");
    EXPECT_THAT(Reads("PromptLayer/Show"), HasSubstr("金钱不足"));
    // A refused purchase shows the prompt and leaves the building unbuilt.
    EXPECT_FALSE(Game().IsBuilt(2));
    Drive::Wait(1.5f);

    // The second flag lists what is already built: 民居, the building bought above, with its build
    // button hidden.
    Drive::Tap("WindowLayer/City/Window/BuildWindow/Content/FlagBox/Flag2");
    EXPECT_THAT(Reads(row), HasSubstr("民居"));
    EXPECT_EQ(Drive::Find(row + "/BuildBtn")->IsActive(), false);
}

TEST_F(CityTest, RecruitingAsksForRoomFirstAndThenForThePrice) {
    Game().AddBuilt(1);
    Game().AddBuilt(3);  // 30, 6 and 5
    EnterCity(1);
    Open("招募");
    const struct {
        int cap, used, jinqian, liangshi;
        std::string_view role, refusal;
    } cases[] = {
        {10, 9, 100, 100, "弓手", ""},                // takes 1, fills the cap exactly
        {10, 9, 9999, 9999, "剑士", "人口已达上限"},  // takes 2
        {30, 0, 0, 0, "剑士", "金钱不足"},            // short of money and grain
    };
    // With 9 of 10 places used, 弓手 makes 9 + 1 = 10 and still fits, while 剑士 makes 9 + 2 = 11 and
    // is refused although money is plentiful. The last row has room for 剑士 but nothing to pay
    // with, and money is named first though grain is short too.
    for (const auto& c : cases) {
        // Role 6 takes one place, so this many of them use exactly the wanted number.
        Game().roleIds.assign(static_cast<std::size_t>(c.used), 6);
        Game().renkou = c.cap;
        Game().jinqian = c.jinqian;
        Game().liangshi = c.liangshi;
        // Gives the prompt of the round before time to go, since each refusal is read from the
        // same place.
        Drive::Wait(1.5f);
        // The window is already open when a round begins, so it is closed and opened again to show
        // the cap and resources just set.
        Drive::Tap("WindowLayer/City/Window/ZhaomuWindow/Content/CloseBtn");
        Open("招募");
        TapRow("WindowLayer/City/Window/ZhaomuWindow/Content/ScrollView/Viewport/Content", c.role, "Btn");
        const auto units = Game().roleIds.size();
        if (c.refusal.empty()) {
            EXPECT_EQ(units, static_cast<std::size_t>(c.used) + 1) << c.role;
        } else {
            EXPECT_THAT(Reads("PromptLayer/Show"), HasSubstr(c.refusal)) << c.role;
            // A refusal must not add a unit, whatever the prompt says.
            EXPECT_EQ(units, static_cast<std::size_t>(c.used)) << c.role;
        }
    }
}

TEST_F(CityTest, ARecruitedHeroLeavesTheListAndJoinsTheForces) {
    Game().AddBuilt(1);
    Game().AddBuilt(3);
    Game().renkou = 100;
    // Plenty of room and of each resource, so the only thing under test is what happens to the
    // list and the forces.
    Game().jinqian = Game().liangshi = Game().hunshi = 100000;
    EnterCity(1);
    Open("招募");
    const std::string list = "WindowLayer/City/Window/ZhaomuWindow/Content/ScrollView/Viewport/Content";
    EXPECT_THAT(Reads(list), HasSubstr("贤者"));
    TapRow(list, "贤者", "Btn");
    EXPECT_TRUE(Game().HasRole(30));
    // A hero can be recruited once, so its row is gone as soon as it has joined, without the
    // window being reopened.
    EXPECT_THAT(Reads(list), testing::Not(HasSubstr("贤者")));
    EXPECT_THAT(Reads("WindowLayer/City/Window/ZhaomuWindow/Content/部队信息"), HasSubstr("8 / 100"));
}

TEST_F(CityTest, RecruitingCostsShowInTheShortForm) {
    Game().AddBuilt(1);
    Game().AddBuilt(3);
    // At level 2900 剑士 costs thirty times its 1000 money, 500 grain and 3 soul stones; 弓手 at level 1 costs 50
    // and 20.
    Game().SetArmyLevel(5, 2900);
    EnterCity(1);
    Open("招募");
    const std::string list = "WindowLayer/City/Window/ZhaomuWindow/Content/ScrollView/Viewport/Content";
    // From ten thousand on, an amount is written with w: 30 times 1000 money reads 3w and 30 times
    // 500 grain reads 1.5w. The 30 times 3 soul stones stay below that and read 90 in full.
    const struct {
        std::string_view role, part, reads;
    } cases[] = {{"剑士", "金钱", "3w"},
                 {"剑士", "食物", "1.5w"},
                 {"剑士", "魂石", "90"},
                 {"弓手", "金钱", "50"},
                 {"弓手", "食物", "20"}};
    for (const auto& c : cases)
        EXPECT_EQ(Reads(fmt::format("{}/Resource/{}/Text", Row(list, c.role), c.part)), c.reads) << c.role << c.part;
}

TEST_F(CityTest, AChallengeWonForGoodIsNoLongerListed) {
    EnterCity(1);
    Open("挑战");
    const std::string list = "WindowLayer/City/Window/ChallengeWindow/Content/ScrollView/Viewport/Content";
    EXPECT_THAT(Reads(list), HasSubstr("狼王 (等级:B)"));
    Game().ChallengeSuccess(5);
    // The victory was recorded directly on the game, so the list is asked for again before it is
    // read.
    City().ChallengeClick();
    Drive::Step();
    EXPECT_THAT(Reads(list), testing::Not(HasSubstr("狼王")));
    // The list is not simply empty after the victory: a challenge that was not won is still there.
    EXPECT_THAT(Reads(list), HasSubstr("擂台"));
}

TEST_F(CityTest, ThePreviewListsTheEnemyWithoutABattleButton) {
    EnterCity(1);
    Open("挑战");
    // Tapping the icon only opens the preview. It shows the enemy's units, while the button that
    // would start the fight stays hidden.
    Drive::Tap("WindowLayer/City/Window/ChallengeWindow/Content/ScrollView/Viewport/Content/[0]/Icon");
    EXPECT_THAT(Reads("PromptLayer/BattleInfoDialog"), HasSubstr("剑士 | x 3 | 等级 | 20"));
    EXPECT_FALSE(Drive::Find("PromptLayer/BattleInfoDialog/Content/BtnBox/BattleBtn")->IsActive());
    Drive::Tap("PromptLayer/BattleInfoDialog/Content/BtnBox/CloseBtn");
    EXPECT_FALSE(Drive::Find("PromptLayer/BattleInfoDialog")->IsActive());
}

TEST_F(CityTest, AnIdleRunOfAWonExplorationStartsFromTheRowsOwnFrame) {
    Game().ToVip(true);
    EnterCity(1);
    Open("探索");
    const std::string row = "WindowLayer/City/Window/TansuoWindow/Content/ScrollView/Viewport/Content/[0]";
    // The special status set above is not enough for an idle run; the exploration has to be won
    // once before its button appears.
    EXPECT_FALSE(Drive::Find(row + "/Guaji")->IsActive());
    Game().TansuoSuccess(1);
    City().TansuoClick();
    Drive::Step();
    Drive::Tap(row + "/Guaji");
    // The tap must not start the battle on the spot: the battle's node is still inactive right
    // after it and active 0.2 s later.
    EXPECT_FALSE(Game().Battle()->GetNode().IsActive());
    Drive::Wait(0.2f);
    EXPECT_TRUE(Game().Battle()->GetNode().IsActive());
    // The same battle object serves other fights as well, so the type shows that this one was
    // started as an idle run.
    EXPECT_EQ(Game().Battle()->BattleData().battleType, BattleType::挂机);
}

}  // namespace
}  // namespace kelvarin
