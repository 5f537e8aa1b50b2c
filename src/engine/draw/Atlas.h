#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/draw/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kelvarin {

/// The box of a whole sprite, for regions to be measured in.
inline constexpr Rect wholePicture{{0, 0}, {1, 1}};

/// A raster in a texture, without its empty margin.
struct AtlasRegion {
    /// Null when there is nothing to see.
    SDL_Texture* texture = nullptr;
    /// The texture coordinates at `box.min` and at `box.max`.
    Rect uv;
    /// What it covers, y up: for a sprite a part of `wholePicture`, for a glyph pixels from the pen.
    Rect box;
};

/// Rasterises sprites and glyphs on first use and packs them together into a few large textures, so that most of a
/// frame is drawn from one. A large picture gets a texture of its own, which is freed when large ones pile up and it
/// has been out of sight the longest.
class Atlas {
public:
    explicit Atlas(SDL_Renderer& renderer);

    /// `scale` is screen pixels per pixel of the sprite; the raster is at least that fine.
    const AtlasRegion& Picture(const Sprite& sprite, float scale);
    const AtlasRegion& Glyph(char32_t code, int pixelSize, int outline);
    const AtlasRegion& White();

    /// Frees what has piled up. Regions stay valid from one call to the next.
    void BeginFrame();
    void Clear();

    size_t TextureCount() const { return _pages.size() + _largePictures.size(); }

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    /// A row of a page, filled from the left with rasters of about its height.
    struct Shelf {
        SDL_Texture* page;
        Size2 next;
        int height;
    };

    /// A picture too large to pack, in a texture of its own.
    struct LargePicture {
        Texture texture;
        std::uint64_t key;
        size_t bytes;
    };

    /// Where a raster is, and when it was last drawn.
    struct Entry {
        AtlasRegion region;
        std::uint64_t lastUsed = 0;
    };

    template <class Make>
    const AtlasRegion& FindOrAdd(std::uint64_t key, Make make);
    AtlasRegion Store(const Bitmap& bitmap, const Rect& box, std::uint64_t key);
    Shelf& ShelfFor(Size2 size);
    Texture MakeTexture(Size2 size) const;

    SDL_Renderer& _renderer;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<Texture> _pages;
    std::vector<Shelf> _shelves;
    int _freeTop = 0;
    std::vector<LargePicture> _largePictures;
    std::uint64_t _frame = 0;
};

}  // namespace kelvarin
