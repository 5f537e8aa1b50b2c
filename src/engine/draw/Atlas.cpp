#include "engine/draw/Atlas.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/text/Font.h"

namespace kelvarin {

namespace {

constexpr int pageSize = 2048;
/// With more pages than this, most of what they hold is no longer on screen, and packing starts afresh.
constexpr size_t mostPages = 4;
constexpr int largestPacked = 600;
constexpr float largestRaster = 4000;
/// Large pictures are let go, the longest unseen first, once together they take more than this; one seen in the last
/// second stays. A world's map is one, and coming back to it after a long look at a window must not draw it anew.
constexpr size_t mostLargeBytes = size_t{64} << 20;
constexpr std::uint64_t framesToKeepLarge = 60;

/// Raster scales come in steps, so that something that grows is not rasterised anew in every frame.
constexpr float stepsPerOctave = 3;

enum class Kind : std::uint64_t { White, Picture, Glyph };

std::uint64_t Key(Kind kind, std::uint32_t id, int size, int outline = 0) {
    return static_cast<std::uint64_t>(kind) << 56 | std::uint64_t{static_cast<std::uint8_t>(outline)} << 48 |
           std::uint64_t{static_cast<std::uint16_t>(size)} << 32 | id;
}

/// A box of whole pixels of a bitmap, rows counted from the top.
struct PixelBox {
    Size2 min;
    Size2 max;
};

/// What is not transparent, and one pixel more for its edge to be filtered against.
PixelBox VisiblePart(const Bitmap& bitmap) {
    PixelBox part{bitmap.Size(), {0, 0}};
    for (int y = 0; y < bitmap.Size().y; ++y)
        for (int x = 0; x < bitmap.Size().x; ++x)
            if (bitmap.At(x, y).a != 0) part = {glm::min(part.min, {x - 1, y - 1}), glm::max(part.max, {x + 2, y + 2})};
    return {glm::max(part.min, 0), glm::min(part.max, bitmap.Size())};
}

/// The part with its edge pixels repeated once around it, so that filtering never reaches a neighbour in the page.
Bitmap CutOut(const Bitmap& bitmap, const PixelBox& part) {
    Bitmap cut(part.max - part.min + 2);
    for (int y = 0; y < cut.Size().y; ++y) {
        for (int x = 0; x < cut.Size().x; ++x) {
            const Size2 from = glm::clamp(part.min + Size2{x - 1, y - 1}, part.min, part.max - 1);
            cut.At(x, y) = bitmap.At(from.x, from.y);
        }
    }
    return cut;
}

/// A box of rows counted from the top, as the corners that are lower left and upper right on screen.
Rect Upright(Size2 min, Size2 max) {
    return {{min.x, max.y}, {max.x, min.y}};
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer) : _renderer(renderer) {}

template <class Make>
const AtlasRegion& Atlas::FindOrAdd(std::uint64_t key, Make make) {
    const auto [found, isNew] = _entries.try_emplace(key);
    Entry& entry = found->second;
    // One that cannot be made is reported once and stays empty.
    if (isNew) Log::Contain("rasterising", [&] { entry.region = make(); });
    entry.lastUsed = _frame;
    return entry.region;
}

const AtlasRegion& Atlas::Picture(const Sprite& sprite, float scale) {
    const int step = ToInt(std::ceil(std::log2(std::clamp(scale, 0.01f, 100.0f)) * stepsPerOctave - 0.01f));
    const std::uint64_t key = Key(Kind::Picture, sprite.Id(), step);
    return FindOrAdd(key, [&] {
        const Vec2 size = sprite.Size();
        const float wanted =
            std::min(std::exp2(static_cast<float>(step) / stepsPerOctave), largestRaster / std::max(size.x, size.y));
        const Vec2 room = glm::ceil(size * wanted);
        const Bitmap bitmap = Bitmap::FromSvg(sprite.Svg(), room);

        // The bitmap is rounded up to whole pixels, and so may cover a little more than the picture.
        const Vec2 covered = Vec2(bitmap.Size()) / (size * std::min(room.x / size.x, room.y / size.y));
        return Store(bitmap, {{0, 1 - covered.y}, {covered.x, 1}}, key);
    });
}

const AtlasRegion& Atlas::Glyph(char32_t code, int pixelSize, int outline) {
    const std::uint64_t key = Key(Kind::Glyph, code, pixelSize, outline);
    return FindOrAdd(key, [&] {
        const auto [bitmap, pen] = Font::Get().Rasterize(code, pixelSize, outline);
        const Vec2 size = bitmap.Size();
        return Store(bitmap, {{-pen.x, pen.y - size.y}, {size.x - pen.x, pen.y}}, key);
    });
}

const AtlasRegion& Atlas::White() {
    const std::uint64_t key = Key(Kind::White, 0, 0);
    return FindOrAdd(key, [&] {
        Bitmap bitmap(Size2{1, 1});
        bitmap.At(0, 0) = {255, 255, 255, 255};
        return Store(bitmap, wholePicture, key);
    });
}

/// `box` is what the whole bitmap covers.
AtlasRegion Atlas::Store(const Bitmap& bitmap, const Rect& box, std::uint64_t key) {
    const PixelBox part = VisiblePart(bitmap);
    if (part.max.x == 0) return {};
    const Bitmap cut = CutOut(bitmap, part);
    const Size2 size = cut.Size();

    SDL_Texture* texture = nullptr;
    Size2 corner{0, 0};
    Vec2 textureSize = size;
    if (size.x > largestPacked || size.y > largestPacked) {
        const size_t bytes = static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * sizeof(Pixel);
        texture = _largePictures.emplace_back(LargePicture{MakeTexture(size), key, bytes}).texture.get();
    } else {
        Shelf& shelf = ShelfFor(size);
        texture = shelf.page;
        corner = shelf.next;
        textureSize = Vec2{pageSize};
        shelf.next.x += size.x;
    }
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_UpdateTexture(texture, &place, &cut.At(0, 0), cut.Pitch());

    const Rect texels = Upright(corner + 1, corner + size - 1);
    return {texture,
            {texels.min / textureSize, texels.max / textureSize},
            Upright(part.min, part.max).Remapped(Upright({0, 0}, bitmap.Size()), box)};
}

Atlas::Shelf& Atlas::ShelfFor(Size2 size) {
    const int grain = size.y <= 64 ? 8 : 32;
    const int height = (size.y + grain - 1) / grain * grain;
    for (Shelf& shelf : _shelves)
        if (shelf.height == height && shelf.next.x + size.x <= pageSize) return shelf;

    if (_pages.empty() || _freeTop + height > pageSize) {
        _pages.push_back(MakeTexture({pageSize, pageSize}));
        _freeTop = 0;
    }
    _freeTop += height;
    return _shelves.emplace_back(Shelf{_pages.back().get(), {0, _freeTop - height}, height});
}

Atlas::Texture Atlas::MakeTexture(Size2 size) const {
    Texture texture(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                    SDL_DestroyTexture);
    if (!texture) throw Failure("cannot make a texture: {}", SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Atlas::BeginFrame() {
    ++_frame;
    if (_pages.size() > mostPages) return Clear();

    size_t bytes = 0;
    for (const LargePicture& picture : _largePictures) bytes += picture.bytes;
    if (bytes <= mostLargeBytes) return;
    const auto lastUsed = [this](const LargePicture& picture) { return _entries.at(picture.key).lastUsed; };
    std::ranges::sort(_largePictures, std::less{}, lastUsed);
    while (!_largePictures.empty() && bytes > mostLargeBytes &&
           _frame - lastUsed(_largePictures.front()) > framesToKeepLarge) {
        bytes -= _largePictures.front().bytes;
        _entries.erase(_largePictures.front().key);
        _largePictures.erase(_largePictures.begin());
    }
}

void Atlas::Clear() {
    _entries.clear();
    _shelves.clear();
    _pages.clear();
    _largePictures.clear();
}

}  // namespace kelvarin
