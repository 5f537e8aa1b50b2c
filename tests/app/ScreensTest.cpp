/*
 * Opens every window of the shared EveryWindow() list at three window sizes, over a late game, and
 * checks that its texts fit, that no picture is missing and that its controls are large enough and
 * can be reached. AllWindows turns the list into test parameters, and ExpectSound walks the node
 * tree of the window once it is open. A census test then compares the same list with the template
 * files on disk, in both directions, so a new window template fails there until the list names it.
 * Most checks record a failure and go on, so one run can report several faults of a window.
 */
#include <set>

#include <pugixml.hpp>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "save/SaveManager.h"
#include "support/Shots.h"
#include "support/Windows.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

// The shorter side of a control may not be below this, in the units of ScreenBounds(). Exactly 88
// passes.
constexpr float leastTouch = 88;

/// A late game over the shipped content, in a window of the size the test is given.

class ScreensTest : public EngineTest, public testing::WithParamInterface<std::tuple<Size2, const Window*>> {
protected:
    // Order matters here. The fake accounts are in place before the application starts, and both
    // the size under test and the late game are set before the main scene loads, so the scene
    // comes up with them.
    ScreensTest() {
        FakeAccounts::Install();
        application.Start();
        Drive::Step();
        Screen::Get().SetPixelSize(std::get<0>(GetParam()));
        Games::BeginLate();
        Saves().Save(true);
        Scene::Get().Load("Scenes/Main");
        Drive::Step(2);
    }

    static bool IsControl(Node& part) {
        return part.GetComponent<Pressable>() || part.GetComponent<InputField>() || part.GetComponent<Slider>();
    }

    /// Every visible text below the node fits, and every control can be reached by a finger of its own.
    static void ExpectSound(Node& window) {
        Shots::ExpectFits(window);
        // The controls are gathered before any is driven, because Drive::Reach may move parts of
        // the window and the tree should not be walked meanwhile. The pointers own nothing and are
        // good only while the window's nodes live.
        std::vector<Node*> controls;
        window.Visit([&](Node& part) {
            if (part.IsActiveInHierarchy() && IsControl(part)) controls.push_back(&part);
        });
        const Rect screen = Screen::Get().Bounds();
        // A box exactly as large as the screen counts as covering it. A strip of full width does
        // not, since both axes must reach both edges.
        const auto coversScreen = [&](const Node& part) {
            const Rect box = part.ScreenBounds();
            return glm::all(glm::lessThanEqual(box.min, screen.min)) &&
                   glm::all(glm::greaterThanEqual(box.max, screen.max));
        };
        // A picture that is missing would leave a plain box. Only a backdrop over the whole screen is one, or a line
        // such as a caret.
        window.Visit([&](Node& part) {
            const auto* image = part.GetComponent<Image>();
            if (!image || !part.IsActiveInHierarchy() || image->GetSprite() || image->color.a == 0) return;
            const Vec2 size = part.ScreenBounds().Size();
            // The shorter side decides: a caret of 2 by 40 passes, while a box of 8 by 40 without
            // a sprite is reported.
            if (!coversScreen(part) && std::min(size.x, size.y) >= 8) ADD_FAILURE() << part.Path() << " is a plain box";
        });
        for (Node* control : controls) {
            // A backdrop that closes its window is touched beside the window, not at its centre.
            const Rect box = control->ScreenBounds();
            // Such a control skips the size check as well as the reach.
            if (glm::all(glm::lessThanEqual(box.min, screen.min)) &&
                glm::all(glm::greaterThanEqual(box.max, screen.max)))
                continue;
            const Vec2 size = control->ScreenBounds().Size();
            // The size is taken before the control is driven. One of 200 by 80 fails, because its
            // shorter side is under 88.
            EXPECT_GE(std::min(size.x, size.y), leastTouch) << control->Path() << " is " << size.x << "x" << size.y;
            // A Failure thrown for one control is recorded here, so the loop still goes on to the
            // others.
            try {
                Drive::Reach(*control);
                // The bounds are read again, since reaching the control may have moved it.
                const Rect reached = control->ScreenBounds();
                // The half unit lets a control end flush with the far edges: a right side at 1080
                // is tested at 1079.5. The near corner has no such slack.
                EXPECT_TRUE(screen.Contains(reached.min) && screen.Contains(reached.max - Vec2(0.5f)))
                    << control->Path() << " stands partly off the screen";
            } catch (const Failure& failure) {
                ADD_FAILURE() << failure.what();
            }
        }
    }
};

/// A window's name in letters, digits and underscores.
std::string Plain(std::string_view name) {
    // Only the UI folder is dropped, so "UI/Shop#Buy" becomes "Shop_Buy" while "Platform/Login"
    // becomes "Platform_Login".
    std::string plain(name.starts_with("UI/") ? name.substr(3) : name);
    std::replace_if(
        plain.begin(), plain.end(), [](char c) { return !std::isalnum(c); }, '_');
    return plain;
}

