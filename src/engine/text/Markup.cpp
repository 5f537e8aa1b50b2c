/*
 * Turns a text into characters that each carry the size and colour in force at their place.
 * ParseText first offers the front of the text to OpenTags, which removes a valid tag and changes
 * its stacks; otherwise it decodes one character and styles it from the tops of those stacks.
 * StripMarkup runs the same parse and keeps only the codes.
 */
#include "engine/text/Markup.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace kelvarin {

namespace {

constexpr float largestSize = 400;
constexpr size_t longestTag = 24;

/// The tags that are open at some point of a text.
class OpenTags {
public:
    StyledChar Style(char32_t code) const {
        return {code, _sizes.empty() ? 0 : _sizes.back(),
                _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

    /// Takes a well-formed tag off the front of `text`, if there is one.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // The limit counts bytes and includes both brackets, so a lone opening bracket never
        // causes a search through the whole text.
        const size_t end = text.substr(0, longestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    bool Apply(std::string_view tag) {
        if (EqualsIgnoringCase(tag, "/color")) return Close(_colors);
        if (EqualsIgnoringCase(tag, "/size")) return Close(_sizes);

        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = tag.substr(equals + 1);
        if (EqualsIgnoringCase(name, "color")) return Open(_colors, Color::Parse(value));
        const auto size = ParseNumber<float>(value);
        // A value that is not a number gives an empty optional, which compares as less than 1 and
        // so fails. Zero must fail too, because in StyledChar it means the text's own size.
        return EqualsIgnoringCase(name, "size") && size >= 1 && size <= largestSize && Open(_sizes, size);
    }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    // With separate stacks, closing a colour leaves a size that was opened after it in force.
    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

}  // namespace

void ParseText(std::string_view text, bool markup, std::vector<StyledChar>& chars) {
    chars.clear();
    OpenTags tags;
    while (!text.empty()) {
        if (markup && tags.Take(text)) continue;
        const char32_t code = Utf8::Take(text);
        // A tab turns into one blank; the next test then drops the tab itself.
        if (code == '\t') chars.push_back(tags.Style(' '));
        if (code == '\n' || (code >= ' ' && code != 0x7F)) chars.push_back(tags.Style(code));
    }
}

std::string StripMarkup(std::string_view text) {
    std::vector<StyledChar> chars;
    ParseText(text, true, chars);
    std::u32string codes;
    for (const StyledChar& styled : chars) codes += styled.code;
    return Utf8::Encode(codes);
}

}  // namespace kelvarin
