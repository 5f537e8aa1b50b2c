#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "widgets/ItemCellPool.h"

namespace kelvarin {
namespace {

class NameCell : public Component {
public:
    void Init() { GetNode().SetActive(false); }
    void Show(const std::string& entry, std::string_view clickType) {
        Get<Text>().SetText(entry + std::string(clickType));
        GetNode().SetActive(true);
    }
    void SelectShow(const std::string& entry, const std::function<void()>&) { Show(entry, "?"); }
};

class ItemCellPoolTest : public GameTest {
protected:
    ItemCellPoolTest() {
        ComponentRegistry::Get().Register<NameCell>();
        WriteAsset("Prefabs/UI/Pendant/ItemItem.xml", R"(<Text component="NameCell"/>)");
    }

    void Fill(Node& grid, const std::vector<std::string>& entries) {
        const int count = static_cast<int>(entries.size());
        pool.HideItemItems();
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
    Fill(inventory, {"a", "b"});
    EXPECT_THAT(Drive::VisibleTexts(inventory), ElementsAre("a", "b"));
    EXPECT_EQ(pool.ItemCount(), 2);
}

}  // namespace
}  // namespace kelvarin
