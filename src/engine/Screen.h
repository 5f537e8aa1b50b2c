#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace kelvarin {

/// The portrait view in design pixels, and how it lies in the window. It is always 1080 wide; its height follows the
/// window's proportions within limits, and beyond those it is centred.
class Screen : public Service<Screen> {
public:
    static constexpr Vec2 designSize{1080, 1920};
    static constexpr float tallest = 2640;
    static constexpr Size2 smallestWindow{135, 240};

    /// Reads "WxH", a size that a window can have.
    static std::optional<Size2> ParseSize(std::string_view text);

    Screen() { SetPixelSize(designSize); }

    void SetPixelSize(Size2 pixels);

    /// The window's size in its own pixels.
    Size2 PixelSize() const { return _pixels; }
    Vec2 Size() const { return _size; }
    Rect Bounds() const { return {{0, 0}, _size}; }
    /// Window pixels for each design pixel.
    float PixelScale() const { return _toPixels.linear[0][0]; }
    /// From design pixels (y up) to window pixels (y down).
    const Affine& ToPixels() const { return _toPixels; }

    /// While sleep is not allowed the device's screen stays on, and the game plays on in a minimised window.
    bool sleepAllowed = true;

private:
    Size2 _pixels{};
    Vec2 _size{};
    Affine _toPixels;
};

}  // namespace kelvarin
