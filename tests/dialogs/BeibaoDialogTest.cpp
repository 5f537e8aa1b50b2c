/*
 * Drives the inventory dialog by taps and compares what its grid and texts show with the entries
 * in Game().items. A test first fills the inventory through AddStack and AddPiece, then opens the
 * dialog, or the bulk-sale panel inside it, and reads both the screen and the game state. Changes
 * made to the items while the dialog is open are followed by RefreshBeibao, the event on which the
 * grid redraws. The last test shows that the cells are shared with other grids and come back
 * afterwards.
 */
#include "dialogs/ItemsTest.h"
#include "engine/ui/Toggle.h"

namespace kelvarin {
namespace {

class BeibaoDialogTest : public ItemsTest {
protected:
    // Ends in a slash because the helpers append the rest of the path directly.
    static constexpr std::string_view panel = "PromptLayer/BeibaoDialog/Window/RemoveItemWindow/";

    static std::string CountLine() { return Reads(fmt::format("{}Content/Count", beibao)); }
    // The first tab's node carries no number: 0 taps "BeibaoItem" and 2 taps "BeibaoItem2".
    static void ShowTab(int tab) {
        Tap(beibao, tab == 0 ? "Content/Nav/BeibaoItem" : fmt::format("Content/Nav/BeibaoItem{}", tab));
    }
    /// What the filled cells of the grid hold, as item ids, in order.
    static std::vector<int> Filled() {
        std::vector<int> ids;
        // CellsShown counts empty cells as well, so an empty inventory walks 49 cells and yields
        // no ids.
        for (int i = 0; i < CellsShown(); ++i)
            if (const auto entry = Cell(i)) ids.push_back(entry->itemId);
        return ids;
    }
    static std::vector<int> Inventory() {
        std::vector<int> ids;
        for (const ItemCollection& entry : Game().items) ids.push_back(entry.itemId);
        return ids;
    }
    static int Money() { return Game().Resource(ResourceType::金钱); }

