/*
 * Plays the army roster through its buttons and toggles and compares what the rows show with the
 * state of the game. Tests first fill the game with the ranger and troops, then open the dialog,
 * tap by node path, and read back both the nodes and the roles. Row 0 is the player, heroes come
 * next and troops last, so the row indices in the tests depend on who was added.
 */
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Toggle.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The roster over the test tables: 剑士 (role 5) take 2 population each, 弓手 (6) 1, the ranger 游侠 (7) 5.
class ZhengbeiDialogTest : public WorldTest {
protected:
    ZhengbeiDialogTest() { Begin(); }

    static constexpr std::string_view rows = "PromptLayer/ZhengbeiDialog/Content/ScrollView/Viewport/Content";
    // Builds the path of a row or of a node inside it: Row(1, "Renkou") ends in
    // "Content/[1]/Renkou", and without a part the path stops at "[1]".
    static std::string Row(int index, std::string_view part = "") {
        return part.empty() ? fmt::format("{}/[{}]", rows, index) : fmt::format("{}/[{}]/{}", rows, index, part);
    }
    // A node that is missing counts as not shown, and so does one whose parent is hidden.
    static bool Shows(int index, std::string_view part) {
        Node* node = Drive::Find(Row(index, part));
        return node && node->IsActiveInHierarchy();
    }
    // Counts the active children only, since a hidden row may still be among them. The roster has
    // to be open.
    static int RowCount() {
        int shown = 0;
        for (const auto& row : Drive::Find(rows)->Children()) shown += row->IsActive() ? 1 : 0;
        return shown;
    }
    static void Open() {
        Dialogs().ShowArmy();
        Drive::Step();
    }
    // Adds the hero and sets its state on the role that the game holds, not on a copy, so a test
    // can watch the returned reference change after a tap. Call it before Open, so that the rows
    // are drawn from these flags.
    static Role& Ranger(bool fallen = false, bool resting = false) {
        Game().AddRole(Roles().DataToRole(7));
        Role& ranger = *Game().GetRole(7);
        ranger.isDie = fallen;
        ranger.isXiuxi = resting;
        return ranger;
    }
    // Troops are added by bare id, and those of one id share a row with a count.
    static void Troops(int roleId, int count) {
        for (int i = 0; i < count; ++i) Game().AddRole(roleId);
    }
    static std::string Toast() { return Reads("PromptLayer/TextPromptDialog"); }
    // Empty when no message is open, so comparing with "" checks that nothing was said.
    static std::string Message() {
        Node* dialog = Drive::Find("PromptLayer/Dialog");
        return dialog && dialog->IsActive() ? Reads("PromptLayer/Dialog/Content/Text") : "";
    }
};

TEST_F(ZhengbeiDialogTest, EachKindOfRowShowsWhatItsKindCanDo) {
    Ranger();
    Troops(5, 3);
    Open();
    EXPECT_EQ(Reads("PromptLayer/ZhengbeiDialog/Content/Title"), "部 队");
    // The player, the ranger and a single row for the three swordsmen.
    ASSERT_EQ(RowCount(), 3);
    const struct {
        int row;
        std::string_view mark;
        bool equip, rest, dismiss, renkou;
        std::string_view count;
    } cases[] = {{0, "玩\n家", true, true, false, false, ""},
                 {1, "英\n雄", true, true, false, true, ""},
                 {2, "", false, false, true, true, "x 3"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Shows(c.row, "Hero"), !c.mark.empty()) << c.row;
        if (!c.mark.empty()) {
            EXPECT_EQ(Drive::Find(Row(c.row, "Hero/Text"))->Get<Text>().GetText(), c.mark);
        }
        EXPECT_EQ(Shows(c.row, "BtnBox/EquipBtn"), c.equip) << c.row;
        EXPECT_EQ(Shows(c.row, "BtnBox/Xiuxi"), c.rest) << c.row;
        EXPECT_EQ(Shows(c.row, "BtnBox/RemoveBtn"), c.dismiss) << c.row;
        EXPECT_EQ(Shows(c.row, "Renkou"), c.renkou) << c.row;
        EXPECT_EQ(Shows(c.row, "BtnBox/Count"), !c.count.empty()) << c.row;
        if (!c.count.empty()) {
            EXPECT_EQ(Reads(Row(c.row, "BtnBox/Count")), c.count);
        }
        EXPECT_FALSE(Shows(c.row, "BtnBox/FuhuoBtn")) << c.row;
        EXPECT_THAT(Reads(Row(c.row, "Level")), HasSubstr("等级：")) << c.row;
    }
    EXPECT_EQ(Reads(Row(1, "Renkou")), "5");
    // The population of one swordsman, not 3 × 2 = 6 for the whole row.
    EXPECT_EQ(Reads(Row(2, "Renkou")), "2");
}

TEST_F(ZhengbeiDialogTest, TroopsAreDismissedOneAtATimeUntilTheirRowGoes) {
    Troops(5, 3);
    Open();
    // With no other hero the troops come right after the player, in row 1.
    Drive::Tap(Row(1, "BtnBox/RemoveBtn"));
    EXPECT_EQ(Reads(Row(1, "BtnBox/Count")), "x 2");
    EXPECT_THAT(Toast(), HasSubstr("剑士 解雇成功"));
    Drive::Tap(Row(1, "BtnBox/RemoveBtn"));
    // The count goes from 2 to 0 over these two taps. The row then disappears and leaves the
    // player's alone, with the dialog still open.
    Drive::Tap(Row(1, "BtnBox/RemoveBtn"));
    EXPECT_EQ(RowCount(), 1);
    EXPECT_THAT(Game().roleIds, IsEmpty());
    EXPECT_TRUE(Drive::Find("PromptLayer/ZhengbeiDialog")->IsActive());
}

