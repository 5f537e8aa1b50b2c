#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvarin {

/// Without the blanks, tabs and line ends around it.
std::string_view Trim(std::string_view text);

/// Every piece between separators, the empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

/// Only ASCII letters have a case here.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// What follows the last "/".
std::string_view LastSegment(std::string_view path);

/// Reads a whole text as one finite decimal number that fits `T`. A sign and white space around it are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace kelvarin
