/*
 * Drives an on-screen button with simulated fingers and checks when it looks pressed and when it
 * reports a click. The fixture builds the button before each test and has its onClick raise a
 * counter, which the tests compare with what they expect. Input goes in through the Drive helpers,
 * or straight into the Input queue where several events have to arrive before a single frame has
 * run.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

using Action = Input::Finger::Action;

/// A button of 200 by 100 in the middle of the screen.
class TouchTest : public EngineTest {
protected:
    TouchTest() {
        button.Get<Button>().onClick.Add([this] { ++clicks; });
    }

    // Declared before clicks, yet the handler added in the constructor may use both, because all
    // members are initialised before the constructor's body runs.
    Node& button = MakeUi(R"(<Button label="确定" width="200" height="100"/>)");
    const Vec2 center{540, 960};
    int clicks = 0;
};

TEST_F(TouchTest, AButtonLooksPressedAndClicksWhenTheFingerLifts) {
    Drive::Press(center);
    EXPECT_TRUE(button.Box().looksPressed);
    EXPECT_EQ(clicks, 0);
    // The button reaches 50 units above and below its centre, so a lift 40 units off on both axes
    // still lands on it and counts as a click.
    Drive::Release(center + 40.0f);
    EXPECT_FALSE(button.Box().looksPressed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, APressThatGoesAstrayClicksNothingAndLetsGo) {
    // The Backdrop comes last because the loop does not remove it, and it would cover the button
    // in any round after it.
    const std::function<void()> mishaps[] = {
        [&] {
            Drive::MoveTo({100, 100});
        },
        [&] { Drive::Do(Input::Interruption{}); },
        [&] { button.SetActive(false); },
        [&] { MakeUi("<Backdrop/>"); },
    };
    for (const auto& mishap : mishaps) {
        // Undoes the mishap that switches the button off, which would otherwise leave the next
        // round with nothing to press.
        button.SetActive(true);
        Drive::Press(center);
        mishap();
        Drive::Release(center);
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(button.Box().looksPressed);
    }
}

TEST_F(TouchTest, TheTopmostNodeTakesTheTouch) {
    // The two rows with a 900 wide image in a 50 wide node differ only in clip: the overflowing
    // part takes touches unless the parent cuts it off. A fully transparent image still blocks,
    // while a text lets the touch through.
    const struct {
        std::string_view above;
        bool reachesButton;
    } cases[] = {
        {R"(<Image inset="0"/>)", false},
        {R"(<Image inset="0" color="#00000000"/>)", false},
        {R"(<Image inset="0" touchable="false"/>)", true},
        {R"(<Image inset="0" active="false"/>)", true},
        {R"(<Image inset="0" scale="0"/>)", true},
        {R"(<Text inset="0" text="文字"/>)", true},
        {R"(<Node x="300" width="50" height="50"><Image width="900" height="900"/></Node>)", false},
        {R"(<Node x="300" width="50" height="50" clip="true"><Image width="900" height="900"/></Node>)", true},
    };
    for (const auto& c : cases) {
        Node& above = MakeUi(c.above);
        clicks = 0;
        Drive::Press(center);
        Drive::Release(center);
        EXPECT_EQ(clicks == 1, c.reachesButton) << c.above;
        // Without this the covers would pile up, and an earlier one could block the touch in a
        // later case.
        above.Destroy();
    }
}

TEST_F(TouchTest, TwoTapsWithinOneFrameGetFramesOfTheirOwn) {
    // All four events are queued before any frame runs. Each takes a frame of its own, so two
    // steps use up one Down and one Up, which makes one click.
    for (const Action action : {Action::Down, Action::Up, Action::Down, Action::Up})
        Input::Get().Feed(Input::Finger{action, center});
    Drive::Step(2);
    EXPECT_EQ(clicks, 1);
    Drive::Step(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchTest, ASecondFingerDoesNothing) {
    Drive::Press({100, 100});
    // The last value marks a finger other than the one already down at 100, 100, which remains the
    // primary touch.
    Drive::Do(Input::Finger{Action::Down, center, 1});
    Drive::Do(Input::Finger{Action::Up, center, 1});
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(Input::Get().PrimaryTouch().value().position, IsNear(100, 100));
}

TEST_F(TouchTest, AHandlerMayDestroyItsButtonAndMayFail) {
    button.Get<Button>().onClick.Add([this] {
        button.Destroy();
        throw Failure("out of luck");
    });
    // This handler comes after the one that destroys and throws. A count of 2, with the fixture's
    // own handler, shows that the failure is logged and the remaining handlers still run.
    button.Get<Button>().onClick.Add([this] { ++clicks; });
    Drive::Tap(button);
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of luck")));
}

}  // namespace
}  // namespace kelvarin
