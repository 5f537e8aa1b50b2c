#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/draw/Atlas.h"

namespace kelvarin {

/// One frame as quads in window pixels, cut into runs that can each be drawn with one call.
struct DrawList {
    /// A corner of a quad: where it lands in the window, where it reads its page, and its tint.
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    /// A run of quads from one texture under one clip, drawn with one call.
    struct Batch {
        SDL_Texture* texture;
        Rect clip;
        size_t firstVertex;
        size_t vertexCount;
    };

    /// Four for each quad.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// What drawables draw with: it fills a draw list, back to front.
class Painter {
public:
    /// `pixelScale` is window pixels per design pixel. A painter that works `ahead` paints what is not shown yet, so
    /// that its pictures and glyphs are rasterised by and by; nothing waits for them.
    Painter(Atlas& atlas, DrawList& list, float pixelScale, const Rect& clip, bool ahead = false)
        : _atlas(atlas), _list(list), _pixelScale(pixelScale), _clip(clip), _ahead(ahead) {}

    /// The tiles of the sprite that are on screen where `toPixels` puts `placed`, the box that the whole picture fills;
    /// those near the screen are rasterised ahead. The span lasts until the next call.
    std::span<const AtlasRegion> Picture(const Sprite& sprite, float scale, const Affine& toPixels, const Rect& placed);
    const AtlasRegion& Glyph(char32_t code, int size, int outline) {
        return _atlas.Glyph(code, size, outline, !_ahead);
    }

    /// Window pixels per design pixel at which to rasterise for a node of the canvas. A node that pops in from nothing
    /// uses the rasters of its full size throughout.
    float RasterScale(const Affine& toPixels) const;

    void Quad(const Affine& toPixels, const Rect& box, SDL_Texture* texture, const Rect& uv, Color color);
    /// A quad with its corners on whole pixels, so that no seam shows between it and its neighbours.
    void Tile(const Affine& toPixels, const Rect& box, SDL_Texture* texture, const Rect& uv, Color color);
    void Solid(const Affine& toPixels, const Rect& box, Color color);

    const Rect& Clip() const { return _clip; }
    void SetClip(const Rect& pixels) { _clip = pixels; }
    bool IsVisible(const Affine& toPixels, const Rect& box) const { return toPixels.Bounds(box).Overlaps(_clip); }

private:
    Atlas& _atlas;
    DrawList& _list;
    float _pixelScale;
    Rect _clip;
    bool _ahead;
};

}  // namespace kelvarin