    static void OpenPanel() {
        OpenBeibao();
        Tap(beibao, "Content/RemoveBtn");
    }
    static void Tick(std::initializer_list<std::string_view> toggles) {
        for (const std::string_view toggle : toggles) {
            // The two toggle groups sit under different nodes, and the name alone picks the group:
            // "普通" is a quality and goes to ItemLevel, "宝石" is not and goes to ItemType. This
            // works as long as no kind shares its name with a quality.
            const bool isLevel = std::ranges::find(enumNames<ItemLevel>, toggle) != enumNames<ItemLevel>.end();
            Tap(panel, fmt::format("Content/{}/{}", isLevel ? "ItemLevel" : "ItemType", toggle));
        }
    }
    // Needs a kind and a quality ticked beforehand, since otherwise the panel answers with a
    // message and the confirm box does not appear.
    static void Sell(bool yes = true) {
        Tap(panel, "Content/RemoveBtn");
        Drive::Tap(yes ? "PromptLayer/ConfirmDialog/Content/Yes" : "PromptLayer/ConfirmDialog/Content/No");
        Drive::Step();
    }
};

TEST_F(BeibaoDialogTest, AnEmptyInventoryShowsItsWholeRoomInEmptyCells) {
    OpenBeibao();
    EXPECT_EQ(Reads(fmt::format("{}Content/Title", beibao)), "仓 库");
    EXPECT_EQ(CountLine(), "0 / 49");
    EXPECT_EQ(CellsShown(), 49);
    // Index 48 is the last of the 49 cells, and it holds no entry.
    EXPECT_FALSE(Cell(48));
    EXPECT_THAT(Reads(fmt::format("{}Content/Hint", beibao)), HasSubstr("仓库是空的"));
    ShowTab(1);
    EXPECT_EQ(CountLine(), "装备：0");
    EXPECT_EQ(CellsShown(), 49);
}

TEST_F(BeibaoDialogTest, EachTabListsItsKindsInInventoryOrderAndCountsEntries) {
    // Raises the room from the 49 of a new game to the 56 expected in every case below.
    Game().itemCount = 7;
    AddStack(5, 40);
    AddPiece(10003, ItemLevel::稀有);
    AddStack(20022, 3);
    AddStack(40023, 2);
    AddStack(20012, 1);
    AddPiece(10005, ItemLevel::普通);
    AddStack(20000, 9);
    AddStack(12, 5);
    // Worn pieces are not in the inventory, and so in no tab.
    Game().player->wuqi = MakePiece(10001, ItemLevel::传说);
    // The first tab sets entries against room, while the others count the entries of their kind
    // and not the units: the gem stacks of 3, 1 and 9 read 3, not 13.
    const struct {
        int tab;
        std::string_view count;
        std::vector<int> shown;
    } cases[] = {
        {0, "8 / 56", {5, 10003, 20022, 40023, 20012, 10005, 20000, 12}},
        {1, "装备：2", {10003, 10005}},
        {2, "宝石：3", {20022, 20012, 20000}},
        {3, "转职证：1", {40023}},
        {4, "材料：2", {5, 12}},
    };
    OpenBeibao();
    for (const auto& c : cases) {
        ShowTab(c.tab);
        EXPECT_EQ(CountLine(), c.count) << c.tab;
        EXPECT_EQ(Filled(), c.shown) << c.tab;
        EXPECT_EQ(CellsShown(), 56) << c.tab;
    }
}

TEST_F(BeibaoDialogTest, TheGridRedrawsOnAChangeOnlyWhileItIsOpenAndReopensOnAll) {
    AddStack(20022, 3);
    OpenBeibao();
    ShowTab(2);
    // The new gem must appear in the tab already chosen, taking its count from 1 to 2 without a
    // jump back to the first tab.
    AddStack(20012, 1);
    Events().Emit(EventText::RefreshBeibao);
    EXPECT_EQ(CountLine(), "宝石：2");
    EXPECT_EQ(Filled(), (std::vector{20022, 20012}));

    Tap(beibao, "Content/CloseBtn");
    // The inventory is emptied and the event sent while the dialog is closed. Opening it again
    // must show the new state, and the first tab instead of the gem tab that was left.
    Game().items.clear();
    Events().Emit(EventText::RefreshBeibao);
    OpenBeibao();
    EXPECT_EQ(CountLine(), "0 / 49");
    EXPECT_EQ(Reads(fmt::format("{}Content/Title", beibao)), "仓 库");
}

TEST_F(BeibaoDialogTest, AChangeBeforeTheMainSceneIsEnteredAgainStillRedraws) {
    AddStack(20022, 3);
    // The main scene is entered a second time before the dialog opens. Had the grid lost its event
    // by that, the count would stay at "1 / 49".
    Enter();
    OpenBeibao();
    Game().items.clear();
    Events().Emit(EventText::RefreshBeibao);
    EXPECT_EQ(CountLine(), "0 / 49");
}

TEST_F(BeibaoDialogTest, TidyingSortsByKindThenQualityAndRedrawsTheTabShown) {
    AddStack(13, 2);                   // material of quality 3
    AddPiece(10001, ItemLevel::珍贵);  // equipment 3
    AddStack(20011, 1);                // strengthening stone 1
    AddPiece(10003, ItemLevel::普通);  // equipment 0
    AddStack(40023, 1);                // certificate 1
    AddStack(12, 1);                   // material 4
    AddStack(20000, 1);                // socket stone 0
    OpenBeibao();
    ShowTab(2);
    Tap(beibao, "Content/ZhengliBtn");
    // Kinds come in the order equipment, gems, certificates, materials, and quality rises within
    // each: 10003 of quality 0 goes before 10001 of quality 3, and material 13 of quality 3 before
    // 12 of quality 4.
    EXPECT_EQ(Inventory(), (std::vector{10003, 10001, 20000, 20011, 40023, 13, 12}));
    EXPECT_EQ(CountLine(), "宝石：2");
    // The gem tab stays open through the tidying, and its two gems have changed places.
    EXPECT_EQ(Filled(), (std::vector{20000, 20011}));
    ShowTab(0);
    EXPECT_EQ(Filled(), Inventory());
}

TEST_F(BeibaoDialogTest, ALockShowsOnItsCellInEveryTab) {
    AddStack(20022, 3, true);
    AddPiece(10001, ItemLevel::传说, 0, {}, 0, true);
    AddStack(5, 1);
    OpenBeibao();
    // Gives one letter for each entry of the tab shown and stops at the first empty cell, so the
    // length of the string is checked along with the locks.
    const auto locks = [] {
        std::string marks;
        for (int i = 0; i < CellsShown() && Cell(i); ++i)
            marks += Drive::Find(fmt::format("{}/[{}]/Lock", grid, i))->IsActive() ? 'L' : '-';
        return marks;
    };
    EXPECT_EQ(locks(), "LL-");
    ShowTab(2);
    EXPECT_EQ(locks(), "L");
    ShowTab(1);
    EXPECT_EQ(locks(), "L");
}

TEST_F(BeibaoDialogTest, BulkSellingAsksForAKindThenAQualityThenWhetherToSell) {
    AddStack(20022, 3);
    // The kind is asked for first: with only qualities ticked the message is still about the kind,
    // and the quality is asked for once a kind is there.
    const struct {
        std::initializer_list<std::string_view> ticked;
        std::string_view said;
    } cases[] = {{{}, "请选择物品类型"}, {{"普通", "传说"}, "请选择物品类型"}, {{"宝石"}, "请选择物品品质"}};
    for (const auto& c : cases) {
        OpenPanel();
        Tick(c.ticked);
        Tap(panel, "Content/RemoveBtn");
        EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr(c.said));
        EXPECT_FALSE(Shown("PromptLayer/ConfirmDialog", ""));
        // Both the message and the panel are closed, so the next case starts with no toggle on.
        Drive::Tap("PromptLayer/Dialog/Content/Btn");
        Tap(panel, "Content/CloseBtn");
    }
    OpenPanel();
    Tick({"宝石", "稀有"});
    // Answering no must leave the stack and the money untouched.
    Sell(false);
    EXPECT_EQ(Game().ItemCount(20022), 3);
    EXPECT_EQ(Money(), 0);
}

TEST_F(BeibaoDialogTest, BulkSellingSparesLockedAndUntickedEntriesAndPaysForTheRest) {
    AddPiece(10001, ItemLevel::普通);
    // Matches both ticks, so only its lock keeps it from being sold. The id is kept to check that
    // the lock outlives the sale.
    const int locked = AddPiece(10002, ItemLevel::普通, 0, {}, 0, true);
    AddPiece(10006, ItemLevel::普通);
    AddPiece(10001, ItemLevel::高级);  // quality not ticked
    AddPiece(10003, ItemLevel::普通);  // armour, kind not ticked
    OpenPanel();
    Tick({"武器", "普通"});
    Sell();
    // Two of the five pieces are sold, 10001 and 10006 of 普通, for 1000 together. The other three
    // keep their order.
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(Inventory(), (std::vector{10002, 10001, 10003}));
    EXPECT_TRUE(Game().EquipIsLock(locked));
    EXPECT_TRUE(Shown(panel, ""));
    EXPECT_EQ(CountLine(), "3 / 49");
    Drive::Wait(0.5f);
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr("获得金钱 x 1000"));
}

