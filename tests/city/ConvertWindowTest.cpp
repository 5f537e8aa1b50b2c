/*
 * Plays the rebirth window as a player would, by tapping arrows, the convert button and the
 * prompts, and compares both the texts shown and the state of the game. Each test sets an exact
 * stock, opens the window from the city and reads the race and its price. The ring of races leaves
 * out the hero's own, so a rebirth changes what the arrows reach, and the expected names follow
 * from the race held at that moment.
 */
#include "city/ClassesTest.h"
#include "city/ConvertWindow.h"

namespace kelvarin {
namespace {

/// The rebirth over the test tables. The races on offer are 人类 (free, becomes 勇者 22), 野兽 (3 铁片, 1 龙鳞 and 200
/// soul stones, becomes 狼人 24) and 神族 (500 soul stones, becomes 贤者 30).
class ConvertWindowTest : public ClassesTest {
protected:
    static constexpr std::string_view window = "WindowLayer/City/Window/ConvertWindow/Content/";

    static std::string Path(std::string_view part) { return fmt::format("{}{}", window, part); }
    static void Tap(std::string_view part) { Drive::Tap(Path(part)); }
    static std::string RaceName() { return Raw(Path("RaceName")); }
    // Reads the text with its markup, so that the colour, red when short and green when enough, is
    // compared too.
    static std::string Price(int cell) { return Raw(Path(fmt::format("Consume/[{}]/Text", cell))); }

