/*
 * Marks heroes as fallen, opens the revive window by touch and follows a revival through its
 * confirmation. The tests compare three things: the isDie flags in the game, the rows that show,
 * and the lines that a listener in the scene hears for the city log. Flags are set before the
 * window is opened, since the list is read after opening; a change made while it is open is
 * announced with RefreshReborn.
 */
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// A new game with the heroes 游侠 and 贤者, standing in the town, which has the revive button.
class RebornWindowTest : public WorldTest {
protected:
    RebornWindowTest() {
        Begin();
        Game().AddRole(Roles().DataToRole(7));
        Game().AddRole(Roles().DataToRole(30));
        // The listener is attached before the city is entered, so no log line of the test can come
        // before it. The fixture keeps only a plain pointer to the component.
        heard = &Make("<Node/>").AddComponent<CityLogHeard>();
        heard->Listen();
        EnterCity(2);
    }

    static constexpr std::string_view list = "WindowLayer/City/Window/RebornWindow/Content/ScrollView";

    static void Open() {
        Drive::Tap("WindowLayer/City/Content/ScrollView/Viewport/Content/复活/Button");
        Drive::Step();
    }
    // Counts active children only, so a row node that stays in the list but is switched off is not
    // taken for a hero.
    static int RowsShown() {
        int shown = 0;
        for (const auto& row : Drive::Find(fmt::format("{}/Viewport/Content", list))->Children())
            shown += row->IsActive() ? 1 : 0;
        return shown;
    }

    CityLogHeard* heard = nullptr;
};

TEST_F(RebornWindowTest, OnlyTheFallenAreListedNotThoseWhoRest) {
    Open();
    EXPECT_EQ(RowsShown(), 0);
    EXPECT_THAT(Reads(list), HasSubstr("没有阵亡的英雄"));
    Drive::Tap("WindowLayer/City/Window/RebornWindow/Content/CloseBtn");

    // One hero has fallen and the other only rests, so a list that took in everyone unfit to fight
    // would show two rows.
    Game().GetRole(7)->isDie = true;
    Game().GetRole(30)->isXiuxi = true;
    Open();
    EXPECT_EQ(RowsShown(), 1);
    EXPECT_THAT(Reads(list), HasSubstr("游侠"));
    EXPECT_THAT(Reads(list), testing::Not(HasSubstr("贤者")));
}

TEST_F(RebornWindowTest, AConfirmedRevivalIsFreeToldLoggedAndTakesTheRowAway) {
    Game().GetRole(7)->isDie = true;
    Game().GetRole(30)->isDie = true;
    Game().hunshi = 50;
    Open();
    EXPECT_EQ(RowsShown(), 2);
    // This is a path and not a node, so each tap goes to whatever row stands first at that moment.
    const std::string row = fmt::format("{}/Viewport/Content/[0]", list);

    Drive::Tap(row + "/Btn");
    EXPECT_THAT(Reads("PromptLayer/ConfirmDialog"), HasSubstr("是否要复活 游侠 ?"));
    // A refusal has to leave both the hero and the list as they were, which lets the same row be
    // tapped again below.
    Drive::Tap("PromptLayer/ConfirmDialog/Content/No");
    EXPECT_TRUE(Game().GetRole(7)->isDie);
    EXPECT_EQ(RowsShown(), 2);

    Drive::Tap(row + "/Btn");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    EXPECT_FALSE(Game().GetRole(7)->isDie);
    EXPECT_TRUE(Game().GetRole(30)->isDie);
    // The purse held 50 魂石 before the revival, so an unchanged 50 shows that nothing was charged.
    EXPECT_EQ(Game().hunshi, 50);
    EXPECT_EQ(RowsShown(), 1);
    EXPECT_THAT(Reads(list), testing::Not(HasSubstr("游侠")));
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr("游侠复活成功"));
    EXPECT_THAT(heard->lines, ElementsAre("游侠复活成功"));
}

TEST_F(RebornWindowTest, TwoTapsOnTheConfirmationReviveOnceAndLogOnce) {
    Game().GetRole(7)->isDie = true;
    Open();
    Drive::Tap(fmt::format("{}/Viewport/Content/[0]/Btn", list));
    Drive::DoubleTap("PromptLayer/ConfirmDialog/Content/Yes");
    // Lets the second tap play out before the log is read; a second revival would add a second
    // line.
    Drive::Wait(1);
    EXPECT_FALSE(Game().GetRole(7)->isDie);
    EXPECT_THAT(heard->lines, ElementsAre("游侠复活成功"));
}

TEST_F(RebornWindowTest, AConfirmationAnsweredAfterItsHeroRoseElsewhereRevivesNobodyElse) {
    // The confirmation is opened for 游侠 while he is in row 0, and then the list moves up beneath
    // it. If the answer were applied to the row's present hero, 贤者 would rise in his place.
    Game().GetRole(7)->isDie = true;
    Game().GetRole(30)->isDie = true;
    Open();
    Drive::Tap(fmt::format("{}/Viewport/Content/[0]/Btn", list));
    // Meanwhile 游侠 rises by other means, and the first row shows 贤者.
    Game().GetRole(7)->isDie = false;
    Events().Emit(EventText::RefreshReborn);
    Drive::Step();
    EXPECT_THAT(Reads(fmt::format("{}/Viewport/Content/[0]", list)), HasSubstr("贤者"));
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    EXPECT_TRUE(Game().GetRole(30)->isDie);
    // 游侠 is already up when Yes is tapped, so no success may be logged for him either.
    EXPECT_TRUE(heard->lines.empty());
}

}  // namespace
}  // namespace kelvarin
