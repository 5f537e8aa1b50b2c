#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace kelvarin {

/// Eight bits each of red, green, blue and alpha, not premultiplied.
struct Pixel {
    std::uint8_t r, g, b, a;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
class Bitmap {
public:
    /// Transparent.
    explicit Bitmap(Size2 size);
    /// Takes the surface over.
    explicit Bitmap(SDL_Surface* surface);

    /// As large as fits into `size` with its proportions kept.
    static Bitmap FromSvg(std::string_view svg, Size2 size);
    /// The pixels from `from` on, `size` of them, of the picture of `pictureSize` rasterised at `scale` pixels for each
    /// of its own; what lies outside the picture is transparent.
    static Bitmap FromSvgPart(std::string_view svg, Vec2 pictureSize, float scale, Size2 from, Size2 size);

    Size2 Size() const { return _size; }
    int Pitch() const { return _stride * static_cast<int>(sizeof(Pixel)); }
    Pixel& At(int x, int y) { return _pixels[y * _stride + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _stride + x]; }

    void SavePng(const std::filesystem::path& file) const;
    SDL_Surface& NativeSurface() const { return *_surface; }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> _surface;
    Pixel* _pixels = nullptr;
    Size2 _size{};
    int _stride = 0;
};

}  // namespace kelvarin