    // Sets the stock to exactly these numbers, whatever was held before: the old count is removed
    // first, and a zero simply adds nothing back.
    static void Own(int tiepian, int longlin, int hunshi) {
        for (const auto& [itemId, count] : {std::pair{5, tiepian}, std::pair{12, longlin}}) {
            Game().RemoveItem(itemId, Game().ItemCount(itemId));
            if (count > 0) Game().AddItem(itemId, count);
        }
        Game().hunshi = hunshi;
    }
    // The tuple holds values and not references, so a result taken before a tap can be compared
    // with one taken after it.
    static auto Kept() { return std::tuple(Game().player->roleId, Game().items, Game().hunshi, Game().convertCount); }
};

TEST_F(ConvertWindowTest, TheArrowsGoRoundTheRaceRingPastTheHerosOwn) {
    Open("转生");
    EXPECT_EQ(RaceName(), "野兽");
    // The hero is human, so only two of the three races are offered and either arrow swaps them.
    // Going right from 神族 passes over 人类 and lands on 野兽.
    const struct {
        std::string_view arrow, race;
    } steps[] = {{"ArrowRight", "神族"}, {"ArrowRight", "野兽"}, {"ArrowLeft", "神族"}, {"ArrowLeft", "野兽"}};
    for (const auto& step : steps) {
        Tap(step.arrow);
        EXPECT_EQ(RaceName(), step.race) << step.arrow;
    }
}

TEST_F(ConvertWindowTest, ThePriceReadsWhatIsHeldAgainstWhatIsAskedAndTheSoulStonesOnlyWhenAsked) {
    // One of each kind of cell: 2 of 3 iron pieces is short, 1 of 1 scale is just enough, and 150
    // of 200 soul stones is short.
    Own(2, 1, 150);
    Open("转生");
    EXPECT_EQ(VisibleChildren(Path("Consume")), 3);
    EXPECT_EQ(Price(0), "<color=red>2</color> / 3");
    EXPECT_EQ(Price(1), "<color=green>1</color> / 1");
    EXPECT_EQ(Price(2), "<color=red>150</color> / 200");
    EXPECT_TRUE(Drive::Visible(Path("Consume/[2]")).name == "HunshiItem");

    Tap("ArrowRight");
    EXPECT_EQ(VisibleChildren(Path("Consume")), 1);
    // 神族 asks for no items, so the soul stone cell is looked up by name here, not by its place
    // among the cells.
    EXPECT_EQ(Raw(Path("Consume/HunshiItem/Text")), "<color=red>150</color> / 500");

    // Once the hero is a beast, 人类 is on offer, and it asks for nothing.
    Game().Transfer(24);
    // Opened again as a beast, the window starts at 神族, and one step right reaches 人类.
    Tap("CloseBtn");
    Open("转生");
    Tap("ArrowRight");
    EXPECT_EQ(RaceName(), "人类");
    EXPECT_EQ(VisibleChildren(Path("Consume")), 0);
    EXPECT_TRUE(Drive::Visible(Path("Free")).IsActive());
}

TEST_F(ConvertWindowTest, AShortPriceNamesTheFirstThingMissingAndSpendsNothing) {
    // Each case meets every demand before the one it names. The first lacks all three things and
    // still names the iron pieces, which fixes the order of the checks.
    const struct {
        int tiepian, longlin, hunshi;
        std::string_view message;
    } cases[] = {
        {2, 0, 0, "铁片数量不足"},
        {3, 0, 999, "龙鳞数量不足"},
        {3, 1, 199, "魂石数量不足"},
    };
    Open("转生");
    for (const auto& c : cases) {
        // The stock changes while the window stays open, so the refusal has to come from what is
        // held at the tap.
        Own(c.tiepian, c.longlin, c.hunshi);
        const auto before = Kept();
        Tap("ConvertBtn");
        EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr(c.message));
        EXPECT_FALSE(Drive::Find("PromptLayer/ConfirmDialog")->IsActive());
        EXPECT_EQ(Kept(), before) << c.message;
        CloseDialog();
    }
}

TEST_F(ConvertWindowTest, ARebirthPaysTheWholePriceOnceAndShowsTheRaceAfterTheNewOne) {
    // Exactly twice the price of 3, 1 and 200. A second payment could be met, so only a guard
    // against the second tap leaves half of everything.
    Own(6, 2, 400);
    Open("转生");
    Tap("ConvertBtn");
    EXPECT_THAT(Reads("PromptLayer/ConfirmDialog"), HasSubstr("是否转生为野兽?"));
    DoubleTap("PromptLayer/ConfirmDialog/Content/Yes");
    EXPECT_EQ(Game().player->roleId, 24);
    EXPECT_EQ(Game().ItemCount(5), 3);
    EXPECT_EQ(Game().ItemCount(12), 1);
    EXPECT_EQ(Game().hunshi, 200);
    EXPECT_EQ(Game().convertCount, 1);
    EXPECT_EQ(Game().transferCount, 1);
    // The second of the two taps may already have closed the message of success, so it is closed
    // only if it is still there.
    CloseDialogIfOpen();
    EXPECT_EQ(RaceName(), "神族");
    Tap("ArrowRight");
    EXPECT_EQ(RaceName(), "人类");
}

TEST_F(ConvertWindowTest, ARebirthIntoAClassHeldBeforeFindsItsLevelAndPoints) {
    Game().SetPlayerLevel(22, 4);
    const PlayerAttr yongzhe = Game().PlayerAttr(22);
    // Exactly the price of 野兽. The way back to 人类 is free, so no more stock is needed.
    Own(3, 1, 200);
    Open("转生");
    Tap("ConvertBtn");
    Yes();
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("转生野兽成功"));
    CloseDialog();
    EXPECT_EQ(Game().GetPlayerLevel(), 1);
    EXPECT_EQ(Game().PlayerAttr(), (PlayerAttr{.point = 4}));

    // After the first rebirth the window shows 神族, so a single step right offers 人类 again. Level 4
    // and the saved points must then return, although the beast was at level 1.
    Tap("ArrowRight");
    Tap("ConvertBtn");
    Yes();
    EXPECT_EQ(Game().player->roleId, 22);
    EXPECT_EQ(Game().GetPlayerLevel(), 4);
    EXPECT_EQ(Game().PlayerAttr(), yongzhe);
    EXPECT_EQ(Game().convertCount, 2);
}

TEST_F(ConvertWindowTest, ACellOfThePriceShowsItsItem) {
    Open("转生");
    Tap("Consume/[1]/Item");
    EXPECT_THAT(Reads("PromptLayer/ItemDialog"), HasSubstr("龙鳞"));
}

}  // namespace
}  // namespace kelvarin
