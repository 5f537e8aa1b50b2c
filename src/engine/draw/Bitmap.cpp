/*
 * Wraps SDL surfaces as bitmaps of one fixed pixel format, and makes them from SVG text. Both
 * constructors end in the one that takes a surface, so a failed allocation, decoding or conversion
 * reaches its null check and throws there. A part of a picture is rasterised by rewriting the root
 * tag of the SVG and passing the new text to the whole-picture path.
 */
#include "engine/draw/Bitmap.h"

#include <algorithm>
#include <array>
#include <regex>
#include <sstream>

#include <SDL_image.h>

#include "engine/core/Failure.h"

namespace kelvarin {

Bitmap::Bitmap(Size2 size) : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32)) {}

Bitmap::Bitmap(SDL_Surface* surface) : _surface(surface, SDL_FreeSurface) {
    // The conversion reads the old surface before `reset` frees it.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        _surface.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!_surface) throw Failure("cannot make a bitmap: {}", SDL_GetError());
    _pixels = static_cast<Pixel*>(_surface->pixels);
    _size = {_surface->w, _surface->h};
    // Counted in pixels, since rows may be padded beyond the width.
    _stride = _surface->pitch / static_cast<int>(sizeof(Pixel));
}

Bitmap Bitmap::FromSvg(std::string_view svg, Size2 size) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, size.x, size.y);
    SDL_RWclose(stream);
    return Bitmap(surface);
}

Bitmap Bitmap::FromSvgPart(std::string_view svg, Vec2 pictureSize, float scale, Size2 from, Size2 size) {
    // The root's view box becomes the window onto the part, in the measure of the view box that it had.
    const size_t open = svg.find("<svg");
    const size_t close = svg.find('>', open);
    if (open == std::string_view::npos || close == std::string_view::npos) throw Failure("a picture has no <svg>");
    std::string root(svg.substr(open, close - open));

    std::array<float, 4> view{0, 0, pictureSize.x, pictureSize.y};
    // The leading space in the pattern keeps `stroke-width` from matching as `width`.
    static const std::regex sizing(R"(\s(width|height|viewBox)\s*=\s*("[^"]*"|'[^']*'))");
    std::smatch match;
    for (std::string rest = root; std::regex_search(rest, match, sizing); rest = match.suffix()) {
        if (match[1] != "viewBox") continue;
        std::string numbers = match[2].str();
        numbers = numbers.substr(1, numbers.size() - 2);
        std::ranges::replace(numbers, ',', ' ');
        std::istringstream(numbers) >> view[0] >> view[1] >> view[2] >> view[3];
    }
    root = std::regex_replace(root, sizing, "");

    // For a 100x50 picture with view box 0 0 200 100 at scale 4, a pixel spans 0.5 units, so
    // `from` (64, 0) and `size` 64x64 give the view box 32 0 32 32.
    const Vec2 perPixel = Vec2{view[2], view[3]} / (pictureSize * scale);
    const Vec2 origin = Vec2{view[0], view[1]} + Vec2(from) * perPixel;
    const Vec2 extent = Vec2(size) * perPixel;
    const Vec2 units = Vec2(size) / scale;
    // `root` stops before its `>`, which the text from `close` on supplies.
    const std::string part = fmt::format("{} width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\"{}", root, units.x,
                                         units.y, origin.x, origin.y, extent.x, extent.y, svg.substr(close));
    Bitmap raster = FromSvg(fmt::format("{}{}", svg.substr(0, open), part), size);

    // The rasteriser rounds up, and may make a pixel more than was asked for.
    if (raster.Size() == size) return raster;
    Bitmap exact(size);
    // Where the raster is smaller than asked for, the rest of `exact` stays transparent.
    const Size2 shared = glm::min(size, raster.Size());
    for (int y = 0; y < shared.y; ++y) std::copy_n(&raster.At(0, y), shared.x, &exact.At(0, y));
    return exact;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(_surface.get(), file.c_str()) != 0)
        throw Failure("cannot write {}: {}", file.string(), IMG_GetError());
}

}  // namespace kelvarin
