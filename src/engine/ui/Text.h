#pragma once

#include "engine/draw/Drawable.h"
#include "engine/text/TextBlock.h"

namespace kelvarin {

/// Shows a text, which may carry `<color>` and `<size>` markup, in its box.
class Text : public Drawable {
public:
    bool bold = false;

    const std::string& GetText() const { return _text; }
    /// Costs one comparison when the text is what it was, so it may be called every frame.
    void SetText(std::string_view text);
    /// The text as a player reads it.
    std::string PlainText() const { return _markup ? StripMarkup(_text) : _text; }

    void SetFontSize(float size);
    /// The size that it is drawn at, after shrinking to fit.
    float ShownFontSize();
    /// True when it is larger than its box even so.
    bool Overflows();

    void Configure(Attributes& attributes) override;
    void Draw(Painter& painter, const Affine& toPixels, Color tint) override;
    float NaturalWidth() override;
    float NaturalHeight(float width) override;

private:
    enum class Align { Start, Center, End };
    enum class Outline { Always, Pale };

    void Invalidate();
    void Break(float width, float zoom);
    void FitToBox();
    template <class Visitor>
    void ForEachGlyph(const Rect& area, Visitor visit) const;

    std::string _text;
    std::vector<StyledChar> _chars;
    TextBlock _block;
    TextBlock::Format _format{.fontSize = 36, .lineSpacing = 1.3f};
    /// The size of the box that `_block` was last fitted to.
    std::optional<Vec2> _fittedTo;
    std::optional<float> _minFontSize;
    float _outline = 0;
    Color _outlineColor = Color::black;
    /// Around pale letters, where that differs.
    std::optional<Color> _paleOutlineColor;
    Outline _outlineWhen = Outline::Always;
    Align _horizontal = Align::Start;
    Align _vertical = Align::Center;
    bool _wrap = true;
    bool _markup = true;
};

}  // namespace kelvarin
