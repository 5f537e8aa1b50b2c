/*
 * Checks the path of a text from markup to lines. ParseText turns tags into characters that carry
 * their own size and colour, TextBlock breaks these into lines, and the Text component shrinks its
 * font to fit its box. The markup tests need no engine and so use plain TEST, while those for
 * breaking and shrinking run on the engine fixture.
 */
#include "engine/core/Utf8.h"
#include "engine/text/Markup.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

using TextTest = EngineTest;

TEST(Markup, TagsNestAndHoldToTheEndWhenLeftOpen) {
    // A size of 0 and an empty colour mean that no tag applies. A closing tag brings back the
    // enclosing value, so d is red again but still has size 50.
    std::vector<StyledChar> chars;
    ParseText("a<COLOR=Red>b<size=50><color=#00F>c</color>d</size></color>e<color=lime>f", true, chars);

    const Color red{1, 0, 0}, blue{0, 0, 1}, lime{0, 1, 0};
    const auto is = [](char32_t code, float size, std::optional<Color> color) {
        return testing::FieldsAre(code, size, color);
    };
    EXPECT_THAT(chars, ElementsAre(is('a', 0, {}), is('b', 0, red), is('c', 50, blue), is('d', 50, red), is('e', 0, {}),
                                   is('f', 0, lime)));
}

TEST(Markup, WhatIsMalformedStaysPlainText) {
    // Unknown tags, unfinished ones and sizes that are zero, huge or not a number must come out
    // letter for letter, so that a player can read what was typed.
    for (const char* text : {"1<2>0", "<color=#zz>a", "<color=red", "<size=>", "<size=0>", "<size=1e9>", "<size=nan>",
                             "<b>a</b>", "<<>>", "<"})
        EXPECT_EQ(StripMarkup(text), text);
    // Closing tags with nothing to close are dropped, as are the carriage return and the control
    // character. The line feed stays.
    EXPECT_EQ(StripMarkup("a</color></size>b\r\n\x01"), "ab\n");
}

/// The lines of a text in a box that many Chinese characters wide, with "|" between them.
std::string Wrapped(std::string_view text, float characters) {
    std::vector<StyledChar> chars;
    ParseText(text, true, chars);
    TextBlock block;
    // At font size 10 a Chinese character is 10 wide, so a width given in characters is multiplied
    // by 10.
    block.Break(chars, {.fontSize = 10, .lineSpacing = 1}, characters * 10);
    std::u32string lines;
    for (const TextBlock::Line& line : block.Lines()) {
        for (size_t i = line.begin; i < line.end; ++i) lines += chars[i].code;
        lines += '|';
    }
    // Drops the bar after the last line. There must be at least one line, since pop_back on an
    // empty string is undefined.
    lines.pop_back();
    return Utf8::Encode(lines);
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    // Closing marks may not begin a line nor opening ones end it, so a neighbouring character
    // moves along with them. Size counts too: one character of 10 and one of 30 just fill a width
    // of 40. At width 0 each line still takes one character, or breaking would not get anywhere.
    const struct {
        std::string_view text;
        float width;
        std::string_view expected;
    } cases[] = {
        {"一二三四五", 4, "一二三四|五"},
        {"一二三四，五", 4, "一二三|四，五"},
        {"一二三。）五", 4, "一二|三。）五"},
        {"一二三（四）", 4, "一二三|（四）"},
        {"一二三四<color=red>！</color>", 4, "一二三|四！"},
        {"获得了1234金", 4, "获得了|1234金"},
        {"one two", 3, "one|two"},
        {"一<size=30>二</size>三", 4, "一二|三"},
        {"一\n\n二\n", 4, "一||二|"},
        {"一二", 0, "一|二"},
    };
    for (const auto& c : cases) EXPECT_EQ(Wrapped(c.text, c.width), c.expected);
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
    auto& text = MakeUi(R"(<Text width="200" height="100" fontSize="50" minFontSize="20" wrap="false"/>)").Get<Text>();
    // Four characters of 50 fill the 200 exactly, and five need 40. Eleven would need about 18,
    // below the minimum, so the size stops at 20 and the text overflows. The last row shows that
    // shrinking starts from 50 again for each text.
    const struct {
        std::string_view text;
        float size;
        bool overflows;
    } cases[] = {
        {"一二三四", 50, false},
        {"一二三四五", 40, false},
        {"一二三四五六七八九十一", 20, true},
        {"一", 50, false},
    };
    for (const auto& c : cases) {
        text.SetText(c.text);
        Drive::Step();
        EXPECT_FLOAT_EQ(text.ShownFontSize(), c.size) << c.text;
        EXPECT_EQ(text.Overflows(), c.overflows) << c.text;
    }
}

}  // namespace
}  // namespace kelvarin
