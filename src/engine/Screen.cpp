/*
 * Fits the 1080-wide design view into a window of any size, and reads such sizes from text.
 */
#include "engine/Screen.h"

#include "engine/core/Strings.h"

namespace kelvarin {

std::optional<Size2> Screen::ParseSize(std::string_view text) {
    constexpr int largest = 8192;
    const auto sides = Split(text, 'x');
    // A side that is not a number becomes 0, which the lower limit then refuses.
    const Size2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || size != glm::clamp(size, smallestWindow, Size2{largest})) return std::nullopt;
    return size;
}

void Screen::SetPixelSize(Size2 pixels) {
    _pixels = glm::max(pixels, 1);
    const Vec2 window = _pixels;
    const float scale = std::min(window.x / designSize.x, window.y / designSize.y);
    // A 1920x1080 window gives scale 0.5625 and height 1920, with 656 pixels of margin left and
    // right.
    _size = {designSize.x, std::clamp(std::round(window.y / scale), designSize.y, tallest)};

    const Vec2 margin = glm::round((window - _size * scale) * 0.5f);
    _toPixels = Affine::From({margin.x, window.y - margin.y}, 0, {scale, -scale});
}

}  // namespace kelvarin
