/*
 * Moves a hero with a box collider against walls and through a trigger. Walk puts him at a point,
 * gives him a velocity and lets time pass; the tests check where he ends up and which triggers the
 * Visitor on him has recorded. The velocity stays set after Walk, until the next call replaces it.
 */
#include "engine/world/Physics.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class Visitor : public Component {
public:
    std::vector<std::string> entered;
    void OnTriggerEnter(BoxCollider& other) override { entered.push_back(other.GetNode().tag); }
};

/// A hero one unit square, at the origin.
class PhysicsTest : public EngineTest {
protected:
    Vec2 Walk(Vec2 from, Vec2 velocity, float seconds) {
        hero.position = from;
        hero.Get<Rigidbody>().velocity = velocity;
        Drive::Wait(seconds);
        return hero.position;
    }

    Node& hero = Make(R"(<Rigidbody component="BoxCollider"/>)");
    // Refers to the list inside the component, so new entries show up here without asking again.
    const std::vector<std::string>& entered = hero.AddComponent<Visitor>().entered;
};

TEST_F(PhysicsTest, WallsStopTheHeroAndHeSlidesAlongThem) {
    // Two walls in a line, from x 1.9 to 2.1 and from y -3 to 3, with a seam at y 0.
    Make(R"(<Node x="2"><BoxCollider y="-1.5" size="0.2 3"/><BoxCollider y="1.5" size="0.2 3"/></Node>)");
    // The hero reaches 0.5 to each side, so a wall from 1.9 to 2.1 stops him at 1.4 or 2.6. At a
    // speed of 900 a single step carries him far beyond the wall, so the path has to be tested and
    // not just the end point. At y 3.5 his lower edge only touches the wall's end at 3, which does
    // not block him.
    const struct {
        const char* what;
        Vec2 from, velocity, expected;
    } cases[] = {
        {"head on", {0, 0}, {3, 0}, {1.4f, 0}},
        {"from the other side", {4, 0}, {-3, 0}, {2.6f, 0}},
        {"too fast to be seen inside", {0, 0}, {900, 0}, {1.4f, 0}},
        {"sliding over the seam", {1, -2}, {3, 4}, {1.4f, 2}},
        {"away from it", {1.4f, 0}, {-1, 0}, {0.4f, 0}},
        {"past its end", {0, 3.5f}, {4, 0}, {4, 3.5f}},
        {"out of it", {2, 0}, {2, 0}, {4, 0}},
    };
    for (const auto& c : cases) EXPECT_THAT(Walk(c.from, c.velocity, 1), IsNear(c.expected.x, c.expected.y)) << c.what;
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryOnceAlsoWhenTheHeroIsPlacedInside) {
    Node& city = Make(R"(<BoxCollider tag="city" x="3" isTrigger="true"/>)");

    EXPECT_THAT(Walk({0, 0}, {6, 0}, 1), IsNear(6, 0));
    EXPECT_THAT(entered, ElementsAre("city"));

    // Standing still inside still counts as an entry, because he was outside before he was placed
    // there.
    Walk({3, 0}, {0, 0}, 1);
    EXPECT_EQ(entered.size(), 2u);

    city.SetActive(false);
    // A frame has to pass with the trigger gone, so that its return is a new entry.
    Drive::Step();
    city.SetActive(true);
    Drive::Step();
    EXPECT_EQ(entered.size(), 3u);
}

}  // namespace
}  // namespace kelvarin
