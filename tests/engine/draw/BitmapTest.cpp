#include <gtest/gtest.h>

#include "engine/draw/Bitmap.h"

namespace kelvarin {
namespace {

/// Edges between pixels, half-transparent overlaps and a gradient, so that a part that is off by a pixel or drawn at
/// another scale shows it. Slanted edges are left out: their smoothing moves by many levels with rounding, and the
/// gradient by a few.
constexpr std::string_view picture = R"svg(<svg width="300" height="200" viewBox="10 20 150 100">
    <defs><linearGradient id="g"><stop offset="0" stop-color="#F00"/><stop offset="1" stop-color="#00F"/></linearGradient></defs>
    <rect x="10" y="20" width="150" height="100" fill="url(#g)"/>
    <rect x="30.3" y="40.45" width="61.7" height="33.3" fill="#0F0" fill-opacity="0.7"/>
    <rect x="80.15" y="60.9" width="79.85" height="47.2" fill="#FF0" fill-opacity="0.6"/></svg>)svg";

TEST(BitmapPart, IsTheSameAsThatPartOfTheWholePictureAndTransparentBeyondIt) {
    const float scale = 1.7f;
    const Bitmap whole = Bitmap::FromSvg(picture, {510, 340});
    ASSERT_EQ(whole.Size(), Size2(510, 340));
    const struct {
        Size2 from, size;
    } cases[] = {
        {{0, 0}, {128, 128}},   {{127, 63}, {130, 70}}, {{-1, -1}, {60, 40}},
        {{450, 300}, {61, 41}}, {{200, 0}, {1, 340}},
    };
    for (const auto& c : cases) {
        const Bitmap part = Bitmap::FromSvgPart(picture, {300, 200}, scale, c.from, c.size);
        ASSERT_EQ(part.Size(), c.size);
        int worst = 0;
        for (int y = 0; y < c.size.y; ++y) {
            for (int x = 0; x < c.size.x; ++x) {
                const Size2 at = c.from + Size2{x, y};
                const bool inside = glm::all(glm::greaterThanEqual(at, Size2{0, 0})) && at.x < 510 && at.y < 340;
                const Pixel expected = inside ? whole.At(at.x, at.y) : Pixel{0, 0, 0, 0};
                const Pixel got = part.At(x, y);
                // What is transparent may have any colour.
                for (const int difference :
                     {got.r - expected.r, got.g - expected.g, got.b - expected.b, got.a - expected.a})
                    if (got.a != 0 || expected.a != 0) worst = std::max(worst, std::abs(difference));
            }
        }
        EXPECT_LE(worst, 6) << c.from.x << "," << c.from.y;
    }
}

}  // namespace
}  // namespace kelvarin
