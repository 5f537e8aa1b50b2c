#pragma once

#include "engine/draw/Drawable.h"

namespace kelvarin {

/// Fills its box with a sprite, or without one with its colour. A sliced sprite stretches between its borders.
class Image : public Drawable {
public:
    /// What becomes of a sprite whose proportions are not the box's.
    enum class Fit { Contain, Cover, Stretch };

    /// How much of it shows, from the left: a bar.
    float fillAmount = 1;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    void SetSprite(const Sprite& sprite) { SetSprite(&sprite); }
    /// Makes the box as large as the sprite, within the limits that the template sets.
    void SetNativeSize();

    void Configure(Attributes& attributes) override;
    void Draw(Painter& painter, const Affine& toPixels, Color tint) override;
    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    bool BlocksTouch() const override { return _touchable; }

private:
    const Sprite* _sprite = nullptr;
    Fit _fit = Fit::Contain;
    bool _touchable = true;
};

}  // namespace kelvarin
