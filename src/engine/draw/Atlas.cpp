#include "engine/draw/Atlas.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/text/Font.h"

namespace kelvarin {

namespace {

constexpr int pageSize = 2048;
/// With more pages than this, the one drawn from longest ago is let go.
constexpr size_t mostPages = 6;
constexpr int largestPacked = 600;
/// The side of a large picture's tiles, before the border of one pixel that each has for filtering, and of the places
/// for them in a texture of tiles. Those are small, four tiles each: the software driver clears a new texture through
/// and through, some 13 ms for a page, and a texture of sixteen places held on to for the last few wasted most of it.
constexpr int tileSize = 510;
constexpr int tilePlace = tileSize + 2;
constexpr int tilePlacesAcross = 2;
constexpr int tilePageSize = tilePlace * tilePlacesAcross;
constexpr float largestRaster = 4000;
/// A tile that has been neither on screen nor near it for this many frames is let go.
constexpr std::uint64_t framesToKeepTiles = 60;
/// A page of the world's that has not been drawn from for this many frames is let go, as the scene that filled it is
/// gone. The canvas's are kept: what hidden windows show is painted into them ahead.
constexpr std::uint64_t framesToKeepWorld = 180;

/// Raster scales come in steps, so that something that grows is not rasterised anew in every frame.
constexpr float stepsPerOctave = 3;

enum class Kind : std::uint64_t { Picture = 1, Glyph, Tile };

/// The white texel that each page has in its top left corner, with a border of white for filtering.
constexpr int whiteSize = 3;
constexpr Rect whiteTexels{{1.0f / pageSize, 2.0f / pageSize}, {2.0f / pageSize, 1.0f / pageSize}};

/// Pictures and glyphs are kept apart by sheet; tiles, with textures of their own, are not.
std::uint64_t Key(Kind kind, std::uint32_t id, int size, int outline = 0, Sheet sheet = Sheet::Canvas) {
    return static_cast<std::uint64_t>(sheet) << 60 | static_cast<std::uint64_t>(kind) << 56 |
           std::uint64_t{static_cast<std::uint8_t>(outline)} << 48 |
           std::uint64_t{static_cast<std::uint16_t>(size)} << 32 | id;
}

/// The height of the shelf that a raster goes on: shelves come in a few heights, so that rasters share them.
int ShelfHeight(int rasterHeight) {
    const int grain = rasterHeight <= 64 ? 8 : 32;
    return (rasterHeight + grain - 1) / grain * grain;
}

/// A box of whole pixels of a bitmap, rows counted from the top.
struct PixelBox {
    Size2 min;
    Size2 max;
};

/// A box of rows counted from the top, as the corners that are lower left and upper right on screen.
Rect Upright(Size2 min, Size2 max) {
    return {{min.x, max.y}, {max.x, min.y}};
}

/// What is not transparent, and one pixel more for its edge to be filtered against.
PixelBox VisiblePart(const Bitmap& bitmap) {
    const Size2 size = bitmap.Size();
    PixelBox part{size, {0, 0}};
    for (int y = 0; y < size.y; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        int first = 0;
        while (first < size.x && row[first].a == 0) ++first;
        if (first == size.x) continue;
        int last = size.x - 1;
        while (row[last].a == 0) --last;
        part = {glm::min(part.min, {first - 1, y - 1}), glm::max(part.max, {last + 2, y + 2})};
    }
    return {glm::max(part.min, 0), glm::min(part.max, size)};
}

/// The part with its edge pixels repeated once around it, so that filtering never reaches a neighbour in the page.
Bitmap CutOut(const Bitmap& bitmap, const PixelBox& part) {
    Bitmap cut(part.max - part.min + 2);
    const int width = part.max.x - part.min.x;
    for (int y = 0; y < cut.Size().y; ++y) {
        const int from = std::clamp(part.min.y + y - 1, part.min.y, part.max.y - 1);
        const Pixel* source = &bitmap.At(part.min.x, from);
        Pixel* target = &cut.At(0, y);
        target[0] = source[0];
        std::copy(source, source + width, target + 1);
        target[width + 1] = source[width - 1];
    }
    return cut;
}

/// `box` is what the whole bitmap covers.
Raster Trimmed(const Bitmap& bitmap, const Rect& box) {
    const PixelBox part = VisiblePart(bitmap);
    if (part.max.x == 0) return {};
    return {CutOut(bitmap, part), Upright(part.min, part.max).Remapped(Upright({0, 0}, bitmap.Size()), box)};
}

/// How a sprite is rasterised at a scale step: the size of the whole raster, and its tiles if it is too large to pack.
struct Layout {
    Vec2 room;
    /// Raster pixels per pixel of the sprite.
    float scale;
    Size2 pixels;
    Size2 tiles;

