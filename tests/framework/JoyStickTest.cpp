/*
 * Steers the on-screen joystick with simulated touches and checks the direction it reports and
 * where its knob sits. The fixture switches it on before each test. ExpectIdle describes the state
 * that a drag has to leave behind however it ends, whether by release, by switching off or by an
 * interruption: no direction, not running and the stick hidden.
 */
#include "framework/touch/TouchManager.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class JoyStickTest : public GameTest {
protected:
    JoyStickTest() { touch.AbleUse(); }

    void ExpectIdle() const {
        EXPECT_THAT(touch.Direction(), IsNear(0, 0));
        EXPECT_FALSE(touch.JoyStickIsRunning());
        EXPECT_FALSE(stick.IsActive());
    }

    TouchManager& touch = TouchManager::Instance();
    Node& stick = *Drive::Find("JoyStickLayer/JoyStick");
    const Vec2 start{200, 300};
};

TEST_F(JoyStickTest, AppearsUnderTheFingerAndKeepsItsKnobWithinTheRing) {
    stick.At("Background").Box().SetSize({200, 200});
    Drive::Press(start);
    EXPECT_THAT(stick.WorldPosition(), IsNear(200, 300));

    // The ring is 200 wide, so the knob goes at most 100 from its centre: (300, 400) is 500 away
    // and is pulled back to (60, 80). The direction has length 1 however far the finger is, except
    // at the centre, where it is zero.
    const struct {
        Vec2 offset, direction, knob;
    } cases[] = {
        {{30, 0}, {1, 0}, {30, 0}},
        {{0, 0}, {0, 0}, {0, 0}},
        {{300, 400}, {0.6f, 0.8f}, {60, 80}},
    };
    for (const auto& c : cases) {
        Drive::MoveTo(start + c.offset);
        Drive::Step(5);
        EXPECT_THAT(touch.Direction(), IsNear(c.direction.x, c.direction.y));
        EXPECT_THAT(stick.At("Button").position, IsNear(c.knob.x, c.knob.y));
    }

    Drive::Release(start);
    ExpectIdle();
}

TEST_F(JoyStickTest, ATouchThatBeginsOnAControlDoesNotSteer) {
    MakeUi(R"(<Button label="菜单"/>)");
    Drive::Press({540, 960});
    // Where the touch began decides, so sliding onto free ground does not bring the stick up.
    Drive::MoveTo(start);
    ExpectIdle();
}

TEST_F(JoyStickTest, SwitchingItOffEndsTheDragForGood) {
    Drive::Press(start);
    Drive::MoveTo(start + 50.0f);
    touch.UnAbleUse();
    ExpectIdle();
    touch.AbleUse();
    // The finger is still down from before. Moving it must not revive the old drag after the stick
    // is switched on again.
    Drive::MoveTo(start + 90.0f);
    ExpectIdle();
}

TEST_F(JoyStickTest, TheHeroStopsWhenTheWindowLosesTheTouch) {
    Drive::Press(start);
    Drive::MoveTo(start + 50.0f);
    // No release follows an interruption, so it has to end the drag by itself, or the hero would
    // keep walking.
    Drive::Do(Input::Interruption{});
    ExpectIdle();
}

}  // namespace
}  // namespace kelvarin