TEST_F(BeibaoDialogTest, BulkSellingPaysEachKindByItsOwnRule) {
    // Stacks are paid by the unit: four materials bring 800, so 200 each, and two certificates
    // bring 3000, so 1500 each. Gems of quality 0 bring nothing but still leave the inventory.
    // Sums are written in the order in which the entries are added.
    const struct {
        std::string_view name;
        std::function<void()> add;
        std::initializer_list<std::string_view> ticked;
        int paid;
        std::size_t left;
    } cases[] = {
        {"four materials", [] { AddStack(5, 4); }, {"材料", "普通"}, 800, 0},
        {"gems of quality 0", [] { AddStack(20020, 7); }, {"宝石", "普通"}, 0, 0},
        {"stones and gems",
         [] { AddStack(20001, 2), AddStack(20012, 1), AddStack(20022, 3); },
         {"宝石", "高级", "稀有"},
         1000 + 1000 + 3000,
         0},
        {"a certificate", [] { AddStack(40024, 2); }, {"转职证", "珍贵"}, 3000, 0},
        {"a piece of each kind",
         [] {
             AddPiece(10001, ItemLevel::传说), AddPiece(10003, ItemLevel::绝世), AddPiece(10004, ItemLevel::珍贵),
                 AddPiece(10005, ItemLevel::稀有);
         },
         {"武器", "防具", "鞋子", "饰品", "稀有", "珍贵", "绝世", "传说"},
         4000 + 2000 + 1500 + 1200,
         0},
        {"everything ticked, everything locked",
         [] { AddStack(5, 4, true), AddStack(20022, 1, true); },
         {"武器", "防具", "鞋子", "饰品", "宝石", "材料", "转职证", "普通", "高级", "稀有", "珍贵", "绝世", "传说"},
         0,
         2},
    };
    for (const auto& c : cases) {
        // Items and money start from zero in each case, so paid is the whole balance and left the
        // whole inventory.
        Game().items.clear();
        Game().SetResource(ResourceType::金钱, 0);
        c.add();
        OpenPanel();
        Tick(c.ticked);
        Sell();
        EXPECT_EQ(Money(), c.paid) << c.name;
        EXPECT_EQ(Game().items.size(), c.left) << c.name;
        // The message is the same when all entries are locked and nothing is sold.
        EXPECT_THAT(Reads("PromptLayer/Show"), HasSubstr("出售成功")) << c.name;
        // The prompt would take the tap meant for the close button, so it has to go first.
        PromptGone();
        Tap(panel, "Content/CloseBtn");
    }
}

