// A text that holds what a player typed, through the markup and the line breaking that every text on screen goes
// through, at several widths and sizes.
//
// The first byte says how the typed text is embedded: alone, as plain text, or inside the markup of a line that names
// it. The lines of the layout cover the text in order and fit their width wherever the text could break.

#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"
#include "engine/text/TextBlock.h"
#include "fuzz/Stage.h"

namespace kelvarin::Fuzz {
namespace {

constexpr std::u32string_view closingPunctuation = U"，。、；：？！）】》〉」』〕］｝”’…—～·％．,.;:?!)]}%";

bool IsClosing(char32_t code) {
    return closingPunctuation.find(code) != std::u32string_view::npos;
}

/// In design pixels; the last breaks only at line feeds.
constexpr float widths[] = {0, 20, 97.5f, 360, 1080, std::numeric_limits<float>::infinity()};
constexpr TextBlock::Format formats[] = {{.fontSize = 36, .lineSpacing = 1.3f},
                                         {.fontSize = 24, .lineSpacing = 1, .zoom = 2.5f}};

/// A line that is wider than its box holds one thing that cannot be broken: a character with what may not begin a
/// line after it.
bool Unbreakable(std::span<const StyledChar> line) {
    return std::ranges::all_of(line.subspan(1), [](const StyledChar& c) { return c.code == ' ' || IsClosing(c.code); });
}

/// The blanks at the end of the text stay on its last line, so that an input field's caret follows a typed blank;
/// they never make it break.
float VisibleWidth(std::span<const StyledChar> chars, const TextBlock::Format& format, const TextBlock::Line& line) {
    float width = line.width;
    for (size_t c = line.end; c > line.begin && chars[c - 1].code == ' '; --c)
        width -= Font::Get().Advance(' ') * format.SizeOf(chars[c - 1]);
    return width;
}

void ExpectLaidOut(std::span<const StyledChar> chars, const TextBlock::Format& format, float width) {
    TextBlock block;
    block.Break(chars, format, width);
    const auto& lines = block.Lines();
    Expect(!lines.empty(), "a text has a line");
    Expect(lines.front().begin == 0 && lines.back().end <= chars.size(), "the lines lie within the text");
    float height = 0, widest = 0;
    size_t feeds = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextBlock::Line& line = lines[i];
        Expect(line.begin <= line.end && line.end <= chars.size(), "a line lies within the text");
        Expect(std::isfinite(line.width) && line.width >= 0, "a line has a width");
        if (i + 1 < lines.size()) {
            const size_t next = lines[i + 1].begin;
            Expect(next > line.begin && next >= line.end, "each line begins after the one before");
            // Between two lines there are only the blanks at the break and the line feed.
            for (size_t c = line.end; c < next; ++c) {
                Expect(chars[c].code == ' ' || chars[c].code == '\n', "only blanks are left out at a break");
                feeds += chars[c].code == '\n';
            }
        }
        if (VisibleWidth(chars, format, line) > width + 0.01f &&
            !Unbreakable(chars.subspan(line.begin, line.end - line.begin)))
            Fail(
                fmt::format("a line fits where it could break: characters {} to {} of {} are {} wide, at a width of {}",
                            line.begin, line.end, chars.size(), line.width, width));
        height += line.fontSize * format.lineSpacing;
        widest = std::max(widest, line.width);
    }
    const size_t allFeeds = static_cast<size_t>(std::ranges::count(chars, U'\n', &StyledChar::code));
    Expect(feeds == allFeeds, "every line feed ends a line");
    if (std::isinf(width)) Expect(lines.size() == allFeeds + 1, "without a width only line feeds break");
    Expect(block.Size().x == widest && std::abs(block.Size().y - height) <= height * 1e-4f, "the size is the lines'");
}

}  // namespace
}  // namespace kelvarin::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kelvarin;
    using namespace kelvarin::Fuzz;
    static Stage& stage = *new Stage;
    (void)stage;
    if (size == 0) return 0;
    const std::string_view typed = AsText(data + 1, size - 1);
    const bool markup = data[0] & 1;
    const std::string text =
        data[0] & 2 ? fmt::format("<color=#FFD700>{}</color> 加入了<size=40>队伍</size>", typed) : std::string(typed);

    std::vector<StyledChar> chars;
    ParseText(text, markup, chars);
    for (const StyledChar& c : chars) {
        Expect(c.code == '\n' || (c.code >= ' ' && c.code != 0x7F), "no control character is drawn");
        Expect(c.size == 0 || (c.size >= 1 && c.size <= 400), "a size is within bounds");
    }
    const std::string plain = StripMarkup(text);
    Expect(Utf8::Encode(Utf8::Decode(plain)) == plain, "the plain text is sound UTF-8");
    if (markup) {
        std::u32string codes;
        for (const StyledChar& c : chars) codes += c.code;
        Expect(Utf8::Encode(codes) == plain, "what is drawn is what is read");
    }

    for (const auto& format : formats)
        for (const float width : widths) ExpectLaidOut(chars, format, width);
    return 0;
}
