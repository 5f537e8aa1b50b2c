#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/draw/Bitmap.h"

namespace kelvarin {

/// The one typeface of the game. Its measures do not depend on the size of the window, so text wraps alike on every
/// screen and without one.
class Font : public Service<Font> {
public:
    /// A white glyph, and where in the bitmap the pen stands on the baseline.
    struct Glyph {
        Bitmap bitmap;
        Vec2 pen;
    };

    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool HasGlyph(char32_t code) const;
    /// How far the pen moves, as a fraction of the font size.
    float Advance(char32_t code);
    /// With an `outline` above 0, only the stroke of that many pixels around the glyph's edge.
    Glyph Rasterize(char32_t code, int pixelSize, int outline);

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace kelvarin
