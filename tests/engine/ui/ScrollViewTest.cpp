/*
 * Drives a scrolling list of buttons with simulated fingers and wheel turns, and checks its offset
 * and which rows were clicked. The fixture fills the list and lets a frame pass before a test
 * starts. Each row adds its index to a shared record, so a test can tell a scroll, which must
 * leave the record empty, from a tap.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

/// Forty rows of 100 in a list 400 high, in the middle of the screen.
class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest() {
        for (int index = 0; index < 40; ++index)
            MakeUnder(rows, R"(<Button label="行" height="100"/>)").Get<Button>().onClick.Add([this, index] {
                clicked.push_back(index);
            });
        Drive::Step();
    }

    ScrollView& list = MakeUi(R"(<ScrollList width="400" height="400" gap="0" empty="空"/>)").Get<ScrollView>();
    // Declared after list because it is looked up through it; members are initialised in this
    // order, before the constructor adds the rows.
    Node& rows = list.At("Viewport/Content");
    /// In the last row that is in sight at first.
    const Vec2 low{540, 810};
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ADragMovesTheRowsAndClicksNone) {
    Drive::Drag(low, low + Vec2{0, 200}, 1);
    Drive::Wait(1);
    EXPECT_NEAR(list.Offset(), 200, 1);
    EXPECT_THAT(clicked, IsEmpty());
    EXPECT_FALSE(rows.Children()[3]->Box().looksPressed);

    // A finger that only trembles still taps.
    Drive::Drag(low, low + Vec2{0, 10}, 0.1f);
    // The list is 200 further on, so the point that first lay in row 3 now lies in row 5.
    EXPECT_THAT(clicked, ElementsAre(5));
}

TEST_F(ScrollViewTest, AFlickCoastsToRest) {
    Drive::Drag(low, low + Vec2{0, 200}, 0.1f);
    Drive::Wait(3);
    const float rest = list.Offset();
    EXPECT_GT(rest, 500);
    Drive::Wait(1);
    // Compared exactly: the coasting has to end, not just become too slow to notice.
    EXPECT_EQ(list.Offset(), rest);
}

TEST_F(ScrollViewTest, ATouchStopsTheCoastingWithoutClicking) {
    Drive::Drag(low, low + Vec2{0, 200}, 0.1f);
    // The finger comes down while the list still coasts, so this touch is used up by stopping it
    // and must not count as a tap.
    Drive::Press(low);
    const float caught = list.Offset();
    Drive::Release(low);
    Drive::Wait(1);
    EXPECT_EQ(list.Offset(), caught);
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(ScrollViewTest, TheWheelScrollsUpToTheEnds) {
    // A notch moves the list by 140. The ends clamp the rest: five notches back from 280 stop at
    // 0, and the far end is 40 * 100 - 400 = 3600.
    const struct { float notches, offset; } cases[] = {{-2, 280}, {5, 0}, {-99, 3600}};
    for (const auto& c : cases) {
        Drive::Do(Input::Wheel{low, c.notches});
        EXPECT_EQ(list.Offset(), c.offset);
    }
    EXPECT_NEAR(list.At("Bar").ScreenBounds().min.y, 760, 0.01);
}

TEST_F(ScrollViewTest, ContentThatShrinksComesBackIntoSight) {
    list.ScrollIntoView(*rows.Children()[9]);
    // Row 9 ends at 1000, and 1000 - 400 = 600 is the smallest offset that shows it whole.
    EXPECT_NEAR(list.Offset(), 600, 0.01);
    EXPECT_FALSE(list.At("Empty").IsActive());

    for (const auto& row : rows.Children()) row->SetActive(false);
    Drive::Step();

    EXPECT_EQ(list.Offset(), 0);
    EXPECT_FALSE(list.At("Bar").IsActive());
    EXPECT_TRUE(list.At("Empty").IsActive());
}

}  // namespace
}  // namespace kelvarin