    bool IsTiled() const { return tiles != Size2{1, 1}; }
    PixelBox TilePixels(int index) const {
        const Size2 at{index % tiles.x, index / tiles.x};
        return {at * tileSize, glm::min((at + 1) * tileSize, pixels)};
    }
};

Layout LayoutOf(const Sprite& sprite, int step) {
    const Vec2 size = sprite.Size();
    const float wanted =
        std::min(std::exp2(static_cast<float>(step) / stepsPerOctave), largestRaster / std::max(size.x, size.y));
    const Vec2 room = glm::ceil(size * wanted);
    // As the rasteriser fits the picture into the room, keeping its proportions.
    const float scale = std::min(room.x / size.x, room.y / size.y);
    const Size2 pixels = glm::ceil(size * scale);
    const bool isLarge = pixels.x > largestPacked || pixels.y > largestPacked;
    return {room, scale, pixels, isLarge ? (pixels + tileSize - 1) / tileSize : Size2{1, 1}};
}

/// What the pixels of `tile` cover of a whole picture rasterised into `whole` pixels, y up.
Rect PartOf(const PixelBox& tile, Vec2 whole) {
    const Vec2 min(tile.min);
    const Vec2 max(tile.max);
    return {Vec2{min.x, whole.y - max.y} / whole, Vec2{max.x, whole.y - min.y} / whole};
}

/// A tile of the raster with a border of one pixel: from its neighbours where it has them, and at the picture's own
/// edge its edge pixels repeated, as a picture of its own would have.
Raster RasterizeTile(const std::string& svg, Vec2 size, const Layout& layout, const PixelBox& tile) {
    const Size2 min = tile.min - 1;
    const Size2 extent = tile.max - tile.min + 2;
    Bitmap pixels = Bitmap::FromSvgPart(svg, size, layout.scale, min, extent);
    const auto copyRow = [&](int to, int from) { std::copy_n(&pixels.At(0, from), extent.x, &pixels.At(0, to)); };
    const auto copyColumn = [&](int to, int from) {
        for (int y = 0; y < extent.y; ++y) pixels.At(to, y) = pixels.At(from, y);
    };
    if (tile.min.x == 0) copyColumn(0, 1);
    if (tile.max.x == layout.pixels.x) copyColumn(extent.x - 1, extent.x - 2);
    if (tile.min.y == 0) copyRow(0, 1);
    if (tile.max.y == layout.pixels.y) copyRow(extent.y - 1, extent.y - 2);

    bool isEmpty = true;
    for (int y = 0; y < extent.y && isEmpty; ++y)
        for (int x = 0; x < extent.x && isEmpty; ++x) isEmpty = pixels.At(x, y).a == 0;
    if (isEmpty) return {};

    return {std::move(pixels), PartOf(tile, size * layout.scale)};
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer, RasterQueue& queue) : _renderer(renderer), _queue(queue) {}

template <class Make>
Atlas::Entry& Atlas::FindOrAdd(std::uint64_t key, bool needed, bool isTile, const Make& make) {
    const auto [found, isNew] = _entries.try_emplace(key);
    Entry& entry = found->second;
    if (isNew) {
        entry.isTile = isTile;
        entry.sheet = _sheet;
        entry.job = _queue.Add(make(), needed);
        (needed ? _needed : _ahead).push_back(key);
    }
    Use(key, entry, needed && !isNew);
    return entry;
}

/// `hurry` moves one that is being rasterised ahead to the front, for this frame to wait for.
void Atlas::Use(std::uint64_t key, Entry& entry, bool hurry) {
    entry.lastUsed = _frame;
    if (hurry && entry.job && std::ranges::find(_needed, key) == _needed.end()) {
        _queue.Hurry(entry.job);
        _needed.push_back(key);
    }
}

std::span<const AtlasRegion> Atlas::Picture(const Sprite& sprite, float scale, const Placement& placement,
                                            bool needed) {
    const int step = ToInt(std::ceil(std::log2(std::clamp(scale, 0.01f, 100.0f)) * stepsPerOctave - 0.01f));
    const std::uint64_t key = Key(Kind::Picture, sprite.Id(), step, 0, _sheet);
    _shown.clear();

    // Most pictures are found here, and cost a look-up.
    const auto [found, isNew] = _entries.try_emplace(key);
    Entry& entry = found->second;
    if (isNew) {
        const Layout layout = LayoutOf(sprite, step);
        entry.isTiled = layout.IsTiled();
        entry.sheet = _sheet;
        if (!entry.isTiled) {
            entry.job = _queue.Add(
                [svg = sprite.Svg(), size = sprite.Size(), layout] {
                    const Bitmap bitmap = Bitmap::FromSvg(svg, layout.room);
                    // The bitmap is rounded up to whole pixels, and so may cover a little more than the picture.
                    const Vec2 covered = Vec2(bitmap.Size()) / (size * layout.scale);
                    return Trimmed(bitmap, {{0, 1 - covered.y}, {covered.x, 1}});
                },
                needed);
            (needed ? _needed : _ahead).push_back(key);
        }
    }
    if (!entry.isTiled) {
        Use(key, entry, needed && !isNew);
        if (entry.region.texture) _shown.push_back(entry.region);
        return _shown;
    }

    const Layout layout = LayoutOf(sprite, step);
    const Vec2 whole = sprite.Size() * layout.scale;
    for (int index = 0; index < layout.tiles.x * layout.tiles.y; ++index) {
        const PixelBox tile = layout.TilePixels(index);
        const Rect bounds = placement.toPixels.Bounds(PartOf(tile, whole).Remapped(wholePicture, placement.placed));
        const bool isShown = bounds.Overlaps(placement.shown);
        if (!isShown && !bounds.Overlaps(placement.near)) continue;
        const Entry& piece = FindOrAdd(Key(Kind::Tile, sprite.Id(), step, index), needed && isShown, true, [&] {
            return [svg = sprite.Svg(), size = sprite.Size(), layout, tile] {
                return RasterizeTile(svg, size, layout, tile);
            };
        });
        if (isShown && piece.region.texture) _shown.push_back(piece.region);
    }
    return _shown;
}

const AtlasRegion& Atlas::Glyph(char32_t code, int pixelSize, int outline, bool needed) {
    return FindOrAdd(Key(Kind::Glyph, code, pixelSize, outline, _sheet), needed, false,
                     [code, pixelSize, outline] {
                         return [&font = Font::Get(), code, pixelSize, outline] {
                             const auto [bitmap, pen] = font.Rasterize(code, pixelSize, outline);
                             const Vec2 size = bitmap.Size();
                             return Trimmed(bitmap, {{-pen.x, pen.y - size.y}, {size.x - pen.x, pen.y}});
                         };
                     })
        .region;
}

AtlasRegion Atlas::White(const SDL_Texture* drawnFrom) {
    Page* page = PageOf(drawnFrom);
    if (!page) page = NewestPage(_sheet);
    if (!page) page = &NewPage(_sheet);
    page->lastUsed = _frame;
    return {page->texture.get(), whiteTexels, wholePicture};
}

void Atlas::Finish() {
    std::vector<std::uint64_t> ready = std::exchange(_needed, {});
    // All that is ready at once: a texture changed in many frames running makes the software driver hold copies of it.
    std::erase_if(_ahead, [&](std::uint64_t key) {
        const auto found = _entries.find(key);
        if (found == _entries.end() || !found->second.job) return true;
        if (!found->second.job->IsDone()) return false;
        ready.push_back(key);
        return true;
    });
    MakeRoom(ready);
    for (const std::uint64_t key : ready) {
        Entry& entry = _entries.at(key);
        if (entry.job) Take(key, entry);
    }
}

/// What the world shows changes with the scene, and what a new scene brings at once is packed together in a page of
/// its own if it does not fit below what is in the newest: a fight's figures drawn from two pages would switch between
/// them from one limb to the next.
void Atlas::MakeRoom(std::span<const std::uint64_t> keys) {
    for (const Sheet sheet : {Sheet::World, Sheet::Apart}) {
        const Page* newest = NewestPage(sheet);
        if (!newest) continue;
        long area = 0;
        for (const std::uint64_t key : keys) {
            const Entry& entry = _entries.at(key);
            if (entry.sheet != sheet || entry.isTile || !entry.job) continue;
            try {
                if (const Raster& raster = entry.job->Wait(); raster.pixels)
                    area += long{raster.pixels->Size().x} * ShelfHeight(raster.pixels->Size().y);
            } catch (...) {
                // Reported where it is packed.
            }
        }
        if (area > long{pageSize - newest->freeTop} * pageSize) NewPage(sheet);
    }
}

/// Packs a raster that is ready or waits for it. One that cannot be made is reported once and stays empty.
void Atlas::Take(std::uint64_t key, Entry& entry) {
    const std::shared_ptr<RasterQueue::Job> job = std::move(entry.job);
    Log::Contain("rasterising", [&] { entry.region = Store(job->Wait(), entry, key); });
}

AtlasRegion Atlas::Store(const Raster& raster, const Entry& entry, std::uint64_t key) {
    if (!raster.pixels) return {};
    const Bitmap& cut = *raster.pixels;
    const Size2 size = cut.Size();

    SDL_Texture* texture = nullptr;
    Size2 corner{0, 0};
    Vec2 textureSize = size;
    if (entry.isTile) {
        std::tie(texture, corner) = PlaceTile(key);
        textureSize = Vec2{tilePageSize};
    } else {
        Shelf& shelf = ShelfFor(size, entry.sheet);
        PageOf(shelf.page)->lastUsed = _frame;
        texture = shelf.page;
        corner = shelf.next;
        textureSize = Vec2{pageSize};
        shelf.next.x += size.x;
    }
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_UpdateTexture(texture, &place, &cut.At(0, 0), cut.Pitch());

    const Rect texels = Upright(corner + 1, corner + size - 1);
    return {texture, {texels.min / textureSize, texels.max / textureSize}, raster.box};
}

std::pair<SDL_Texture*, Size2> Atlas::PlaceTile(std::uint64_t key) {
    for (TilePage& page : _tilePages) {
        if (const auto free = std::ranges::find(page.places, std::uint64_t{0}); free != page.places.end()) {
            *free = key;
            const int index = static_cast<int>(free - page.places.begin());
            return {page.texture.get(), Size2{index % tilePlacesAcross, index / tilePlacesAcross} * tilePlace};
        }
    }
    TilePage& page = _tilePages.emplace_back(TilePage{MakeTexture({tilePageSize, tilePageSize}),
                                                      std::vector<std::uint64_t>(tilePlacesAcross * tilePlacesAcross)});
    page.places[0] = key;
    return {page.texture.get(), {0, 0}};
}

Atlas::Shelf& Atlas::ShelfFor(Size2 size, Sheet sheet) {
    const int height = ShelfHeight(size.y);
    Page* newest = NewestPage(sheet);
    // The canvas is much the same from one scene to the next, and its pages are filled wherever there is room, on a
    // shelf or below the last; the world's only in the newest page, which holds what the present scene brought.
    for (Shelf& shelf : _shelves)
        if (shelf.sheet == sheet && shelf.height == height && shelf.next.x + size.x <= pageSize &&
            (sheet == Sheet::Canvas || shelf.page == newest->texture.get()))
            return shelf;

    const auto hasRoom = [&](const Page* page) { return page && page->freeTop + height <= pageSize; };
    Page* roomy = newest;
    if (sheet == Sheet::Canvas)
        for (Page& page : _pages)
            if (page.sheet == sheet && hasRoom(&page)) {
                roomy = &page;
                break;
            }
    Page& page = hasRoom(roomy) ? *roomy : NewPage(sheet);
    page.freeTop += height;
    return _shelves.emplace_back(Shelf{page.texture.get(), sheet, {0, page.freeTop - height}, height});
}

Atlas::Page* Atlas::NewestPage(Sheet sheet) {
    for (auto page = _pages.rbegin(); page != _pages.rend(); ++page)
        if (page->sheet == sheet) return &*page;
    return nullptr;
}

Atlas::Page* Atlas::PageOf(const SDL_Texture* texture) {
    const auto page = std::ranges::find(_pages, texture, [](const Page& candidate) { return candidate.texture.get(); });
    return page == _pages.end() ? nullptr : &*page;
}

Atlas::Page& Atlas::NewPage(Sheet sheet) {
    Page& page = _pages.emplace_back(Page{MakeTexture({pageSize, pageSize}), sheet, whiteSize, _frame});
    const std::vector<Pixel> white(whiteSize * whiteSize, Pixel{255, 255, 255, 255});
    const SDL_Rect place{0, 0, whiteSize, whiteSize};
    SDL_UpdateTexture(page.texture.get(), &place, white.data(), whiteSize * static_cast<int>(sizeof(Pixel)));
    return page;
}

Atlas::Texture Atlas::MakeTexture(Size2 size) const {
    Texture texture(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                    SDL_DestroyTexture);
    if (!texture) throw Failure("cannot make a texture: {}", SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

size_t Atlas::TileCount() const {
    size_t count = 0;
    for (const TilePage& page : _tilePages)
        count += page.places.size() - static_cast<size_t>(std::ranges::count(page.places, 0u));
    return count;
}

void Atlas::BeginFrame() {
    ++_frame;
    LetPagesGo();
    Finish();

    for (TilePage& page : _tilePages) {
        for (std::uint64_t& key : page.places) {
            if (key == 0) continue;
            const auto found = _entries.find(key);
            if (_frame - found->second.lastUsed <= framesToKeepTiles) continue;
            _entries.erase(found);
            key = 0;
        }
    }
    std::erase_if(_tilePages, [](const TilePage& page) {
        return std::ranges::all_of(page.places, [](std::uint64_t key) { return key == 0; });
    });
}

/// Beyond the most pages, the one drawn from longest ago is let go with what it holds; if every one was drawn from in
/// the last frame, packing starts afresh.
void Atlas::LetPagesGo() {
    if (_pages.size() <= mostPages && _frame % framesToKeepTiles != 0) return;
    for (;;) {
        std::unordered_map<const SDL_Texture*, std::uint64_t> lastUsed;
        for (const Page& page : _pages) lastUsed[page.texture.get()] = page.lastUsed;
        for (const auto& [key, entry] : _entries)
            if (!entry.isTile && entry.region.texture)
                lastUsed[entry.region.texture] = std::max(lastUsed[entry.region.texture], entry.lastUsed);
        const auto unseen = std::ranges::find_if(_pages, [&](const Page& page) {
            return page.sheet != Sheet::Canvas && lastUsed[page.texture.get()] + framesToKeepWorld < _frame;
        });
        if (unseen != _pages.end()) {
            LetGo(unseen->texture.get());
            continue;
        }
        if (_pages.size() <= mostPages) return;
        const auto oldest = std::ranges::min_element(lastUsed, {}, [](const auto& page) { return page.second; });
        if (oldest->second + 1 >= _frame) return Clear();
        LetGo(oldest->first);
    }
}

void Atlas::LetGo(const SDL_Texture* texture) {
    std::erase_if(_entries, [&](const auto& entry) { return entry.second.region.texture == texture; });
    std::erase_if(_shelves, [&](const Shelf& shelf) { return shelf.page == texture; });
    std::erase_if(_pages, [&](const Page& page) { return page.texture.get() == texture; });
}

void Atlas::Clear() {
    _entries.clear();
    _needed.clear();
    _ahead.clear();
    _shelves.clear();
    _pages.clear();
    _tilePages.clear();
}

}  // namespace kelvarin