TEST_F(BeibaoDialogTest, ThePanelReopensWithEveryToggleOff) {
    OpenPanel();
    Tick({"武器", "宝石", "普通", "传说"});
    Tap(panel, "Content/CloseBtn");
    // Only the panel is closed and opened again here, while the inventory stays open beneath it.
    Tap(beibao, "Content/RemoveBtn");
    // Collecting by component covers the toggles of both groups without naming them.
    for (const auto& toggle : Drive::Visible(fmt::format("{}Content", panel)).GetComponentsInChildren<Toggle>())
        EXPECT_FALSE(toggle->IsOn()) << toggle->GetNode().Path();
}

TEST_F(BeibaoDialogTest, TheGridGetsItsCellsBackWhenAGridAboveItCloses) {
    AddStack(20022, 3);
    AddStack(5, 2);
    OpenBeibao();
    // Another grid, such as a reward's, borrows the first cells while the inventory stays open beneath it.
    Node& above = MakeUi(R"(<Node width="600" height="300"/>)");
    const std::vector<ItemCollection> reward{{12, ItemType::材料, 0, 1}};
    ItemCells().Fill(above, 1, reward, ItemClickType::仅查看);
    ItemCells().Lend(above, [] {});
    Drive::Step();
    // The reward has a single entry, yet the inventory grid counts no cells at all while the other
    // grid is up.
    EXPECT_EQ(CellsShown(), 0);
    // Hiding the upper grid is enough: by the next frame the inventory has its entries and all 49
    // cells again, with no RefreshBeibao sent.
    above.SetActive(false);
    Drive::Step();
    EXPECT_EQ(Filled(), (std::vector{20022, 5}));
    EXPECT_EQ(CellsShown(), 49);
}

}  // namespace
}  // namespace kelvarin
