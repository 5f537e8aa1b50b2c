#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace kelvarin {

/// One character of a text, with what the markup around it asks for.
struct StyledChar {
    char32_t code;
    /// In design pixels; 0 for the text's own size.
    float size = 0;
    std::optional<Color> color;
};

/// Decodes `text` into `chars`. With `markup`, `<color=#hex|name>` and `<size=n>` style what follows up to their
/// closing tag or the end, and nest. Anything else in angle brackets is plain text, a closing tag that closes nothing
/// is dropped, and so are control characters other than the line feed.
void ParseText(std::string_view text, bool markup, std::vector<StyledChar>& chars);

/// The text as a player reads it.
std::string StripMarkup(std::string_view text);

}  // namespace kelvarin
