/*
 * Tells short presses from long ones on a button whose behaviour is ButtonPress. The fixture
 * counts both callbacks, onClick for a short press and onPress for a long one, and the tests hold
 * the button for various times and compare the counts. One test instead loads the game's own
 * prefabs and checks how their buttons are set up.
 */
#include "engine/assets/Resources.h"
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

TEST_F(ButtonPressTest, ByDefaultALongPressFiresInEveryFrameAfterASecondAndEndsInNoClick) {
    // A hold of 2 seconds spends the second one firing in every frame, about 60 times; the range
    // leaves room for a frame or two at the edges. The wait after the release shows that the
    // firing stops with it.
    const struct {
        float seconds;
        int clicks, leastPresses, mostPresses;
    } cases[] = {{0.5f, 1, 0, 0}, {0.9f, 1, 0, 0}, {2, 0, 60, 62}};
    for (const auto& c : cases) {
        clicks = presses = 0;
        Drive::Hold(node, c.seconds);
        Drive::Wait(2);
        EXPECT_EQ(clicks, c.clicks) << c.seconds;
        EXPECT_THAT(presses, testing::AllOf(testing::Ge(c.leastPresses), testing::Le(c.mostPresses))) << c.seconds;
    }
}

TEST_F(ButtonPressTest, AButtonMayAskForOneLongPressAndASpanOfItsOwn) {
    button.responseOnceByPress = true;
    button.pressDurationTime = 0.5f;
    // With the span at 0.5, a hold of 0.4 is still a click and 0.6 is a long press. Holding on for
    // 3 seconds adds no second one.
    const struct {
        float seconds;
        int clicks, presses;
    } cases[] = {{0.1f, 1, 0}, {0.4f, 1, 0}, {0.6f, 0, 1}, {3, 0, 1}};
    for (const auto& c : cases) {
        clicks = presses = 0;
        Drive::Hold(node, c.seconds);
        Drive::Wait(1);
        EXPECT_EQ(clicks, c.clicks) << c.seconds;
        EXPECT_EQ(presses, c.presses) << c.seconds;
    }
}

// Each of the game's held buttons opens something, the equipment slots, the skill cards and the attribute points, so it
// has to do so once and not in every frame.
TEST_F(ButtonPressTest, TheGamesHeldButtonsOpenWhatTheyOpenOnceAfterASecond) {
    for (const std::string_view path :
         {"Prefabs/UI/Prompt/EquipDialog", "Prefabs/UI/Pendant/SkillSelectItem", "Prefabs/UI/Prompt/RoleDialog"}) {
        Node& made = Resources::Get().LoadTemplate(path).Instantiate(Scene::Get().Root());
        const auto presses = made.GetComponentsInChildren<ButtonPress>();
        // Without this check a prefab that has lost its held buttons would pass, since the loop
        // below would have nothing to look at.
        EXPECT_FALSE(presses.empty()) << path;
        for (const ButtonPress* press : presses) {
            EXPECT_TRUE(press->responseOnceByPress) << path;
            EXPECT_EQ(press->pressDurationTime, 1) << path;
        }
    }
}

TEST_F(ButtonPressTest, APressEndsWhenTheFingerSlidesOffOrTheButtonIsHidden) {
    Drive::Press({540, 960});
    // The finger leaves before the second is up and is lifted elsewhere, so it counts neither as a
    // long press nor as a click.
    Drive::MoveTo({10, 10});
    Drive::Wait(2);
    Drive::Release({10, 10});
    EXPECT_EQ(clicks + presses, 0);

    Drive::Press({540, 960});
    // Hidden and shown again with the finger still down: the press must not carry on once the
    // button is back.
    node.SetActive(false);
    node.SetActive(true);
    Drive::Wait(2);
    EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace kelvarin
