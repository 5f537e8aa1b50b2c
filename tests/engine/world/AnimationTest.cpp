/*
 * Plays clips written as markup on a figure with one part, Arm, and checks its pose after a given
 * time. MakeFigure stores the clips as an asset and builds a figure that refers to it. Arm rests
 * at x 1 with scale 2, neither of them neutral, so a clip that replaced the resting pose instead
 * of building on it would show up.
 */
#include "engine/world/Animation.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class AnimationTest : public EngineTest {
protected:
    Animation& MakeFigure(std::string_view clips) {
        // The counter gives the clips of each call within a test a path of their own.
        const std::string path = fmt::format("Clips{}", ++_figures);
        WriteAsset(path + ".xml", fmt::format("<Clips>{}</Clips>", clips));
        return Make(fmt::format(R"(<Animation clips="{}"><Node name="Arm" x="1" scale="2"/></Animation>)", path))
            .Get<Animation>();
    }

private:
    int _figures = 0;
};

TEST_F(AnimationTest, MovesPartsFromTheirRestingPoseBetweenKeys) {
    // Half a second is a quarter of the way to frame 20 at 10 frames a second. Smooth turns that
    // into 3 * 0.25² - 2 * 0.25³ = 0.15625, and step keeps the first key's value. Moves are added
    // to the resting position, while scales multiply the resting scale.
    const struct {
        std::string_view ease;
        float share;
    } cases[] = {{"linear", 0.25f}, {"smooth", 0.15625f}, {"step", 0}};
    for (const auto& c : cases) {
        Animation& figure = MakeFigure(fmt::format(
            R"(<Clip name="A" length="2" frameRate="10"><Move path="Arm" ease="{}" x="0:0 20:8" scaleY="0:1 20:2"/></Clip>)",
            c.ease));
        figure.Play();
        Drive::Wait(0.5f);
        EXPECT_THAT(figure.At("Arm").position, IsNear(1 + 8 * c.share, 0)) << c.ease;
        EXPECT_THAT(figure.At("Arm").scale, IsNear(2, 2 + 2 * c.share)) << c.ease;
    }
}

TEST_F(AnimationTest, AClipEndsOrLoopsAtItsSpeedAndTheNextStartsFromRest) {
    Animation& figure = MakeFigure(R"(
        <Clip name="Atk" length="1"><Move path="Arm" x="0:0 12:4"/></Clip>
        <Clip name="Move" length="1" loop="true"><Move path="Arm" ease="linear" y="0:0 12:4"/></Clip>)");
    const Node& arm = figure.At("Arm");

    // At double speed the clip of one second is over after 0.5, between the two checks, and Arm
    // stays in its last pose, 1 + 4 = 5.
    figure.State("Atk").speed = 2;
    figure.Play("Atk");
    Drive::Wait(0.45f);
    EXPECT_TRUE(figure.IsPlaying());
    Drive::Wait(0.1f);
    EXPECT_FALSE(figure.IsPlaying());
    EXPECT_THAT(arm.position, IsNear(5, 0));

    figure.Play("Move");
    Drive::Wait(2.25f);
    // The normalized time keeps counting across loops; its fraction, 0.25, gives the pose, y 4 *
    // 0.25 = 1. Move has no keys for x, so x is back at its resting 1.
    EXPECT_NEAR(figure.State("Move").normalizedTime, 2.25, 0.001);
    EXPECT_THAT(arm.position, IsNear(1, 1));

    figure.Stop();
    Drive::Wait(0.5f);
    EXPECT_THAT(arm.position, IsNear(1, 1));
    EXPECT_THAT([&] { figure.Play("Dance"); }, Fails("has no clip Dance"));
}

TEST_F(AnimationTest, BrokenClipsAreRefused) {
    // Nothing is played here, so broken clips have to fail while the figure is being made. Two
    // keys on the same frame count as out of order too.
    const struct {
        std::string_view clips;
        std::string expected;
    } cases[] = {
        {"", "expected at least one clip"},
        {R"(<Clip name="A" length="0"/>)", "must be above 0"},
        {R"(<Clip name="A" length="1"><Move path="Arm" x="3:0 3:1"/></Clip>)", "out of order"},
        {R"(<Clip name="A" length="1"><Move path="Arm" z="0:1"/></Clip>)", "unknown attribute z"},
        {R"(<Clip name="A" length="1"><Move path="Leg" x="0:1"/></Clip>)", "has no child Leg"},
    };
    for (const auto& c : cases) EXPECT_THAT([&] { MakeFigure(c.clips); }, Fails(c.expected));
}

}  // namespace
}  // namespace kelvarin
