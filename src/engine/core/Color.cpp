/*
 * Turns text into a colour: what starts with '#' is read as hex digits, and anything else is
 * looked up in a table of names, whose codes go through the same reader.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Strings.h"

namespace kelvarin {

namespace {

constexpr struct {
    std::string_view name;
    std::string_view code;
} namedColors[] = {
    {"black", "#000"},     {"blue", "#00F"},    {"brown", "#A52A2A"}, {"cyan", "#0FF"},    {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"}, {"lime", "#0F0"},     {"magenta", "#F0F"}, {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#F00"},     {"white", "#FFF"},    {"yellow", "#FF0"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    std::uint32_t bits = 0;
    const char* last = digits.data() + digits.size();
    // Reading "12G" stops at the G, so it is refused. More than eight digits overflow but are read
    // to the end; the switch refuses them by their count.
    if (std::from_chars(digits.data(), last, bits, 16).ptr != last) return std::nullopt;

    const auto byte = [bits](int index) { return static_cast<int>(bits >> (8 * index) & 0xFF); };
    // Times 0x11 doubles a hex digit: "F80" gives 0xFF, 0x88 and 0x00.
    const auto nibble = [bits](int index) { return static_cast<int>(bits >> (4 * index) & 0xF) * 0x11; };
    switch (digits.size()) {
        case 3: return Color::Rgb(nibble(2), nibble(1), nibble(0));
        case 6: return Color::Rgb(byte(2), byte(1), byte(0));
        case 8: return Color::Rgb(byte(3), byte(2), byte(1)).WithAlpha(static_cast<float>(byte(0)) / 255);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& named : namedColors)
        if (EqualsIgnoringCase(named.name, text)) return Parse(named.code);
    return std::nullopt;
}

}  // namespace kelvarin
