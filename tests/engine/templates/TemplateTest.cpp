/*
 * Builds nodes from markup written as temporary assets and checks how tags, styles, includes and
 * parameters combine. The tests put templates in place with WriteAsset, have Make expand them, and
 * inspect the resulting tree by path. The last test feeds in broken markup and expects an
 * exception that names the place, with no half-built nodes left under the scene's root.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

using TemplateTest = EngineTest;

// Keeps the order of the children, which the include test relies on to see where inserted nodes
// end up.
std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.Children()) names.push_back(child->name);
    return names;
}

TEST_F(TemplateTest, AnElementsOwnAttributesWinOverClassesAndThoseOverItsTag) {
    // Class b builds on class a and overrides its y with the shared value far. For the node below,
    // x goes from 1 to 2, y from 1 through 2 to 9, and rotation from 1 through 2 to its own 3.
    WriteAsset("Prefabs/Styles.xml", R"(<Styles><Values far="9"/>
        <Style name="a" x="2" y="2" rotation="2"/><Style name="b" class="a" y="@far"/></Styles>)");
    WriteAsset("Prefabs/Tags/Thing.xml", R"(<Node x="1" y="1" rotation="1" tag="thing"/>)");

    const Node& node = Make(R"(<Thing class="b" rotation="3"/>)");

    EXPECT_THAT(node.position, IsNear(2, 9));
    EXPECT_EQ(node.rotation, 3);
    EXPECT_EQ(node.tag, "thing");
}

TEST_F(TemplateTest, AnIncludeTakesParametersChildrenAndChanges) {
    // A bar in a placeholder sets a default, so level falls back to 1 and badge to nothing. An
    // empty condition leaves Badge out of the tree altogether.
    WriteAsset("Frame.xml", R"(<Node>
        <Text name="Title" text="{title} {level|1}级"/>
        <Node name="Badge" if="{badge|}"/>
        <Node name="Body"><Node name="Top"/><Children/><Node name="Bottom"/></Node></Node>)");

    // Own lands where the Children tag stands, between Top and Bottom. Set is not inserted as a
    // node but alters the included Top: it moves it, gives it a component and adds a child.
    Node& root = Make(R"(<Node>
        <Include src="Frame" name="Full" title="骑士" level="7" badge="yes">
            <Node name="Own"/>
            <Set path="Body/Top" x="5" component="Button"><Node name="Added"/></Set>
        </Include>
        <Include src="Frame" title="弓手"/></Node>)");

    EXPECT_EQ(root.Get<Text>("Full/Title").GetText(), "骑士 7级");
    EXPECT_THAT(ChildNames(root.At("Full/Body")), ElementsAre("Top", "Own", "Bottom"));
    EXPECT_EQ(root.At("Full/Body/Top").position.x, 5);
    EXPECT_TRUE(root.At("Full/Body/Top").GetComponent<Button>());
    EXPECT_TRUE(root.Find("Full/Body/Top/Added"));
    EXPECT_TRUE(root.Find("Full/Badge"));

    // An include without a name is called after its source, hence Frame.
    EXPECT_EQ(root.Get<Text>("Frame/Title").GetText(), "弓手 1级");
    EXPECT_THAT(ChildNames(root.At("Frame")), ElementsAre("Title", "Body"));
    EXPECT_THAT(ChildNames(root.At("Frame/Body")), ElementsAre("Top", "Bottom"));
}

TEST_F(TemplateTest, AMistakeIsReportedAtItsPlaceAndLeavesNothingBehind) {
    WriteAsset("Loop.xml", R"(<Include src="Loop"/>)");
    // Positions are line and column, counted from 1, and the line is 2 because the loop puts each
    // sample below an opening tag. Columns count characters, not bytes: in the first sample the
    // two Chinese characters take two columns, which puts widht at 17 and not at 21.
    const struct {
        std::string_view line, expected;
    } cases[] = {
        {R"(<Node name="勇者" widht="1"/>)", ".xml:2:17: unknown attribute widht"},
        {R"(<Node x="1,5"/>)", ".xml:2:7: x: expected a number"},
        {R"(<Node layout="rows"/>)", ".xml:2:7: layout: expected one of none, row, column, grid"},
        {R"(<Image color="#12"/>)", ".xml:2:8: color: expected a colour"},
        {R"(<Image sprite="Nope"/>)", ".xml:2:8: sprite: the asset Nope.svg is missing"},
        {R"(<Image sprite="../assets/Textures/UI/Bar"/>)", "is missing"},
        {R"(<Buton/>)", ".xml:2:2: unknown tag Buton"},
        {R"(<Node component="Nope"/>)", ".xml:2:7: unknown component Nope"},
        {R"(<Node class="nope"/>)", ".xml:2:7: unknown class nope"},
        {R"(<Node x="@nope"/>)", ".xml:2:7: unknown value @nope"},
        {R"(<Set path="Nope"/>)", ".xml:2:6: there is no node Nope"},
        {R"(<Node x=1/>)", ".xml:2:9: "},
        {R"(<Button/>)", "the parameter label was not given"},
        {R"(<Include src="Loop"/>)", "the template includes itself"},
        {R"(<Node component="Toggle"/>)", "has no child Box/Check"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Make(fmt::format("<Node>\n{}\n</Node>", c.line)); }, Fails(std::string(c.expected)));
        // The outer Node was opened before the mistake, so this fails if a throwing Make leaves
        // it, or anything inside it, in the scene.
        EXPECT_THAT(ChildNames(Scene::Get().Root()), IsEmpty()) << c.line;
    }
}

}  // namespace
}  // namespace kelvarin
