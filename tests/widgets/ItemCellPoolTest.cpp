#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "widgets/ItemCellPool.h"

namespace kelvarin {
namespace {

class NameCell : public Component {
public:
    void Init() { GetNode().SetActive(false); }
    void Show(const std::optional<std::string>& entry, std::string_view clickType) {
        // An entry "d" with the click type "?" reads "d?", and a missing entry reads "-", so each
        // call leaves a trace in the text.
        Get<Text>().SetText(entry.value_or("-") + std::string(clickType));
        GetNode().SetActive(true);
    }
    void SelectShow(const std::optional<std::string>& entry, const std::function<void()>&) { Show(entry, "?"); }
};

class ItemCellPoolTest : public GameTest {
protected:
    ItemCellPoolTest() {
        // The template names NameCell as its component, so the type has to be registered before
        // the pool makes its first cell.
        ComponentRegistry::Get().Register<NameCell>();
        WriteAsset("Prefabs/UI/Pendant/ItemItem.xml", R"(<Text component="NameCell"/>)");
    }

    void Fill(Node& grid, const std::vector<std::string>& entries) {
        const int count = static_cast<int>(entries.size());
        pool.HideItemItems();
        // Asks for the missing cells only. With 3 cells and 2 entries this is -1, and the pool has
        // to keep its 3.
        pool.CreateItemItem(count - pool.ItemCount());
        for (int i = 0; i < count; ++i) pool.ItemItemShow(i, entries[static_cast<size_t>(i)], grid, "");
    }

    ItemCellPool<NameCell> pool;
    Node& inventory = MakeUi("<Node/>");
    Node& reward = MakeUi("<Node/>");
};

TEST_F(ItemCellPoolTest, GridsBorrowTheSameCellsAndShowThemInOrder) {
    Fill(inventory, {"a", "b", "c"});
    Fill(reward, {"x", "y"});
    EXPECT_THAT(Drive::VisibleTexts(inventory), IsEmpty());
    EXPECT_THAT(Drive::VisibleTexts(reward), ElementsAre("x", "y"));

    Fill(inventory, {"a", "b", "c"});
    pool.SelectItemShow(1, std::string("d"), inventory, [] {});
    EXPECT_THAT(Drive::VisibleTexts(inventory), ElementsAre("a", "d?", "c"));
    EXPECT_EQ(pool.ItemCount(), 3);
}

TEST_F(ItemCellPoolTest, CellsThatWentDownWithTheirWindowAreMadeAgain) {
    Fill(reward, {"x", "y"});
    reward.Destroy();
    Drive::Step();
    // Were the destroyed cells still counted, Fill would ask for 2 - 2 = 0 new ones.
    Fill(inventory, {"a", "b"});
    EXPECT_THAT(Drive::VisibleTexts(inventory), ElementsAre("a", "b"));
    EXPECT_EQ(pool.ItemCount(), 2);
}

TEST_F(ItemCellPoolTest, AGridThatIsStillOpenGetsItsCellsBackWhenTheOneAboveCloses) {
    const auto lend = [&](Node& grid, const std::vector<std::string>& entries) {
        // The refill runs after this lambda has returned, so it keeps its own copy of the entries
        // and refers to the grid itself.
        pool.Lend(grid, [&, &grid = grid, entries] {
            pool.Fill(grid, static_cast<int>(entries.size()), entries, std::string());
        });
        pool.Fill(grid, static_cast<int>(entries.size()), entries, std::string());
    };
    lend(inventory, {"a", "b", "c"});
    lend(reward, {"x"});
    // Two cells for one entry: the second is shown without an entry and reads "-".
    pool.Fill(reward, 2, std::vector<std::string>{"x"}, std::string());
    EXPECT_THAT(Drive::VisibleTexts(reward), ElementsAre("x", "-"));
    EXPECT_THAT(Drive::VisibleTexts(inventory), IsEmpty());

    reward.SetActive(false);
    EXPECT_THAT(Drive::VisibleTexts(inventory), ElementsAre("a", "b", "c"));

    // A grid that closed beneath another is not refilled when the upper one closes.
    lend(reward, {"x"});
    // Closing the lower grid first ends its claim, so reopening it finds no cells.
    inventory.SetActive(false);
    reward.SetActive(false);
    inventory.SetActive(true);
    EXPECT_THAT(Drive::VisibleTexts(inventory), IsEmpty());
    EXPECT_EQ(pool.ItemCount(), 3);
}

}  // namespace
}  // namespace kelvarin
