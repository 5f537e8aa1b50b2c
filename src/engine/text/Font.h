#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/draw/Bitmap.h"

struct _TTF_Font;
using TTF_Font = _TTF_Font;

namespace kelvarin {

/// The one typeface of the game. Its measures do not depend on the size of the window, so text wraps alike on every
/// screen and without one. Measuring is for the main thread; rasterising may happen on any.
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
    /// With an `outline` above 0, only the stroke of that many pixels around the glyph's edge. Safe to call from
    /// several threads at once: each call draws with a face that no other call is using.
    Glyph Rasterize(char32_t code, int pixelSize, int outline);

private:
    struct Faces;

    static Glyph RasterizeWith(TTF_Font& face, char32_t code, int pixelSize, int outline);

    std::filesystem::path _file;
    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace kelvarin
