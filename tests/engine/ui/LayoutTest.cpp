/*
 * Builds small UI trees from markup and compares the rectangles they get with ones worked out by
 * hand. The first two tests measure through Places, which runs the layout itself, so they can
 * change nodes and measure again without a frame in between. The last one resizes the window and
 * checks the canvas as a whole. Canvas y points up, while Places counts down from the top.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class LayoutTest : public EngineTest {
protected:
    /// "left,top widthxheight" of each active child, from the parent's top left corner.
    static std::string Places(const Node& parent) {
        // Runs before the bounds are read, so that they reflect the latest change to the tree.
        Canvas::UpdateLayout();
        const Rect outer = parent.ScreenBounds();
        std::vector<std::string> places;
        for (const auto& child : parent.Children()) {
            const Rect box = child->ScreenBounds();
            if (child->IsActive())
                places.push_back(fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", box.min.x - outer.min.x,
                                             outer.max.y - box.max.y, box.Size().x, box.Size().y));
        }
        return fmt::to_string(fmt::join(places, "; "));
    }
};

TEST_F(LayoutTest, PlacesChildrenInABoxOf400By200) {
    const std::string a = R"(<Node width="100" height="50"/>)";
    // With no rules a child is centred: (400 - 100) / 2 = 150. An inset runs top, right, bottom,
    // left. Grow 1 and 2 split the 300 left over into 100 and 200. Three grid columns with gap 20
    // are (400 - 40) / 3 = 120 wide; a centred last row of two takes 260, so it starts at 70, and
    // its 100 wide child sits 10 further in, at 80.
    const struct {
        std::string rules, children, expected;
    } cases[] = {
        {"", a, "150,75 100x50"},
        {"", R"(<Node inset="10 20 30 40"/>)", "40,10 340x160"},
        {"", R"(<Node right="10" bottom="20" width="25%" height="50"/>)", "290,130 100x50"},
        {"", R"(<Node inset="0" maxWidth="300"/>)", "50,0 300x200"},
        {R"(layout="row" gap="10" padding="20")", a + a, "20,75 100x50; 130,75 100x50"},
        {R"(layout="row" justify="end" align="start")", a + a, "200,0 100x50; 300,0 100x50"},
        {R"(layout="row" justify="stretch" align="end")", a + a + a, "0,150 100x50; 150,150 100x50; 300,150 100x50"},
        {R"(layout="row" align="stretch")", a + R"(<Node grow="1"/><Node grow="2"/>)",
         "0,75 100x50; 100,0 100x200; 200,0 200x200"},
        {R"(layout="column" gap="10")", R"(<Node height="30"/><Node active="false"/><Node grow="1"/>)",
         "0,0 400x30; 0,40 400x160"},
        {R"(layout="column")", R"(<Node top="-10" width="20" height="20"/>)" + a, "190,-10 20x20; 150,0 100x50"},
        {R"(layout="grid" columns="2" gap="20 10")", R"(<Node minHeight="80"/><Node active="false"/><Node/>)" + a,
         "0,0 190x80; 210,0 190x80; 45,90 100x50"},
        {R"(layout="grid" columns="3" gap="20" justify="center")", a + a + a + a + a,
         "10,0 100x50; 150,0 100x50; 290,0 100x50; 80,70 100x50; 220,70 100x50"},
        {R"(layout="grid" columns="3" gap="20" justify="end")", a, "290,0 100x50"},
    };
    for (const auto& c : cases) {
        const Node& box = MakeUi(fmt::format(R"(<Node width="400" height="200" {}>{}</Node>)", c.rules, c.children));
        EXPECT_EQ(Places(box), c.expected) << c.rules << c.children;
    }
}

TEST_F(LayoutTest, APanelFollowsItsContentAsThatChanges) {
    Node& panel = MakeUi(R"(<Column width="220" padding="10" gap="0">
        <Column name="Inner"><Text name="Text" fontSize="50" lineSpacing="1" text="一二"/></Column>
        <Node name="Foot" height="30"/></Column>)");
    EXPECT_EQ(Places(panel), "10,10 200x50; 10,60 200x30");

    // Five glyphs of 50 need 250, but only 220 - 2 * 10 = 200 is there, so the text wraps to two
    // lines and pushes Foot down by 50.
    panel.Get<Text>("Inner/Text").SetText("一二三四五");
    EXPECT_EQ(Places(panel), "10,10 200x100; 10,110 200x30");

    panel.At("Inner").SetActive(false);
    EXPECT_EQ(Places(panel), "10,10 200x30");
    EXPECT_EQ(panel.Box().Size().y, 50);

    // What changed while it was hidden shows when it comes back.
    panel.Box().SetWidth(120);
    // Settles the new width while Inner is still hidden, so showing it has to wrap the text anew:
    // 100 holds two glyphs, and five need three lines, 150.
    Canvas::UpdateLayout();
    panel.At("Inner").SetActive(true);
    panel.At("Foot").SetSiblingIndex(0);
    EXPECT_EQ(Places(panel), "10,10 100x30; 10,40 100x150");

    panel.At("Foot").Destroy();
    EXPECT_EQ(Places(panel), "10,10 100x150");
}

TEST_F(LayoutTest, TheCanvasIs1080WideAndCentredInAWindowOfOtherProportions) {
    const Node& cover = MakeUi(R"(<Node inset="0"/>)");
    // The canvas height is held between 1920 and 2640. A 1200 by 1600 window has scale 1600 /
    // 1920, so 1080 covers 900 pixels and 150 stay free on either side; at 540 by 2000 the scale
    // is 0.5, 2640 covers 1320 pixels and 340 stay free above.
    const struct {
        Size2 window;
        float height;
        Vec2 topLeftPixel;
    } cases[] = {
        {{540, 960}, 1920, {0, 0}},
        {{1080, 2400}, 2400, {0, 0}},
        {{1200, 1600}, 1920, {150, 0}},
        {{540, 2000}, 2640, {0, 340}},
    };
    for (const auto& c : cases) {
        Screen::Get().SetPixelSize(c.window);
        Drive::Step();
        EXPECT_THAT(cover.ScreenBounds().max, IsNear(1080, c.height));
        EXPECT_THAT(Screen::Get().ToPixels() * Vec2(0, c.height), IsNear(c.topLeftPixel.x, c.topLeftPixel.y));
    }
}

}  // namespace
}  // namespace kelvarin
