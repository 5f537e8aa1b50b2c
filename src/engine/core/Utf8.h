#pragma once

#include <string>
#include <string_view>

namespace kelvarin::Utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

/// Takes the first character off a text that is not empty. A byte that starts no valid sequence is taken alone and
/// reads as `replacement`.
char32_t Take(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace kelvarin::Utf8
