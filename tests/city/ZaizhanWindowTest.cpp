/*
 * Fights beaten bosses again from the city's 再战 window: a boss is chosen from the list, a slider
 * sets the level and Start asks for the battle. The fixture first records the wins, then has the
 * city refresh and attaches a listener that keeps each BattleData announced, so tests can look at
 * the request itself. Most go through the window's nodes; the last one builds the level panel
 * alone from markup.
 */
#include "battle/Battle.h"
#include "city/ClassesTest.h"
#include "city/ZaizhanWindow.h"
#include "engine/ui/Slider.h"

namespace kelvarin {
namespace {

/// Counts the fights that are asked for.
class Starts : public Component {
public:
    std::vector<BattleData> battles;

    void Listen() { Events().AddListener(EventText::BattleBegin, {this, &Starts::Heard}); }
    // Keeps a copy, so a test can still examine the request after the event has been handled.
    void Heard(const BattleData& battle) { battles.push_back(battle); }
};

/// The re-challenge over the test tables: 狼王 (5) and 魔王 (7) are bosses, 擂台 (6) is not. 狼王's groups are three
/// 剑士 of level 20 and a 弓手 that the table leaves to the battle level; city 2 lists only 魔王.
class ZaizhanWindowTest : public ClassesTest {
protected:
    ZaizhanWindowTest() {
        // 擂台 is won as well, so the list has something to leave out.
        for (const int challengeId : {5, 6, 7}) Game().ChallengeSuccess(challengeId);
        // Emitted after the wins, so that what is refreshed already sees them.
        Events().Emit(EventText::RefreshCityBtn);
        starts = &Make("<Node/>").AddComponent<Starts>();
        // Has to come before a test taps Start, since fights announced earlier would not be
        // counted.
        starts->Listen();
    }

    static constexpr std::string_view window = "WindowLayer/City/Window/ZaizhanWindow/";
    static constexpr std::string_view rows =
        "WindowLayer/City/Window/ZaizhanWindow/Content/ScrollView/Viewport/Content";

    static std::string Path(std::string_view part) { return fmt::format("{}{}", window, part); }
    static void Tap(std::string_view part) { Drive::Tap(Path(part)); }
    static Slider& Level() { return Drive::Visible(Path("Window/Set/Content/Slider")).Get<Slider>(); }
    static std::string LevelText() { return Raw(Path("Window/Set/Content/Level")); }
    /// Opens the level panel of the n-th boss listed.
    static void Choose(int n) {
        // The path is complete, so this calls Drive::Tap; the fixture's own Tap would put the
        // window's path in front once more.
        Drive::Tap(fmt::format("{}/[{}]/Btn", rows, n));
        Drive::Step();
    }