TEST_F(ZhengbeiDialogTest, AFallenHeroIsBlackAndCanOnlyBeRevived) {
    Ranger(true);
    Open();
    EXPECT_EQ(Drive::Find(Row(1, "Role"))->Get<Image>().color, Color::black);
    EXPECT_TRUE(Shows(1, "Role/Zhenwang"));
    EXPECT_TRUE(Shows(1, "BtnBox/FuhuoBtn"));
    EXPECT_EQ(Reads(Row(1, "BtnBox/Hunshi")), "x 10");
    for (const std::string_view gone : {"BtnBox/Xiuxi", "BtnBox/EquipBtn", "BtnBox/RemoveBtn"})
        EXPECT_FALSE(Shows(1, gone)) << gone;
}

TEST_F(ZhengbeiDialogTest, ReviveCostsTenSoulStonesAndAsksFirst) {
    Role& ranger = Ranger(true);
    // One stone short of the price, so a message comes in place of the question.
    Game().hunshi = 9;
    Open();
    Drive::Tap(Row(1, "BtnBox/FuhuoBtn"));
    EXPECT_EQ(Message(), "魂石 数量不足");
    EXPECT_FALSE(Drive::Find("PromptLayer/ConfirmDialog")->IsActive());
    // The message is closed before the roster under it is tapped again.
    Drive::Tap("PromptLayer/Dialog/Content/Btn");

    // Changed while the roster is open: the next tap has to go by the new amount.
    Game().hunshi = 25;
    Drive::Tap(Row(1, "BtnBox/FuhuoBtn"));
    EXPECT_EQ(Reads("PromptLayer/ConfirmDialog/Content/Text"), "是否要复活 游侠？");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/No");
    EXPECT_EQ(Game().hunshi, 25);
    EXPECT_TRUE(ranger.isDie);

    Drive::Tap(Row(1, "BtnBox/FuhuoBtn"));
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    // 25 - 10 = 15: the stones are taken on Yes, while No above left all 25.
    EXPECT_EQ(Game().hunshi, 15);
    EXPECT_FALSE(ranger.isDie);
    EXPECT_THAT(Toast(), HasSubstr("游侠复活成功"));
    EXPECT_TRUE(Shows(1, "BtnBox/Xiuxi"));
    EXPECT_TRUE(Shows(1, "BtnBox/EquipBtn"));
    EXPECT_EQ(Drive::Find(Row(1, "Role"))->Get<Image>().color, Color::white);
}

TEST_F(ZhengbeiDialogTest, AHeroMayFightOnlyWithinThePopulationCap) {
    const struct {
        int swordsmen, archers;
        bool fights;
    } cases[] = {{8, 0, false}, {7, 1, true}};  // 16 + 5 > 20; 15 + 5 = 20
    for (const auto& c : cases) {
        // Both cases run in one game, so the roles and troops of the case before are removed
        // first.
        Game().roles.clear();
        Game().roleIds.clear();
        Game().renkou = 20;
        // The ranger starts out resting, so that the tap below asks for it to fight.
        Role& ranger = Ranger(false, true);
        Troops(5, c.swordsmen);
        Troops(6, c.archers);
        Open();
        // Opening the roster sets the toggle without asking anything.
        EXPECT_EQ(Message(), "");
        Drive::Tap(Row(1, "BtnBox/Xiuxi/Toggle"));
        EXPECT_EQ(ranger.isXiuxi, !c.fights) << c.swordsmen;
        // On means fighting. After a refusal the toggle has to be off again, in step with the role
        // that still rests.
        EXPECT_EQ(Drive::Find(Row(1, "BtnBox/Xiuxi/Toggle"))->Get<Toggle>().IsOn(), c.fights);
        EXPECT_EQ(Message(), c.fights ? "" : "人口已达上限,无法出战");
        // An open message would make the next case fail its check that opening says nothing.
        if (!c.fights) Drive::Tap("PromptLayer/Dialog/Content/Btn");
    }
}

TEST_F(ZhengbeiDialogTest, TheHeroRestsAndFightsWhateverThePopulation) {
    // With a cap of 0 and five swordsmen in the army, a hero such as the ranger would be refused.
    // The player is not held to the cap.
    Game().renkou = 0;
    Troops(5, 5);
    Open();
    Drive::Tap(Row(0, "BtnBox/Xiuxi/Toggle"));
    EXPECT_TRUE(Game().player->isXiuxi);
    Drive::Tap(Row(0, "BtnBox/Xiuxi/Toggle"));
    EXPECT_FALSE(Game().player->isXiuxi);
    EXPECT_EQ(Message(), "");
}

TEST_F(ZhengbeiDialogTest, TheHeroListHasOnlyTheHeroes) {
    Ranger();
    Troops(5, 2);
    // Opens the same dialog node as the army roster, with another title and without the troops:
    // the player and the ranger make two rows.
    Dialogs().ShowHero();
    Drive::Step();
    EXPECT_EQ(Reads("PromptLayer/ZhengbeiDialog/Content/Title"), "装 备");
    EXPECT_EQ(RowCount(), 2);
}

}  // namespace
}  // namespace kelvarin
