/*
 * Creates the windows from their templates under the window layer, drives them by events and taps,
 * and compares the texts they show. The path of a shown row doubles as the path for tapping it. A
 * window is initialised by the test before it is used, since Open only creates its node.
 */
#include "city/CaijiWindow.h"
#include "city/TrainWindow.h"
#include "engine/assets/Resources.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The gathering and training windows, which the city does not open, made and opened by hand.
class CaijiWindowTest : public WorldTest {
protected:
    CaijiWindowTest() { Begin(); }

    static Node& Open(std::string_view path) {
        return Resources::Get().LoadTemplate(path).Instantiate(*Drive::Find("WindowLayer"));
    }
};

TEST_F(CaijiWindowTest, TheAllocationListsEachKindOfTroopOnceWithItsNumber) {
    // Three units of role 5 and one of role 6, mixed in order, must come out as two rows with the
    // counts 3 and 1.
    Game().roleIds = {5, 6, 5, 5};
    Node& window = Open("Prefabs/UI/City/CaijiWindow");
    window.Get<CaijiWindow>().Init();
    // Nothing in the game shows it; the allocation opens within it.
    window.SetActive(true);
    Events().Emit(EventText::FenpeiWindow, 3);
    Drive::Step();
    const std::string free = "WindowLayer/CaijiWindow/FenpeiWindow/Content/AbleSelectBox/ScrollView/Viewport/Content";
    // Reads the rows anew at each call, so the same comparison serves before and after the tap.
    const auto read = [&] { return std::pair(Reads(free + "/[0]"), Reads(free + "/[1]")); };
    EXPECT_EQ(read(), std::pair(std::string("剑士 x 3 | 分配"), std::string("弓手 x 1 | 分配")));
    EXPECT_EQ(Drive::Find(free + "/[2]"), nullptr);
    EXPECT_THAT(Reads("WindowLayer/CaijiWindow/FenpeiWindow/Content/SelectedBox"), HasSubstr("还没有部队在这里工作"));

    Drive::Tap(free + "/[0]/Btn");
    // Tapping 分配 takes no unit out of the forces, and the rows keep their counts.
    EXPECT_EQ(Game().roleIds, (std::vector<int>{5, 6, 5, 5}));
    EXPECT_EQ(read(), std::pair(std::string("剑士 x 3 | 分配"), std::string("弓手 x 1 | 分配")));
}

TEST_F(CaijiWindowTest, TheTrainingWindowOpensEmpty) {
    auto& train = Open("Prefabs/UI/City/TrainWindow").Get<TrainWindow>();
    train.Init();
    train.Show(1);
    Drive::Step();
    EXPECT_EQ(Reads("WindowLayer/TrainWindow/Content/ScrollView"), "这座城市暂时没有可以训练的部队");
    Drive::Tap("WindowLayer/TrainWindow/Content/CloseBtn");
    EXPECT_FALSE(train.GetNode().IsActive());
}

}  // namespace
}  // namespace kelvarin
