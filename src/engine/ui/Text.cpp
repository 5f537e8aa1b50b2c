/*
 * Turns a string into styled characters, breaks them into lines at a size that fits the node's
 * box, and paints them glyph by glyph. SetText parses into _chars, FitToBox breaks those into
 * _block and records the box size in _fittedTo, and Draw walks the lines through ForEachGlyph.
 * Layout is lazy: a change only clears _fittedTo, and the next call of FitToBox does the work. The
 * natural-size methods borrow the same _block and _format.zoom, so Break clears _fittedTo too.
 */
#include "engine/ui/Text.h"

#include "engine/draw/Painter.h"
#include "engine/text/Font.h"

namespace kelvarin {

namespace {

// Both alignment tables follow the order of Align, and outlineNames that of Outline; change them
// together.
constexpr std::string_view horizontalNames[] = {"left", "center", "right"};
constexpr std::string_view verticalNames[] = {"top", "center", "bottom"};
constexpr std::string_view outlineNames[] = {"always", "pale"};

constexpr float unlimited = std::numeric_limits<float>::infinity();
/// How far the middle of a Chinese character stands above the baseline, in font sizes.
constexpr float middleHeight = 0.36f;
/// Bold is the glyph struck twice, this many font sizes apart.
constexpr float boldOffset = 0.04f;
/// A colour brighter than this cannot be read on parchment without an outline.
constexpr float paleBrightness = 0.55f;

// At least 1, so that a thin outline or the bold shift of small print still covers a whole pixel.
int WholePixels(float length) {
    return std::max(1, ToInt(length + 0.5f));
}

}  // namespace

void Text::Configure(Attributes& attributes) {
    Drawable::Configure(attributes);
    attributes.Read("fontSize", _format.fontSize);
    attributes.Read("minFontSize", _minFontSize);
    attributes.Read("lineSpacing", _format.lineSpacing);
    attributes.Read("bold", bold);
    attributes.Read("outline", _outline);
    attributes.Read("outlineColor", _outlineColor);
    Color paleOutline;
    // Stays empty unless the attribute is given; Draw then falls back to _outlineColor.
    if (attributes.Read("paleOutlineColor", paleOutline)) _paleOutlineColor = paleOutline;
    attributes.Read("outlineWhen", _outlineWhen, outlineNames);
    attributes.Read("textAlign", _horizontal, horizontalNames);
    attributes.Read("verticalAlign", _vertical, verticalNames);
    attributes.Read("wrap", _wrap);
    attributes.Read("markup", _markup);
    // Read after markup, because SetText parses at once with the _markup of that moment.
    attributes.ReadWith("text", [this](std::string_view text) { SetText(text); });
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    ParseText(_text, _markup, _chars);
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_format.fontSize, size) != size) Invalidate();
}

// The lines of _block index into _chars, so after a new text they must be broken again before they
// are walked.
void Text::Invalidate() {
    _fittedTo.reset();
    GetNode().Box().Invalidate();
}

float Text::ShownFontSize() {
    FitToBox();
    return _format.fontSize * _format.zoom;
}

bool Text::Overflows() {
    FitToBox();
    // The same half unit of tolerance as in FitToBox, so a text that was accepted there does not
    // count as overflowing here.
    return glm::any(glm::greaterThan(_block.Size(), *_fittedTo + 0.5f));
}

float Text::NaturalWidth() {
    Break(unlimited, 1);
    return _block.Size().x;
}

float Text::NaturalHeight(float width) {
    Break(width, 1);
    return _block.Size().y;
}

void Text::Break(float width, float zoom) {
    _format.zoom = zoom;
    // NOLINTNEXTLINE(bugprone-narrowing-conversions): both are float; the check takes the infinity for a double.
    _block.Break(_chars, _format, _wrap ? width : unlimited);
    _fittedTo.reset();
}

