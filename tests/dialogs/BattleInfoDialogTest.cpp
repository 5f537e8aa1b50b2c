/*
 * Opens the enemy preview through the dialog manager with lists of groups and a type, lets a frame
 * pass, and reads the result back from the node tree. One test follows the rows from list to list,
 * the other follows the buttons and the ways to close. Rows counts only the active rows while Made
 * counts the hidden ones too, and the reuse of rows is proved by comparing the two.
 */
#include "data/roles/RoleManager.h"
#include "dialogs/BattleInfoDialogCtrl.h"
#include "dialogs/DialogManager.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The preview of a fight's enemies, over a new game.
class BattleInfoDialogTest : public WorldTest {
protected:
    BattleInfoDialogTest() { Begin(); }

    static constexpr std::string_view dialog = "PromptLayer/BattleInfoDialog";
    static constexpr std::string_view rows = "PromptLayer/BattleInfoDialog/Content/ScrollView/Viewport/Content";

    static void Open(const std::vector<Armies>& groups, BattleInfoDialogType type) {
        Dialogs().BattleRoleInfo(groups, type);
        Drive::Step();
    }
    // A path that finds no node counts as not shown, and so does a node whose parent is inactive.
    static bool Shown(std::string_view path) {
        const Node* node = Drive::Find(path);
        return node && node->IsActiveInHierarchy();
    }
    static std::string Button(std::string_view name) { return fmt::format("{}/Content/BtnBox/{}", dialog, name); }
    /// Each row that shows, as its texts.
    static std::vector<std::string> Rows() {
        std::vector<std::string> shown;
        // Rows left over from a longer list stay in the tree as inactive children, so they are
        // skipped here but still counted by Made.
        for (const auto& row : Drive::Find(rows)->Children())
            if (row->IsActive()) shown.push_back(fmt::format("{}", fmt::join(Drive::VisibleTexts(*row), " | ")));
        return shown;
    }
    static std::size_t Made() { return Drive::Find(rows)->Children().size(); }
    // Builds the text that Rows yields for one group: count 12 at level 7 ends in "x 12 | 等级 | 7",
    // the label and the number being separate texts.
    static std::string Group(int roleId, int count, int level) {
        return fmt::format("{} | x {} | 等级 | {}", Roles().RoleName(roleId), count, level);
    }
    /// A tap on the dimmed screen above the card.
    static void TapBackdrop() {
        const Rect bounds = Drive::Visible(fmt::format("{}/Image", dialog)).ScreenBounds();
        // Halfway across and 20 in from the edge at min.y: bounds from (0, 0) to (600, 900) give
        // the point (300, 20).
        const Vec2 corner{bounds.Center().x, bounds.min.y + 20};
        Drive::Press(corner);
        Drive::Release(corner);
        Drive::Step();
    }
};

TEST_F(BattleInfoDialogTest, EachGroupIsARowInTheOrderGivenAndAShorterListReusesTheRows) {
    Open({{.roleId = 5, .count = 12, .level = 7},
          {.roleId = 6, .count = 1, .level = 1},
          {.roleId = 7, .count = 3, .level = 20},
          {.roleId = 5, .count = 2, .level = 2},
          {.roleId = 6, .count = 4, .level = 4}},
         BattleInfoDialogType::可战斗);
    EXPECT_THAT(Rows(), ElementsAre(Group(5, 12, 7), Group(6, 1, 1), Group(7, 3, 20), Group(5, 2, 2), Group(6, 4, 4)));
    // Taken after the longest list, so the lists of three and of none that follow must leave this
    // number as it is.
    const std::size_t made = Made();

    Open({{.roleId = 7, .count = 9, .level = 30},
          {.roleId = 5, .count = 1, .level = 1},
          {.roleId = 6, .count = 6, .level = 3}},
         BattleInfoDialogType::可战斗);
    EXPECT_THAT(Rows(), ElementsAre(Group(7, 9, 30), Group(5, 1, 1), Group(6, 6, 3)));
    EXPECT_EQ(Made(), made);

    Open({}, BattleInfoDialogType::可战斗);
    EXPECT_TRUE(Shown(dialog));
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(Made(), made);
}

TEST_F(BattleInfoDialogTest, TheTypeDecidesTheCloseButtonAndTheBackdropAlwaysCloses) {
    // The window that opened the preview starts its own fight, so the preview's battle button stays hidden.
    const struct {
        BattleInfoDialogType type;
        bool close;
    } cases[] = {
        {BattleInfoDialogType::查看, true},
        {BattleInfoDialogType::可战斗, true},
        {BattleInfoDialogType::强制战斗, false},
    };
    for (const auto& c : cases) {
        Open({{.roleId = 5, .count = 1, .level = 1}}, c.type);
        EXPECT_FALSE(Shown(Button("BattleBtn"))) << static_cast<int>(c.type);
        EXPECT_EQ(Shown(Button("CloseBtn")), c.close) << static_cast<int>(c.type);
        // This also closes the dialog before the next type is opened.
        TapBackdrop();
        EXPECT_FALSE(Shown(dialog)) << static_cast<int>(c.type);
    }

    // The loop closes by the backdrop alone, so the close button gets its own check here.
    Open({{.roleId = 5, .count = 1, .level = 1}}, BattleInfoDialogType::查看);
    Drive::Tap(Button("CloseBtn"));
    Drive::Step();
    EXPECT_FALSE(Shown(dialog));
}

}  // namespace
}  // namespace kelvarin
