#include "engine/ui/Image.h"

#include "engine/draw/Painter.h"

namespace kelvarin {

namespace {

constexpr std::string_view fitNames[] = {"contain", "cover", "stretch"};

/// Draws pieces of one picture, each cut off at `crop`.
struct Stamp {
    Painter& painter;
    const Affine& toPixels;
    const AtlasRegion& picture;
    Rect crop;
    Color color;

    /// Stretches `source`, a part of `wholePicture`, over `target`.
    void Draw(const Rect& source, const Rect& target) const {
        const Rect held = source.Intersection(picture.box);
        if (held.IsEmpty() || target.IsEmpty()) return;
        const Rect shown = held.Remapped(source, target).Intersection(crop);
        if (shown.IsEmpty()) return;
        const Rect uv = shown.Remapped(target, source).Remapped(picture.box, picture.uv);
        painter.Tile(toPixels, shown, picture.texture, uv, color);
    }

    /// Nine pieces: the frames between the outer and the inner boxes keep their thickness, the rest stretches.
    void DrawSliced(const Rect& sourceInner, const Rect& target, const Rect& targetInner) const {
        const Vec2 from[] = {wholePicture.min, sourceInner.min, sourceInner.max, wholePicture.max};
        const Vec2 to[] = {target.min, targetInner.min, targetInner.max, target.max};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Draw({{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}},
                     {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}});
    }
};

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
    if (std::exchange(_sprite, sprite) != sprite) GetNode().Box().Invalidate();
}

void Image::SetNativeSize() {
    if (_sprite) GetNode().Box().SetSize(_sprite->Size());
}

void Image::Configure(Attributes& attributes) {
    Drawable::Configure(attributes);
    _sprite = ReadSprite(attributes);
    attributes.Read("fit", _fit, fitNames);
    attributes.Read("fillAmount", fillAmount);
    attributes.Read("touchable", _touchable);
}

float Image::NaturalWidth() {
    return _sprite && !_sprite->IsSliced() ? _sprite->Size().x : 0;
}

float Image::NaturalHeight(float width) {
    if (!_sprite || _sprite->IsSliced()) return 0;
    // A width that the template sets scales the height with it; one that comes from stretching does not.
    return _sprite->Size().y * (GetNode().Box().Rules().axes[0].size ? width / _sprite->Size().x : 1);
}

void Image::Draw(Painter& painter, const Affine& toPixels, Color tint) {
    const Rect box = GetNode().Box().Bounds();
    Rect crop = box;
    crop.max.x = box.min.x + box.Size().x * Clamp01(fillAmount);
    if (crop.IsEmpty() || !painter.IsVisible(toPixels, crop)) return;
    if (!_sprite) return painter.Solid(toPixels, crop, color * tint);

    const Vec2 size = _sprite->Size();
    const Color tinted = color * tint;
    if (_sprite->IsSliced()) {
        const Insets& slice = _sprite->Slice();
        const Vec2 lower{slice.left, slice.bottom};
        const Vec2 upper{slice.right, slice.top};
        // In a box too small for them, all borders shrink together so that round corners stay round.
        const Vec2 room = box.Size() / glm::max(lower + upper, 1.0f);
        const float scale = std::min({room.x, room.y, 1.0f});
        for (const AtlasRegion& piece : painter.Picture(*_sprite, scale * painter.RasterScale(toPixels), toPixels, box))
            Stamp{painter, toPixels, piece, crop, tinted}.DrawSliced(
                {lower / size, 1.0f - upper / size}, box, {box.min + lower * scale, box.max - upper * scale});
        return;
    }

    const Vec2 room = box.Size() / size;
    const float scale = _fit == Fit::Contain ? std::min(room.x, room.y) : std::max(room.x, room.y);
    const Rect placed = _fit == Fit::Stretch ? box : Rect::Around({0, 0}, size * scale);
    for (const AtlasRegion& piece : painter.Picture(*_sprite, scale * painter.RasterScale(toPixels), toPixels, placed))
        Stamp{painter, toPixels, piece, crop, tinted}.Draw(wholePicture, placed);
}

}  // namespace kelvarin
