#include "data/items/DuihuanManager.h"
#include "dialogs/ItemsTest.h"
#include "engine/core/Files.h"
#include "engine/ui/Button.h"
#include "save/SaveManager.h"

namespace kelvarin {
namespace {

using enum ItemType;

constexpr std::string_view list = "PromptLayer/DuihuanDialog/Content/ScrollView/Viewport/Content";

/// The exchanges of the test tables, in their order: 3 a 神剑 for 龙鳞 × 2; 1 强化符文 × 5 for 铁片 × 4; 2 a 血精石
/// for 铁片 × 1; 4 a 法杖, said to be three, for one 强化符文; 5 one 高级 血精石 for 龙鳞 × 3.
class DuihuanDialogTest : public ItemsTest {
protected:
    static void Open() {
        Dialogs().DuihuanShow();
        Drive::Step();
    }
    static std::string Row(int i) { return fmt::format("{}/[{}]", list, i); }
    /// What a row reads: the number it gives, when it says one, the name, the price and what is held, then the
    /// button "兑 换" or the note "数量不足".
    static std::string RowReads(int i) { return Reads(Row(i)); }
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        int i = 0;
        for (const auto& row : Drive::Find(list)->Children())
            if (row->IsActive()) rows.push_back(RowReads(i++));
        return rows;
    }
    static void Exchange(int i) { Drive::Tap(Row(i) + "/Btn"); }
    static std::string Toast() { return Reads("PromptLayer/TextPromptDialog"); }
    /// What the prompt box says, which is then let go.
    static std::string Prompted() {
        Node* box = Drive::Find("PromptLayer/Show");
        if (!box->IsActiveInHierarchy()) return "";
        std::string said = box->At("Content/Text").Get<Text>().GetText();
        PromptGone();
        return said;
    }
    /// An inventory with no free entry, filled with pieces.
    static void FillUp() {
        while (Game().HasEmptyBeibaoItem()) AddPiece(10002, ItemLevel::普通);
    }
};

TEST_F(DuihuanDialogTest, EachRowSaysWhatItGivesWhatItCostsAndWhatIsHeld) {
    AddStack(5, 4);
    AddStack(12, 1);
    Open();
    EXPECT_THAT(Rows(), ElementsAre("神剑 | × 2 | 当前:1 | 数量不足", "5 | 强化符文 | × 4 | 当前:4 | 兑 换",
                                    "血精石 | × 1 | 当前:4 | 兑 换", "3 | 法杖 | × 1 | 当前:0 | 数量不足",
                                    "1 | 血精石 | × 3 | 当前:1 | 数量不足"));
    // Equipment comes at 传说, and is named in its colour.
    EXPECT_EQ(Drive::Visible(Row(0) + "/Name").Get<Text>().GetText(), "<color=#FF9843>神剑</color>");
    EXPECT_EQ(Drive::Visible(Row(1) + "/Name").Get<Text>().GetText(), "<color=#6420AA>强化符文</color>");
}

TEST_F(DuihuanDialogTest, ATradeGivesWhatItsRowSaysAndPaysAfterwards) {
    const struct {
        int row;
        std::vector<std::pair<int, int>> held;
        ItemCollection got;
        int paid, left;
    } cases[] = {
        // itemCount 5 gives five, 0 and 1 give one.
        {1, {{5, 6}}, {13, 材料, 0, 5}, 5, 2},
        {2, {{5, 1}}, {20020, 宝石, 0, 1}, 5, 0},
        {4, {{12, 3}}, {20021, 宝石, 0, 1}, 12, 0},
        // Equipment is one piece at 传说, whatever the row says.
        {0, {{12, 2}}, {10006, 武器, 0, 1}, 12, 0},
        {3, {{13, 1}}, {10007, 武器, 0, 1}, 13, 0},
    };
    for (const auto& c : cases) {
        Game().items.clear();
        for (const auto& [itemId, count] : c.held) AddStack(itemId, count);
        Open();
        Exchange(c.row);
        EXPECT_EQ(Prompted(), fmt::format("<color=#A62A2A>{}</color> 兑换成功", Items().ItemName(c.got.itemId)))
            << c.row;
        EXPECT_EQ(Game().ItemCount(c.paid), c.left) << c.row;
        const ItemCollection& got = Game().items.back();
        EXPECT_EQ(std::tie(got.itemId, got.itemType, got.count), std::tie(c.got.itemId, c.got.itemType, c.got.count))
            << c.row;
        if (got.equipId > 0) {
            EXPECT_EQ(Items().GetEquipLevel(got.equipId), ItemLevel::传说) << c.row;
        }
        EXPECT_EQ(Game().items.size(), c.left > 0 ? 2u : 1u) << c.row;
        Drive::Tap("PromptLayer/DuihuanDialog/Content/CloseBtn");
    }
}

TEST_F(DuihuanDialogTest, PayingAllThatIsHeldEmptiesTheStackAndTheRowsOfTheSameItemLoseTheirButton) {
    AddStack(5, 4);
    AddStack(20000, 1);
    Open();
    const auto saved = Files::Read(Saves().FileName());
    Exchange(1);
    // The trade waits for the next autosave.
    EXPECT_EQ(Files::Read(Saves().FileName()), saved);
    PromptGone();
    EXPECT_FALSE(Game().HasItem(5));
    EXPECT_EQ(RowReads(1), "5 | 强化符文 | × 4 | 当前:0 | 数量不足");
    EXPECT_EQ(RowReads(2), "血精石 | × 1 | 当前:0 | 数量不足");
    // The runes that it bought pay for the staff in the row below.
    EXPECT_EQ(RowReads(3), "3 | 法杖 | × 1 | 当前:5 | 兑 换");
}

TEST_F(DuihuanDialogTest, AFullInventoryTakesAStackItAlreadyHoldsButNoNewEntryNorAnyPiece) {
    AddStack(12, 10);
    AddStack(13, 1);
    AddStack(5, 1);
    FillUp();
    const auto before = Game().items;
    Open();
    for (const int row : {0, 3, 4}) {
        Exchange(row);
        EXPECT_THAT(Toast(), HasSubstr("背包空间不足！")) << row;
        EXPECT_EQ(Game().items, before) << row;
        Drive::Wait(1);
    }

    // A stack of 强化符文 is held, so with four 铁片 its row trades: the stack grows, and 铁片 leaves.
    Game().items[2].count = 4;
    Open();
    Exchange(1);
    EXPECT_EQ(Prompted(), "<color=#A62A2A>强化符文</color> 兑换成功");
    EXPECT_EQ(Game().ItemCount(13), 6);
    EXPECT_FALSE(Game().HasItem(5));
    EXPECT_EQ(Game().items.size(), before.size() - 1);
}

TEST_F(DuihuanDialogTest, TooFewIsSaidWithTheNameOfWhatIsPaidAndChangesNothing) {
    AddStack(12, 1);
    Open();
    Events().Emit(EventText::DuihuanClick, 3);
    Drive::Step();
    EXPECT_THAT(Toast(), HasSubstr("龙鳞 数量不足"));
    EXPECT_EQ(Game().ItemCount(12), 1);
    EXPECT_EQ(Game().items.size(), 1u);
    // An id that the table does not have does nothing.
    Events().Emit(EventText::DuihuanClick, 99);
    Drive::Step();
    EXPECT_EQ(Game().items.size(), 1u);
}

TEST_F(DuihuanDialogTest, ASecondTapMakesNoSecondTrade) {
    AddStack(5, 20);
    Open();
    // The prompt of the first trade takes the second tap.
    Drive::DoubleTap(Row(1) + "/Btn");
    EXPECT_EQ(Game().ItemCount(5), 16);
    EXPECT_EQ(Game().ItemCount(13), 5);
    PromptGone();

    // Two clicks that both reach the button within one frame make one trade.
    const Button& button = Drive::Visible(Row(1) + "/Btn").Get<Button>();
    button.onClick.Emit();
    button.onClick.Emit();
    Drive::Step();
    EXPECT_EQ(Game().ItemCount(5), 12);
    EXPECT_EQ(Game().ItemCount(13), 10);
    PromptGone();

    // In a later frame the row trades again.
    Exchange(1);
    EXPECT_EQ(Game().ItemCount(5), 8);
}

TEST_F(DuihuanDialogTest, WhatARowGivesOpensItsDetailToLookAtOnly) {
    Open();
    Drive::Tap(Row(4) + "/ItemItem");
    EXPECT_TRUE(Shown(itemDialog, "ItemContent"));
    EXPECT_THAT(ItemReads("ItemContent"), HasSubstr("血精石"));
    EXPECT_FALSE(Shown(itemDialog, "ItemContent/DeleteBtn"));
    EXPECT_FALSE(Shown(itemDialog, "ItemContent/LockBtn"));
}

}  // namespace
}  // namespace kelvarin