TEST_P(ScreensTest, EveryWindowFitsAndCanBeTouched) {
    const Window& window = *std::get<1>(GetParam());
    try {
        window.open();
        // A window without a path of its own is found as the open list instead.
        ExpectSound(window.path.empty() ? OpenList() : Drive::Visible(window.path));
        const Size2 size = Screen::Get().PixelSize();
        // Setting the variable to any value turns the pictures on. Expectations that failed above
        // do not stop the picture, but a thrown Failure does.
        if (std::getenv("KELVARIN_SHOTS"))
            Shots::Save(fmt::format("screens/{}x{}", size.x, size.y), Plain(window.name));
    } catch (const Failure& failure) {
        ADD_FAILURE() << failure.what();
    }
}

std::vector<const Window*> AllWindows() {
    std::vector<const Window*> all;
    // The test parameters keep these pointers for the whole run, so EveryWindow() has to hand out
    // a lasting container whose elements stay where they are.
    for (const Window& window : EveryWindow()) all.push_back(&window);
    return all;
}

/// The templates that are windows or dialogs: by their name or their root, or for holding a backdrop; and every window
/// or modal named within a template, as TEMPLATE#NAME.
std::set<std::string> WindowTemplates() {
    const std::filesystem::path prefabs = System::ExecutableFolder() / "assets/Prefabs";
    std::set<std::string> found;
    for (const std::string_view folder : {"UI", "Platform"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(prefabs / folder)) {
            if (file.path().extension() != ".xml") continue;
            // The path below the prefabs folder without its extension, as in "UI/Shop" for
            // UI/Shop.xml, which is the form the window list uses.
            const std::string name = file.path().lexically_relative(prefabs).replace_extension().string();
            pugi::xml_document document;
            // An ASSERT cannot stand in a function that returns a value. After a failed load the
            // scan goes on.
            EXPECT_TRUE(document.load_file(file.path().c_str())) << name;
            const pugi::xml_node root = document.document_element();
            const std::string_view tag = root.name();
            const bool named = name.ends_with("Window") || name.ends_with("Dialog") || name.ends_with("Canvas") ||
                               name.ends_with("Prompt");
            // find_node looks at the nodes below the root and not at the root itself, whose own
            // tag is compared separately.
            if (named || tag == "Window" || tag == "Modal" ||
                root.find_node([](pugi::xml_node node) { return std::string_view(node.name()) == "Backdrop"; }))
                found.insert(name);
            // Named windows at any depth are added even when the template around them is no window
            // itself. Those without a name attribute are passed over.
            for (const pugi::xpath_node inner : root.select_nodes(".//Window[@name] | .//Modal[@name]"))
                found.insert(fmt::format("{}#{}", name, inner.node().attribute("name").value()));
        }
    }
    return found;
}

TEST(ScreensCensusTest, TheScreensTestKnowsEveryWindowTemplate) {
    std::set<std::string> known;
    for (const Window& window : EveryWindow()) known.emplace(window.name);
    const std::set<std::string> found = WindowTemplates();
    // Without this floor a scan that found nothing would let the loop below pass with nothing
    // checked.
    EXPECT_GT(found.size(), 50u);
    for (const std::string& name : found) EXPECT_TRUE(known.contains(name)) << name << " is not opened";
    const std::filesystem::path prefabs = System::ExecutableFolder() / "assets/Prefabs";
    for (const std::string& name : known) {
        // Without a '#' find gives npos, and substr then keeps the whole name. "UI/Shop#Buy" is
        // looked up as UI/Shop.xml.
        const std::string file(name.substr(0, name.find('#')));
        EXPECT_TRUE(std::filesystem::exists(prefabs / (file + ".xml"))) << name << " is not a template";
    }
}

// GoogleTest takes only letters, digits and underscores here, and each name must be unique.
// "UI/Shop" at 1080 by 1920 gives "UI_Shop_1080x1920"; two windows whose names differ only in a
// replaced character would clash.
std::string TestName(const testing::TestParamInfo<ScreensTest::ParamType>& test) {
    const auto& [size, window] = test.param;
    std::string name = fmt::format("{}_{}x{}", window->name, size.x, size.y);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

// Each size is paired with each window. The list is read when the tests are registered, before any
// fixture exists, so EveryWindow() has to work without a running application.
INSTANTIATE_TEST_SUITE_P(Screens, ScreensTest,
                         testing::Combine(testing::Values(Size2{1080, 1920}, Size2{1080, 2400}, Size2{1200, 1600}),
                                          testing::ValuesIn(AllWindows())),
                         TestName);

}  // namespace
}  // namespace kelvarin
