/*
 * Drives the class change window through its node paths and compares what it shows with the state
 * of the game. A test puts certificates into the inventory, opens 转职, picks a cell, taps a button
 * and answers the confirmation; class, stacks and counters are then read from Game(), labels from
 * the nodes. The fixture's helpers put the window's path in front of a short one, while nodes on
 * the prompt layer are named by their full paths. A result dialog is closed before a test goes on
 * in the window.
 */
#include "city/ClassesTest.h"
#include "world/Map.h"

namespace kelvarin {
namespace {

/// The class change over the test tables. The hero starts as 勇者 (22) with 5 points in strength; 骑士 (23) is a human
/// class, 狼人 (24) a beast one. Their certificates are 40022, 40023 and 40024.
class TransferWindowTest : public ClassesTest {
protected:
    static constexpr std::string_view window = "WindowLayer/City/Window/TransferWindow/Content/";
    // Has no closing slash, unlike window: it names a node whose visible children are counted, and
    // Cell adds the slash itself.
    static constexpr std::string_view cells =
        "WindowLayer/City/Window/TransferWindow/Content/ItemBox/ScrollView/Viewport/Content";

    static std::string Path(std::string_view part) { return fmt::format("{}{}", window, part); }
    static void Tap(std::string_view part) { Drive::Tap(Path(part)); }
    static std::string Stat(std::string_view row) { return Raw(Path(fmt::format("RoleData/{}/Text", row))); }
    // The rows come back in this fixed order, which the ElementsAre lists in the tests rely on.
    static std::vector<std::string> Stats() {
        std::vector<std::string> lines;
        for (const std::string_view row : {"Lv", "Hp", "Atk", "Def", "AtkSpeed", "AtkRange"})
            lines.push_back(Stat(row));
        return lines;
    }
    /// The cell of the n-th certificate shown.
    static std::string Cell(int n) { return fmt::format("{}/[{}]", cells, n); }
    // Spells out the tail of cells because Tap puts window in front. Cell(n) is a full path
    // already and would get the prefix twice.
    static void Pick(int n) { Tap(fmt::format("ItemBox/ScrollView/Viewport/Content/[{}]", n)); }

    static void Hold(int itemId, int count) { Game().AddItem(itemId, count); }

    /// What a refusal must leave as it was.
    static auto Kept() { return std::tuple(Game().player->roleId, Game().items, Game().transferCount); }
};

TEST_F(TransferWindowTest, ItShowsThePresentClassAndComparesAPickedOneGreenUnlessItFalls) {
    Hold(40023, 2);
    Open("转职");
    EXPECT_EQ(Raw(Path("RoleName/Text")), "勇者");
    EXPECT_THAT(Stats(),
                ElementsAre("等级：1", "血量：200", "攻击：30", "防御：10", "攻击速度：1.00", "攻击范围：0.60"));
    EXPECT_EQ(VisibleChildren(Path("Skill/SkillContent")), 1);

    // As a knight the hero keeps what he made of 勇者 and adds the knight's growth for the same points; the level is
    // the same 1, and equal reads green.
    Pick(0);
    EXPECT_EQ(Raw(Path("RoleName/Text")), "骑士");
    EXPECT_THAT(Stats(), ElementsAre("等级：1 => <color=green>1</color>", "血量：200 => <color=green>225</color>",
                                     "攻击：30 => <color=green>42</color>", "防御：10 => <color=green>15</color>",
                                     "攻击速度：1.00 => <color=green>1.25</color>",
                                     "攻击范围：0.60 => <color=green>1.30</color>"));
    EXPECT_THAT(Reads(Path("Left")), HasSubstr("种族：人类"));
    EXPECT_EQ(VisibleChildren(Path("Skill/SkillContent")), 2);
    EXPECT_TRUE(Drive::Visible(Cell(0)).At("Selected").IsActive());

    // Return drops the pick but leaves the window open: the present class is shown again and the
    // cell loses its mark.
    Tap("Return");
    EXPECT_EQ(Raw(Path("RoleName/Text")), "勇者");
    EXPECT_FALSE(Drive::Visible(Cell(0)).At("Selected").IsActive());
}

TEST_F(TransferWindowTest, AChangeSpendsOneCertificateAndTheNextComparisonStartsFromTheNewClass) {
    // Two of them, so that the stack outlives the change: the knight's cell stays at 0 with a
    // count of 1, and 勇者's can still be picked at 1.
    Hold(40023, 2);
    Hold(40022, 1);
    Open("转职");
    Pick(0);
    Tap("TransferBtn");
    EXPECT_THAT(Reads("PromptLayer/ConfirmDialog"), HasSubstr("是否要转职为 骑士 ?"));
    Yes();
    EXPECT_EQ(Game().player->roleId, 23);
    EXPECT_EQ(Game().ItemCount(40023), 1);
    EXPECT_EQ(Game().PlayerPoint(23), 4);
    EXPECT_THAT(Game().player->allSkills, testing::IsSupersetOf({2, 3}));
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("转职 骑士 成功"));
    CloseDialog();
    EXPECT_EQ(Raw(Path("RoleName/Text")), "骑士");
    EXPECT_EQ(Raw(fmt::format("{}/Count", Cell(0))), "1");

