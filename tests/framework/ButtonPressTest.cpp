#include "framework/touch/ButtonPress.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class ButtonPressTest : public EngineTest {
protected:
    ButtonPressTest() {
        button.onClick.Add([this] { ++clicks; });
        button.onPress.Add([this] { ++presses; });
    }

    Node& node = MakeUi(R"(<Button behaviour="ButtonPress" label="加点"/>)");
    ButtonPress& button = node.Get<ButtonPress>();
    int clicks = 0;
    int presses = 0;
};

TEST_F(ButtonPressTest, TellsATapFromALongPress) {
    const struct {
        float seconds;
        bool once;
        int clicks, leastPresses, mostPresses;
    } cases[] = {
        {0.5f, false, 1, 0, 0},
        {2, false, 0, 60, 62},
        {2, true, 0, 1, 1},
        {0.9f, true, 1, 0, 0},
    };
    for (const auto& c : cases) {
        clicks = presses = 0;
        button.responseOnceByPress = c.once;
        Drive::Hold(node, c.seconds);
        Drive::Wait(2);
        EXPECT_EQ(clicks, c.clicks) << c.seconds;
        EXPECT_THAT(presses, testing::AllOf(testing::Ge(c.leastPresses), testing::Le(c.mostPresses))) << c.seconds;
    }
}

TEST_F(ButtonPressTest, APressEndsWhenTheFingerSlidesOffOrTheButtonIsHidden) {
    Drive::Press({540, 960});
    Drive::MoveTo({10, 10});
    Drive::Wait(2);
    Drive::Release({10, 10});
    EXPECT_EQ(clicks + presses, 0);

    Drive::Press({540, 960});
    node.SetActive(false);
    node.SetActive(true);
    Drive::Wait(2);
    EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace kelvarin
