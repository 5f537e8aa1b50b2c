/*
 * Cuts and compares text without copying it: the pieces are views into the caller's text and last
 * only as long as that does.
 */
#include "engine/core/Strings.h"

#include <algorithm>

namespace kelvarin {

namespace {

constexpr std::string_view whiteSpace = " \t\r\n";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a," gives "a" and an empty one, and an
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.push_back(text.substr(0, text.find_first_of(whiteSpace)));
    return words;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view LastSegment(std::string_view path) {
    // Without a slash, `npos` plus one wraps round to 0, and the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace kelvarin