    Starts* starts = nullptr;
};

TEST_F(ZaizhanWindowTest, ItListsTheBeatenBossesOfEveryCity) {
    Events().Emit(EventText::LeaveCity);
    EnterCity(2);
    Open("再战");
    // The hero stands in city 2, whose own list has 魔王 alone. Finding 狼王 too shows that the wins
    // count and not the place, and two rows mean that 擂台 was dropped.
    EXPECT_EQ(VisibleChildren(rows), 2);
    EXPECT_THAT(Reads(fmt::format("{}/[0]", rows)), HasSubstr("狼王"));
    EXPECT_THAT(Reads(fmt::format("{}/[1]", rows)), HasSubstr("魔王"));
}

TEST_F(ZaizhanWindowTest, TheLevelRunsFrom120To400AndIsCutToAWholeNumber) {
    Open("再战");
    Choose(0);
    EXPECT_EQ(Raw(Path("Window/Set/Content/Title")), "狼王");
    EXPECT_EQ(LevelText(), "设置等级：120");
    // A value below the range, one above it and one with a fraction: 203.9 gives 203, so the level
    // is cut and not rounded.
    const struct {
        float value;
        std::string_view text;
    } cases[] = {{50, "设置等级：120"}, {999, "设置等级：400"}, {203.9f, "设置等级：203"}};
    for (const auto& c : cases) {
        Level().SetValue(c.value);
        Drive::Step();
        EXPECT_EQ(LevelText(), c.text) << c.value;
    }
    // Takes the slider to its end as a player would, where the cases above set the value directly.
    Drive::Slide(Drive::Visible(Path("Window/Set/Content/Slider")), 1);
    EXPECT_EQ(LevelText(), "设置等级：400");
}

TEST_F(ZaizhanWindowTest, EveryGroupFightsAtTheChosenLevelForNoReward) {
    Open("再战");
    Choose(0);
    Level().SetValue(333.7f);
    Tap("Window/Set/Content/Start");
    ASSERT_EQ(starts->battles.size(), 1u);
    const BattleData& battle = starts->battles.front();
    EXPECT_EQ(battle.battleType, BattleType::再战);
    EXPECT_EQ(battle.battleItemId, 5);
    EXPECT_EQ(battle.battleEnvType, BattleEnvType::山地);
    // 333.7 becomes 333 for both groups: it replaces the level 20 that the table gives the 剑士 and
    // fills in the one it leaves open for the 弓手. The numbers of fighters stay 3 and 1.
    EXPECT_THAT(battle.armies, ElementsAre(Armies{5, 3, 333, 0, 0}, Armies{6, 1, 333, 1.5f, 99}));
    EXPECT_THAT(battle.battleRewardItemDatas, IsEmpty());
    EXPECT_TRUE(Game().Battle()->GetNode().IsActive());
}

TEST_F(ZaizhanWindowTest, AQuickSecondTapOnStartStartsOneFight) {
    Open("再战");
    Choose(1);
    DoubleTap(Path("Window/Set/Content/Start"));
    EXPECT_EQ(starts->battles.size(), 1u);
}

TEST_F(ZaizhanWindowTest, WithNobodyToFightNothingStarts) {
    // The hero is the one fighter here, so with him resting nobody can take part.
    Game().player->isXiuxi = true;
    Open("再战");
    Choose(0);
    Tap("Window/Set/Content/Start");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("没有可参战角色"));
    EXPECT_TRUE(starts->battles.empty());
    CloseDialog();
    // The refusal leaves the level panel open for another try.
    EXPECT_TRUE(Drive::Visible(Path("Window/Set")).IsActive());
}

TEST_F(ZaizhanWindowTest, TheWindowAndItsLevelOutlastTheFightAndARefill) {
    Open("再战");
    Choose(0);
    Level().SetValue(250);
    // Fills the list again while the panel is open. 250 differs from the starting 120, so a reset
    // would show.
    City().ZaizhanClick();
    Drive::Step();
    EXPECT_EQ(LevelText(), "设置等级：250");

    Tap("Window/Set/Content/Start");
    // The end is announced by hand, so the result does not hang on how a fight would go.
    Events().Emit(EventText::BattleEnd, BattleResultType::Lose);
    Drive::Step();
    EXPECT_TRUE(Drive::Visible(Path("Window/Set")).IsActive());
    EXPECT_EQ(LevelText(), "设置等级：250");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("挑战失败"));
}

TEST_F(ZaizhanWindowTest, ATemplatesRangeMovesTheStartToo) {
    // Uses the node names that the paths of the real window have under Set: Content with Title,
    // Level, Slider and Start.
    Node& panel = MakeUi(R"(<Node component="ZaizhanSet" min="150" max="180" inset="0">
        <Image name="Image" component="Button"/>
        <Node name="Content" layout="column" width="600">
          <Text name="Title"/><Text name="Level"/><Slider name="Slider" width="500"/>
          <Button name="Start" label="开始"/><Button name="CloseBtn" label="关"/>
        </Node>
      </Node>)");
    auto& set = panel.Get<ZaizhanSet>();
    set.Init();
    set.Show(7);
    Drive::Step();
    auto& slider = panel.Get<Slider>("Content/Slider");
    // The start follows the template's min, 150 instead of 120, and below its max cuts 999 to 180.
    EXPECT_EQ(slider.Value(), 150);
    EXPECT_EQ(panel.Get<Text>("Content/Level").GetText(), "设置等级：150");
    slider.SetValue(999);
    EXPECT_EQ(set.Level(), 180);
}

}  // namespace
}  // namespace kelvarin
