/*
 * Converts between UTF-8 and code points; decoding goes on after a faulty byte, while encoding
 * does not check its input.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace kelvarin::Utf8 {

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The lead's upper one bits count the whole sequence: 0xE2 has three, so two bytes follow. A
    // stray 0x80 has one, which leaves 0 and is refused.
    const size_t following = static_cast<size_t>(std::countl_one(lead)) - 1;
    if (following < 1 || following > 3 || following > text.size()) return replacement;
    char32_t code = lead & (0x3Fu >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return replacement;
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }

    // The least code that needs so many bytes: 0xC0 0x80 would give 0, which is below 0x80, and is
    // refused.
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < least[following] || code > 0x10FFFF || surrogate) return replacement;
    text.remove_prefix(following);
    return code;
}

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += Take(text);
    return codes;
}

std::string Encode(std::u32string_view text) {
    constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        // U+20AC passes two of these tests, so two bytes follow its lead, 0xE2.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(leads[following] | code >> (6 * following));
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    }
    return bytes;
}

}  // namespace kelvarin::Utf8
