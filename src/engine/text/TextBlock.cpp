/*
 * Breaks styled characters into lines that fit a width and measures them. Break asks FindBreak
 * where each line ends, lets AddLine trim and record it, and goes on from there, stepping over a
 * line feed.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/Font.h"

namespace kelvarin {

namespace {

constexpr std::u32string_view closingPunctuation = U"，。、；：？！）】》〉」』〕］｝”’…—～·％．,.;:?!)]}%";
constexpr std::u32string_view openingPunctuation = U"（【《〈「『〔［｛“‘([{";

/// A box made exactly as wide as its text must not wrap it over a rounding error.
constexpr float slack = 0.01f;

bool IsClosing(char32_t code) {
    return closingPunctuation.find(code) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || IsClosing(after)) return false;
    if (openingPunctuation.find(before) != std::u32string_view::npos) return false;
    return before == ' ' || before > 0x7F || after > 0x7F;
}

/// Where the line that starts at `begin` ends.
size_t FindBreak(std::span<const StyledChar> chars, const TextBlock::Format& format, size_t begin, float width) {
    // Zero means that none was found, as a real break lies beyond begin.
    size_t goodBreak = 0;
    size_t breakInWord = 0;
    float pen = 0;
    for (size_t i = begin; i < chars.size(); ++i) {
        const char32_t code = chars[i].code;
        if (code == '\n') return i;
        if (i > begin && MayBreakBetween(chars[i - 1].code, code)) goodBreak = i;
        if (i > begin && code != ' ' && !IsClosing(code)) breakInWord = i;

        pen += Font::Get().Advance(code) * format.SizeOf(chars[i]);
        // Blanks may hang over the edge, and the first character stays however wide it is, so
        // Break always advances. With room for four equal letters, "ab cd" overflows at d and
        // breaks before c, at 3; AddLine then trims the line to "ab".
        if (i > begin && code != ' ' && pen > width + slack)
            return goodBreak ? goodBreak : breakInWord ? breakInWord : i;
    }
    return chars.size();
}

}  // namespace

void TextBlock::Break(std::span<const StyledChar> chars, const Format& format, float width) {
    _lines.clear();
    _size = {};
    for (size_t begin = 0;;) {
        const size_t end = FindBreak(chars, format, begin, width);
        AddLine(chars, format, begin, end);
        // Tested after adding, so an empty text, or one that ends in a line feed, still gets an
        // empty last line.
        if (end == chars.size()) return;
        begin = chars[end].code == '\n' ? end + 1 : end;
    }
}

void TextBlock::AddLine(std::span<const StyledChar> chars, const Format& format, size_t begin, size_t end) {
    // The last line keeps its trailing blanks, and they count towards its width.
    if (end < chars.size())
        while (end > begin && chars[end - 1].code == ' ') --end;

    // An empty line has no characters to take a height from, so it gets the format's own size.
    Line line{begin, end, 0, begin == end ? format.fontSize * format.zoom : 0};
    for (const StyledChar& styled : chars.subspan(begin, end - begin)) {
        line.width += Font::Get().Advance(styled.code) * format.SizeOf(styled);
        line.fontSize = std::max(line.fontSize, format.SizeOf(styled));
    }
    _lines.push_back(line);
    _size = {std::max(_size.x, line.width), _size.y + line.fontSize * format.lineSpacing};
}

}  // namespace kelvarin