    // The knight has no points spent: 勇者 would have less attack and reach, the same hit points.
    Pick(1);
    // The left side now holds the knight's real figures. They are 30 attack and 0.80 reach, below
    // the 42 and 1.30 of the first test's comparison, which reckoned with the hero's five points.
    EXPECT_THAT(Stats(), ElementsAre("等级：1 => <color=green>1</color>", "血量：200 => <color=green>200</color>",
                                     "攻击：30 => <color=red>20</color>", "防御：10 => <color=green>10</color>",
                                     "攻击速度：1.00 => <color=green>1.00</color>",
                                     "攻击范围：0.80 => <color=red>0.60</color>"));
}

TEST_F(TransferWindowTest, TheWalkingHeroTakesTheNewClasssShape) {
    Hold(40023, 1);
    // The Ref turns false once its node is gone, which tells a hero built anew from one that was
    // merely altered in place.
    const Ref<Node> before = &TheMap().PlayerNode();
    Open("转职");
    Pick(0);
    Tap("TransferBtn");
    Yes();
    EXPECT_FALSE(before);
    EXPECT_EQ(TheMap().PlayerNode().name, "Player");
}

TEST_F(TransferWindowTest, TheLastCertificateOfAStackLeavesTheList) {
    Hold(40023, 1);
    Hold(40022, 1);
    Open("转职");
    EXPECT_EQ(VisibleChildren(cells), 2);
    Pick(0);
    Tap("TransferBtn");
    Yes();
    CloseDialog();
    EXPECT_FALSE(Game().HasItem(40023));
    // The emptied stack gives up its cell, so 勇者's certificate moves up to index 0.
    EXPECT_EQ(VisibleChildren(cells), 1);
    EXPECT_THAT(Reads(Cell(0)), HasSubstr("1"));
}

TEST_F(TransferWindowTest, OnlyCertificatesOfTheHerosRaceAreOfferedAndNoneSaysSo) {
    Hold(40024, 3);
    Open("转职");
    EXPECT_EQ(VisibleChildren(cells), 0);
    EXPECT_EQ(Raw(Path("ItemBox/Text")), "没有人类种族的转职证");

    Tap("Btn");
    // Added between two openings, so the second one has to list the new certificate and hide the
    // notice that the first one showed.
    Hold(40023, 1);
    Open("转职");
    EXPECT_EQ(VisibleChildren(cells), 1);
    EXPECT_FALSE(Drive::Find(Path("ItemBox/Text"))->IsActive());
}

TEST_F(TransferWindowTest, RefusalsSayWhyAndChangeNothing) {
    Hold(40022, 1);
    Open("转职");
    // std::tuple copies the three values, so this is a snapshot. With std::tie it would refer to
    // the live state, and the comparison below could not fail.
    const auto before = Kept();
    const struct {
        bool pickOwnClass;
        std::string_view button, message;
    } cases[] = {
        {false, "TransferBtn", "无法转职为当前职业"},
        {true, "TransferBtn", "无法转职为当前职业"},
        {false, "YongzheBtn", "你现在已经是勇者了"},
    };
    for (const auto& c : cases) {
        // Clears the pick of the round before; otherwise the own class picked in the second case
        // would still be selected in the third.
        Tap("Return");
        if (c.pickOwnClass) {
            Pick(0);
            // Contains compares whole lines, so a row with an arrow and a second value would not
            // match.
            EXPECT_THAT(Stats(), testing::Contains("血量：200")) << "the own class is shown without comparison";
        }
        Tap(c.button);
        EXPECT_THAT(Reads("PromptLayer/Show"), HasSubstr(c.message)) << c.button;
        EXPECT_FALSE(Drive::Find("PromptLayer/ConfirmDialog")->IsActive());
        EXPECT_EQ(Kept(), before);
        // Gives the message time to go. The first two cases expect the same words, so one left
        // standing would let the second pass without a refusal of its own.
        Drive::Wait(1.5f);
    }
}

TEST_F(TransferWindowTest, TheWayBackTo勇者IsFreeAndKeepsTheCertificates) {
    Hold(40023, 2);
    Open("转职");
    Pick(0);
    Tap("TransferBtn");
    Yes();
    CloseDialog();
    Tap("YongzheBtn");
    EXPECT_THAT(Reads("PromptLayer/ConfirmDialog"), HasSubstr("是否转回勇者?"));
    Yes();
    EXPECT_EQ(Game().player->roleId, 22);
    // Two held, one spent on becoming a knight and none on the way back. The counter below takes
    // in both changes.
    EXPECT_EQ(Game().ItemCount(40023), 1);
    EXPECT_EQ(Game().transferCount, 2);
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("转职 勇者 成功"));
    CloseDialog();
    EXPECT_EQ(Raw(Path("RoleName/Text")), "勇者");
    // The points spent as 勇者 count again: 30 attack, not the 20 that the knight's comparison gives
    // a 勇者 without them.
    EXPECT_EQ(Stat("Atk"), "攻击：30");
}

TEST_F(TransferWindowTest, AQuickSecondYesChangesClassOnce) {
    // Three, so that a second change could be paid for: if both taps got through, 1 would be left
    // instead of 2.
    Hold(40023, 3);
    Open("转职");
    Pick(0);
    Tap("TransferBtn");
    DoubleTap("PromptLayer/ConfirmDialog/Content/Yes");
    EXPECT_EQ(Game().ItemCount(40023), 2);
    EXPECT_EQ(Game().transferCount, 1);

    CloseDialogIfOpen();
    Tap("YongzheBtn");
    // No certificate is spent this way, so the counter is what would show a doubled change, with 3
    // instead of 2.
    DoubleTap("PromptLayer/ConfirmDialog/Content/Yes");
    EXPECT_EQ(Game().player->roleId, 22);
    EXPECT_EQ(Game().transferCount, 2);
}

TEST_F(TransferWindowTest, TheHelpTellsTheRules) {
    Open("转职");
    Tap("Icon");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("5、可不使用转职证转回勇者"));
}

}  // namespace
}  // namespace kelvarin