void Text::FitToBox() {
    const Vec2 room = GetNode().Box().InnerBounds().Size();
    if (_fittedTo == room) return;
    // Without a minimum the loop below runs once, and the text keeps its full size even where it
    // overflows.
    const float smallest = std::max(1.0f, _minFontSize.value_or(_format.fontSize));
    // Goes down by 1 and ends exactly on the minimum: from 36 with a minimum of 33.5 it tries 36,
    // 35, 34 and 33.5. A smaller size can move the line breaks, so each try breaks the text anew.
    for (float size = _format.fontSize;; size = std::max(smallest, size - 1)) {
        Break(room.x, size / _format.fontSize);
        if (size <= smallest || glm::all(glm::lessThanEqual(_block.Size(), room + 0.5f))) break;
    }
    // Must come after the loop, since Break clears it.
    _fittedTo = room;
}

/// Calls `visit` with each visible character and the place of the pen for it.
template <class Visitor>
void Text::ForEachGlyph(const Rect& area, Visitor visit) const {
    // Start, Center and End become 0, 0.5 and 1, the share of the spare room that goes before the
    // text. A block 40 high, centred in a box of 100, starts 30 below the upper edge. For a block
    // larger than the box the spare room is negative and the text sticks out.
    const auto lead = [](Align align) { return static_cast<float>(align) / 2; };
    float top = area.max.y - (area.Size().y - _block.Size().y) * lead(_vertical);
    for (const TextBlock::Line& line : _block.Lines()) {
        const float height = line.fontSize * _format.lineSpacing;
        // The pen stands on the baseline: half the line's height below its top, then middleHeight
        // further. At size 36 and spacing 1.3 that is 23.4 + 12.96 = 36.36 down.
        Vec2 pen{area.min.x + (area.Size().x - line.width) * lead(_horizontal),
                 top - height / 2 - line.fontSize * middleHeight};
        for (const StyledChar& styled : std::span(_chars).subspan(line.begin, line.end - line.begin)) {
            if (styled.code != ' ') visit(styled, pen);
            pen.x += Font::Get().Advance(styled.code) * _format.SizeOf(styled);
        }
        top -= height;
    }
}

void Text::Draw(Painter& painter, const Affine& toPixels, Color tint) {
    FitToBox();
    const Rect area = GetNode().Box().InnerBounds();
    // The whole excess is allowed for on every side, because the alignment decides where the text
    // sticks out.
    const Vec2 reach = glm::max(_block.Size() - area.Size(), 0.0f) + _outline;
    if (_chars.empty() || !painter.IsVisible(toPixels, {area.min - reach, area.max + reach})) return;

    // Glyphs are rasterised at the size shown and, unless the node is being scaled or turned, set on whole pixels.
    const float rasterScale = painter.RasterScale(toPixels);
    const glm::mat2 linear = toPixels.linear / rasterScale;
    const bool sharp = std::abs(linear[0][0] - 1) < 0.001f;
    const auto strike = [&](const StyledChar& styled, Vec2 pen, int outline, Color ink) {
        const float size = _format.SizeOf(styled) * rasterScale;
        const AtlasRegion& glyph = painter.Glyph(styled.code, WholePixels(size), outline);
        Affine place{linear, sharp ? glm::round(toPixels * pen) : toPixels * pen};
        painter.Quad(place, glyph.box, glyph.texture, glyph.uv, ink * tint);
        if (!bold) return;
        // Shifted along the text's own horizontal axis, so that bold turns with the node.
        place.origin += linear[0] * static_cast<float>(WholePixels(size * boldOffset));
        painter.Quad(place, glyph.box, glyph.texture, glyph.uv, ink * tint);
    };
    // Markup colours fade with the text.
    const auto fillOf = [&](const StyledChar& styled) {
        return styled.color ? styled.color->WithAlpha(styled.color->a * color.a) : color;
    };

    // All outlines go down before the first fill, or the outline of one letter could cover part of
    // its neighbour.
    if (_outline > 0) {
        ForEachGlyph(area, [&](const StyledChar& styled, Vec2 pen) {
            const Color fill = fillOf(styled);
            const bool isPale = fill.Brightness() >= paleBrightness;
            if (_outlineWhen == Outline::Pale && !isPale) return;
            const Color ink = isPale ? _paleOutlineColor.value_or(_outlineColor) : _outlineColor;
            strike(styled, pen, WholePixels(_outline * rasterScale), ink.WithAlpha(ink.a * fill.a));
        });
    }
    ForEachGlyph(area, [&](const StyledChar& styled, Vec2 pen) { strike(styled, pen, 0, fillOf(styled)); });
}

}  // namespace kelvarin
