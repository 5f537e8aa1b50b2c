#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/RasterQueue.h"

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

/// Where a picture is drawn: `toPixels` takes `placed`, the box that the whole picture fills, to the window, of which
/// `shown` is on screen and `near` near enough to it for tiles there to be rasterised ahead.
struct Placement {
    const Affine& toPixels;
    const Rect& placed;
    const Rect& shown;
    const Rect& near;
};

/// Which pages a new raster is packed into. The world and the canvas over it are each drawn in their own order, and
/// rasters of one kept apart from the other's leave each drawn from few pages, rather than switching between them from
/// one quad to the next. `Apart` is for a part of the world packed apart from the rest (`Node::packedApart`).
enum class Sheet : std::uint8_t { Canvas, World, Apart };

/// Rasterises sprites and glyphs on first use and packs them together into a few large textures, so that most of a
/// frame is drawn from one. The rasterising is done by the threads of a `RasterQueue`: what a frame asks for first is
/// empty until `Finish`, which waits for all of it at once, so that the pictures of a window that opens are
/// rasterised side by side. A picture too large to pack is cut into tiles, which take the places of a grid in textures
/// of their own, and of which only those on screen or near it are kept. Pages that have long gone undrawn are let go
/// with what they hold.
class Atlas {
public:
    Atlas(SDL_Renderer& renderer, RasterQueue& queue);

    /// The tiles of the picture that are on screen, one for most pictures. `scale` is screen pixels per pixel of the
    /// sprite, and the raster is at least that fine. The span lasts until the next call. What is asked for while not
    /// `needed` is rasterised ahead, by and by, and packed in a later frame.
    std::span<const AtlasRegion> Picture(const Sprite& sprite, float scale, const Placement& placement,
                                         bool needed = true);
    const AtlasRegion& Glyph(char32_t code, int pixelSize, int outline, bool needed = true);
    /// A white texel for plain boxes: the one in `drawnFrom` if that is a page, so that a box between pictures of one
    /// page does not switch textures, or else one in the newest page of the sheet.
    AtlasRegion White(const SDL_Texture* drawnFrom = nullptr);

    /// Where what is asked for next is packed, if it is new.
    void SetSheet(Sheet sheet) { _sheet = sheet; }

    /// Whether something asked for in this frame is still being rasterised, and so drawn as empty until `Finish`.
    bool IsWaiting() const { return !_needed.empty(); }
    /// Waits for what this frame asked for and packs it, with what was rasterised ahead and is ready.
    void Finish();

    /// Frees what has piled up, and pages long undrawn. Regions stay valid from one call to the next.
    void BeginFrame();
    void Clear();

    size_t TextureCount() const { return _pages.size() + _tilePages.size(); }
    /// The tiles of large pictures that are kept.
    size_t TileCount() const;

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    /// A texture of rasters packed in shelves, from the top down, below a white texel of its own.
    struct Page {
        Texture texture;
        Sheet sheet;
        int freeTop = 0;
        /// The frame that last packed into it or drew a plain box from it; when its pictures were last drawn is in
        /// their entries.
        std::uint64_t lastUsed = 0;
    };

    /// A row of a page, filled from the left with rasters of about its height.
    struct Shelf {
        SDL_Texture* page;
        Sheet sheet;
        Size2 next;
        int height;
    };

    /// A texture of tiles of large pictures, each in a place of a grid; a place without one holds no key. The driver
    /// needs memory for each texture beside its pixels, so that tiles do not each get one.
    struct TilePage {
        Texture texture;
        std::vector<std::uint64_t> places;
    };

    /// Where a raster is, and when it was last drawn or near the screen.
    struct Entry {
        AtlasRegion region;
        std::uint64_t lastUsed = 0;
        /// While it is being rasterised.
        std::shared_ptr<RasterQueue::Job> job;
        Sheet sheet = Sheet::Canvas;
        bool isTile = false;
        /// Stands for a picture that is drawn in tiles, which have entries of their own.
        bool isTiled = false;
    };

    /// `make` gives what rasterises it, and is called only for an entry that is new.
    template <class Make>
    Entry& FindOrAdd(std::uint64_t key, bool needed, bool isTile, const Make& make);
    void Use(std::uint64_t key, Entry& entry, bool needed);
    void Take(std::uint64_t key, Entry& entry);
    AtlasRegion Store(const Raster& raster, const Entry& entry, std::uint64_t key);
    /// The page of tiles and the corner of the place that a new tile takes.
    std::pair<SDL_Texture*, Size2> PlaceTile(std::uint64_t key);
    Shelf& ShelfFor(Size2 size, Sheet sheet);
    Page* NewestPage(Sheet sheet);
    Page* PageOf(const SDL_Texture* texture);
    Page& NewPage(Sheet sheet);
    void MakeRoom(std::span<const std::uint64_t> keys);
    void LetPagesGo();
    void LetGo(const SDL_Texture* page);
    Texture MakeTexture(Size2 size) const;

    SDL_Renderer& _renderer;
    RasterQueue& _queue;
    std::unordered_map<std::uint64_t, Entry> _entries;
    /// Asked for in this frame and not rasterised yet.
    std::vector<std::uint64_t> _needed;
    /// Asked for ahead of need and not packed yet.
    std::vector<std::uint64_t> _ahead;
    std::vector<Page> _pages;
    std::vector<Shelf> _shelves;
    Sheet _sheet = Sheet::Canvas;
    std::vector<TilePage> _tilePages;
    std::vector<AtlasRegion> _shown;
    std::uint64_t _frame = 0;
};

}  // namespace kelvarin
