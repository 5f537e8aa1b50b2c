#include "engine/draw/Painter.h"

namespace kelvarin {

namespace {

std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is clamped to [0, 1], and no negative half is rounded.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace

std::span<const AtlasRegion> Painter::Picture(const Sprite& sprite, float scale, const Affine& toPixels,
                                              const Rect& placed) {
    // Near is within half a screen of it, which a map scrolled by walking takes some frames to cross.
    const Rect near{_clip.min - _clip.Size() * 0.5f, _clip.max + _clip.Size() * 0.5f};
    return _atlas.Picture(sprite, scale, {toPixels, placed, _clip, near}, !_ahead);
}

float Painter::RasterScale(const Affine& toPixels) const {
    constexpr float stepsPerUnit = 5;
    const float enlargement = toPixels.Magnification() / _pixelScale;
    return _pixelScale * std::max(1.0f, std::ceil(enlargement * stepsPerUnit - 0.01f) / stepsPerUnit);
}

void Painter::Quad(const Affine& toPixels, const Rect& box, SDL_Texture* texture, const Rect& uv, Color color) {
    const Pixel tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    if (!texture || tint.a == 0) return;

    auto& batches = _list.batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != _clip)
        batches.push_back({texture, _clip, _list.vertices.size(), 0});
    batches.back().vertexCount += 4;

    _list.vertices.insert(_list.vertices.end(), {
                                                    {toPixels * Vec2{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, tint},
                                                    {toPixels * box.max, uv.max, tint},
                                                    {toPixels * Vec2{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, tint},
                                                    {toPixels * box.min, uv.min, tint},
                                                });
}

void Painter::Tile(const Affine& toPixels, const Rect& box, SDL_Texture* texture, const Rect& uv, Color color) {
    const size_t first = _list.vertices.size();
    Quad(toPixels, box, texture, uv, color);
    for (DrawList::Vertex& vertex : std::span(_list.vertices).subspan(first))
        vertex.position = glm::round(vertex.position);
}

void Painter::Solid(const Affine& toPixels, const Rect& box, Color color) {
    const AtlasRegion white = _atlas.White(_list.batches.empty() ? nullptr : _list.batches.back().texture);
    // Cut down here, because SDL's software renderer drops a one-pixel texture of which the clip leaves less than half.
    const Rect shown = box.Intersection(toPixels.Inverse().Bounds(_clip));
    if (!shown.IsEmpty()) Quad(toPixels, shown, white.texture, white.uv, color);
}

}  // namespace kelvarin
