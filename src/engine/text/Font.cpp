#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace kelvarin {

namespace {

/// Metrics come in whole pixels, so they are taken at a size where that loses nothing.
constexpr int measuringSize = 1024;

using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

Face Open(const std::filesystem::path& file, int hinting) {
    Face face(TTF_OpenFont(file.c_str(), measuringSize), TTF_CloseFont);
    if (!face) throw Failure("the font {} is missing or unreadable", file.string());
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

/// Keeps the font library started for as long as a font is open.
struct Library {
    Library() {
        if (TTF_Init() != 0) throw Failure("cannot start the font library: {}", TTF_GetError());
    }
    ~Library() { TTF_Quit(); }
};

}  // namespace

/// The font file opened twice, one face for measuring text and one for drawing it, with the library they need.
struct Font::Faces {
    explicit Faces(const std::filesystem::path& file)
        : measuring(Open(file, TTF_HINTING_NONE)), drawing(Open(file, TTF_HINTING_NONE)) {}

    Library library;
    Face measuring;
    Face drawing;
};

Font::Font(const std::filesystem::path& file) : _faces(std::make_unique<Faces>(file)) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) const {
    return TTF_GlyphIsProvided32(_faces->measuring.get(), code) != 0;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) {
        // Such a character would show as an empty box.
        if (code >= ' ' && !HasGlyph(code))
            Log::Warning("the font has no glyph for U+{:04X}", static_cast<unsigned>(code));
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / measuringSize;
    }
    return entry->second;
}

Font::Glyph Font::Rasterize(char32_t code, int pixelSize, int outline) {
    TTF_Font* face = _faces->drawing.get();
    TTF_SetFontSize(face, pixelSize);
    TTF_SetFontOutline(face, 0);

    // The bitmap is one line of text, grown where the glyph or its outline reaches out of that to the left or the top.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 pen{std::max(0, -left) + outline, std::max(TTF_FontAscent(face), top) + outline};

    TTF_SetFontOutline(face, outline);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255});
    return {surface ? Bitmap(surface) : Bitmap(Size2{1, 1}), pen};
}

}  // namespace kelvarin
