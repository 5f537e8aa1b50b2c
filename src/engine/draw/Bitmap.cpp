#include "engine/draw/Bitmap.h"

#include <SDL_image.h>

#include "engine/core/Failure.h"

namespace kelvarin {

Bitmap::Bitmap(Size2 size) : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32)) {}

Bitmap::Bitmap(SDL_Surface* surface) : _surface(surface, SDL_FreeSurface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        _surface.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!_surface) throw Failure("cannot make a bitmap: {}", SDL_GetError());
    _pixels = static_cast<Pixel*>(_surface->pixels);
    _size = {_surface->w, _surface->h};
    _stride = _surface->pitch / static_cast<int>(sizeof(Pixel));
}

Bitmap Bitmap::FromSvg(std::string_view svg, Size2 size) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, size.x, size.y);
    SDL_RWclose(stream);
    return Bitmap(surface);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(_surface.get(), file.c_str()) != 0)
        throw Failure("cannot write {}: {}", file.string(), IMG_GetError());
}

}  // namespace kelvarin
