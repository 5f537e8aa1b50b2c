#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Markup.h"

namespace kelvarin {

/// A text broken into lines. Chinese may break between any two characters, except that no line starts with closing
/// punctuation or ends with opening punctuation; Latin words and numbers stay whole if they fit a line.
class TextBlock {
public:
    /// One line of the broken text: which characters it holds, and how wide and how tall it is.
    struct Line {
        /// The characters from `begin` up to `end`, without the blanks or the line feed at the break.
        size_t begin;
        size_t end;
        float width;
        /// The size of its largest character.
        float fontSize;
    };

    /// The sizes that a text is broken and drawn at.
    struct Format {
        float fontSize;
        /// The height of a line as a multiple of its font size.
        float lineSpacing;
        /// Multiplies every size, also those that markup sets.
        float zoom = 1;

        float SizeOf(const StyledChar& styled) const { return (styled.size > 0 ? styled.size : fontSize) * zoom; }
    };

    /// An infinite `width` breaks only at line feeds.
    void Break(std::span<const StyledChar> chars, const Format& format, float width);

    const std::vector<Line>& Lines() const { return _lines; }
    Vec2 Size() const { return _size; }

private:
    void AddLine(std::span<const StyledChar> chars, const Format& format, size_t begin, size_t end);

    std::vector<Line> _lines;
    Vec2 _size{};
};

}  // namespace kelvarin
