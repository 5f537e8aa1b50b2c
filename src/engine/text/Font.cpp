#include "engine/text/Font.h"

#include <functional>
#include <mutex>
#include <vector>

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

/// The font file opened once for measuring text and once for each thread that is drawing a glyph at the moment, with
/// the library they need. A face is used by one thread at a time, and faces are opened and closed one at a time, as the
/// font library asks.
struct Font::Faces {
    explicit Faces(const std::filesystem::path& file) : measuring(Open(file, TTF_HINTING_NONE)) {
        idle.push_back(Open(file, TTF_HINTING_NONE));
    }

    /// A face that nobody else draws with until it is given back.
    Face Take(const std::filesystem::path& file) {
        const std::scoped_lock hold(lock);
        if (idle.empty()) return Open(file, TTF_HINTING_NONE);
        Face face = std::move(idle.back());
        idle.pop_back();
        return face;
    }
    void GiveBack(Face face) {
        const std::scoped_lock hold(lock);
        idle.push_back(std::move(face));
    }

    Library library;
    Face measuring;
    std::mutex lock;
    std::vector<Face> idle;
};

Font::Font(const std::filesystem::path& file) : _file(file), _faces(std::make_unique<Faces>(file)) {}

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
    // Given back whatever happens, so that it is never closed outside the lock.
    const std::unique_ptr<TTF_Font, std::function<void(TTF_Font*)>> face(
        _faces->Take(_file).release(), [this](TTF_Font* taken) { _faces->GiveBack(Face(taken, TTF_CloseFont)); });
    return RasterizeWith(*face, code, pixelSize, outline);
}

Font::Glyph Font::RasterizeWith(TTF_Font& drawing, char32_t code, int pixelSize, int outline) {
    TTF_Font* face = &drawing;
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
