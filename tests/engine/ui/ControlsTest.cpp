/*
 * Operates toggles, sliders, dropdowns and input fields the way a player would, and checks their
 * values and what is visible. Drive taps, slides, chooses and types, and the tests then read the
 * control itself or the nodes below it. The input field tests share a fixture that taps the field
 * first, because typed text goes to the control that has the focus.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

using ControlsTest = EngineTest;

TEST_F(ControlsTest, AToggleReportsOnlyThePlayersChanges) {
    auto& toggle = MakeUi(R"(<Toggle label="自动"/>)").Get<Toggle>();
    std::vector<bool> reported;
    toggle.onValueChanged.Add([&](bool on) { reported.push_back(on); });

    // Set by code, so the handler must stay silent. The tap on the label afterwards switches it
    // off, which is the one change reported.
    toggle.SetOn(true);
    EXPECT_TRUE(toggle.At("Box/Check").IsActive());
    Drive::Tap(toggle.At("Label"));

    EXPECT_THAT(reported, ElementsAre(false));
    EXPECT_FALSE(toggle.At("Box/Check").IsActive());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = MakeUi(R"(<Slider width="600" min="1" max="11" wholeNumbers="true"/>)").Get<Slider>();
    // The fraction is mapped to 1 to 11 and rounded: 0.27 gives 3.7 and so 4, and 0.9 gives 10.
    // Fingers beyond either end are held at 11 and 1.
    const struct { float fraction, value; } cases[] = {{0.27f, 4}, {1.3f, 11}, {-0.3f, 1}, {0.9f, 10}};
    for (const auto& c : cases) {
        Drive::Slide(slider.GetNode(), c.fraction);
        EXPECT_EQ(slider.Value(), c.value);
    }

    // A range without width must not lead to a division by zero. The knob then rests at the left
    // end of the track.
    slider.SetRange(0, 0);
    Drive::Step();
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(slider.At("Track/Knob").ScreenBounds().Center().x, slider.At("Track").ScreenBounds().min.x);
}

TEST_F(ControlsTest, ADropdownAtTheBottomOpensOnScreenAndClosesWithItsWindow) {
    Node& node = MakeUi(R"(<Dropdown bottom="0" options="甲|乙|丙"/>)");
    auto& dropdown = node.Get<Dropdown>();

    Drive::Choose(node, 2);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_FALSE(dropdown.OpenRows());

    // The chosen index 2 no longer exists among two options, so the choice falls back to the last
    // one, index 1.
    dropdown.SetOptions({"子", "丑"});
    EXPECT_THAT(Drive::VisibleTexts(node), ElementsAre("丑"));

    Drive::Tap(node);
    ASSERT_TRUE(dropdown.OpenRows());
    // The open list has to vanish along with its dropdown, so the search covers the whole scene
    // and not just this node.
    node.SetActive(false);
    EXPECT_FALSE(Drive::Find("DropdownList"));
}

class InputFieldTest : public EngineTest {
protected:
    // The field exists by the time of the tap, although it is declared below: members are
    // initialised before the constructor's body.
    InputFieldTest() { Drive::Tap(field.GetNode()); }
    InputField& field = MakeUi(R"(<InputField width="280" maxLength="10" placeholder="请输入"/>)").Get<InputField>();
};

TEST_F(InputFieldTest, BackspaceTakesWholeCharacters) {
    Drive::Do(Input::Typing{"a勇😀"});
    // The three characters take 1, 3 and 4 bytes in UTF-8, and each press must remove all bytes of
    // one. The fourth press finds the text empty and changes nothing.
    for (const char* expected : {"a勇", "a", "", ""}) {
        Drive::Do(Input::Key::Backspace);
        EXPECT_EQ(field.GetText(), expected);
    }
}

TEST_F(InputFieldTest, APasteIsCleanedAndCutAndItsEndStaysInSight) {
    // Line breaks and the invalid byte are removed first. Of the twelve characters left, maxLength
    // keeps ten.
    Drive::Do(Input::Typing{"一\r\n二\xFF三四五六七八九十百千"});
    EXPECT_EQ(field.GetText(), "一二三四五六七八九十");
    EXPECT_TRUE(field.At("Viewport").ScreenBounds().Contains(field.At("Viewport/Line/Caret").ScreenBounds().Center()));
}

TEST_F(InputFieldTest, AnInputMethodsDraftIsShownButIsNotYetText) {
    Drive::Do(Input::Typing{"勇"});
    Drive::Do(Input::Composition{"zhe"});
    // With a draft open this key belongs to the input method, so the finished text must not lose
    // its character.
    Drive::Do(Input::Key::Backspace);
    EXPECT_THAT(Drive::VisibleTexts(field.GetNode()), ElementsAre("勇", "zhe"));
    EXPECT_EQ(field.GetText(), "勇");

    // The finished character takes the place of the draft, which would otherwise still be shown.
    Drive::Do(Input::Typing{"者"});
    EXPECT_THAT(Drive::VisibleTexts(field.GetNode()), ElementsAre("勇者"));
}

TEST_F(InputFieldTest, LosesTheKeyboardToEnterATouchElsewhereAndHiding) {
    const std::function<void()> endings[] = {
        [] { Drive::Do(Input::Key::Enter); },
        [] {
            // A drag that goes nowhere is a touch in the corner, away from the field.
            Drive::Drag({9, 9}, {9, 9}, 0);
        },
        [this] { field.GetNode().SetActive(false); },
    };
    for (const auto& end : endings) {
        // Gives the focus back after the previous ending took it. Hiding comes last because
        // nothing switches the field on again.
        Drive::Tap(field.GetNode());
        ASSERT_EQ(Input::Get().Focus(), &field);
        end();
        Drive::Do(Input::Typing{"a"});
        EXPECT_EQ(field.GetText(), "");
    }
}

}  // namespace
}  // namespace kelvarin
