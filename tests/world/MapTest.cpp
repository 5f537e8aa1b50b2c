#include "world/WorldTest.h"

namespace kelvarin {
namespace {

class MapTest : public WorldTest {
protected:
    MapTest() { Begin(); }
};

TEST_F(MapTest, TheCameraFollowsTheHeroButNeverLooksPastTheMapsEdges) {
    // The test world is 14 by 20 units; the view is 10 high and 5.625 wide, so the camera stays within 4.1875 of the
    // middle across and within 5 up and down.
    const struct {
        Vec2 hero, camera;
    } cases[] = {
        {{0, 0}, {0, 0}},
        {{2, 3}, {2, 3}},
        {{6, -8}, {4.1875f, -5}},
        {{-6.5f, 9}, {-4.1875f, 5}},
        {{-4.1875f, -5}, {-4.1875f, -5}},
    };
    for (const auto& c : cases) {
        TheMap().PlayerNode().position = c.hero;
        Drive::Step();
        EXPECT_THAT(Game().Camera().GetNode().position, IsNear(c.camera.x, c.camera.y)) << c.hero.x << " " << c.hero.y;
    }
    // Away for a fight, the camera stays where the battle puts it.
    TheMap().SwitchHide();
    TheMap().PlayerNode().position = {2, 3};
    Drive::Step();
    EXPECT_THAT(Game().Camera().GetNode().position, IsNear(0, 0));
}

}  // namespace
}  // namespace kelvarin
