/*
 * Draws pictures into one labelled contact sheet, and lists what in an SVG would not come out as
 * written. Recolour can first multiply the pictures by a set of palettes; its result goes into
 * DrawSheet like any other list. DrawSheet rasterises each picture once, blends it over every
 * ground colour side by side, and writes its name below. A picture that cannot be rasterised gets
 * a cross and does not stop the sheet, while Misdrawn separately puts the reasons into words.
 */
#include "sheet/Sheet.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <pugixml.hpp>

#include "engine/assets/Sprite.h"
#include "engine/core/Failure.h"

namespace kelvarin::sheet {

namespace {

constexpr Pixel parchment{0xF6, 0xE7, 0xC6, 0xFF};
constexpr Pixel ink{0x3B, 0x24, 0x17, 0xFF};
constexpr Pixel broken{0xD8, 0x45, 0x3B, 0xFF};
// Stands between the cells and around the whole sheet.
constexpr int gap = 16;
constexpr int labelHeight = 30;
constexpr int largestLabel = 20;
// At this size a label is drawn even if it is still too wide.
constexpr int smallestLabel = 11;

// Clamping comes first, so that 1.2 gives 255 instead of a value that does not fit the byte. A
// channel of 0.5 becomes 127.5 + 0.5 = 128.
Pixel ToPixel(const Color& color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is clamped to [0, 1], and no negative half is rounded.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// The rectangle is cut to the sheet, so callers may pass corners outside it; the right and bottom
// edges are exclusive.
void Fill(Bitmap& sheet, Size2 at, Size2 size, Pixel colour) {
    for (int y = std::max(at.y, 0); y < std::min(at.y + size.y, sheet.Size().y); ++y)
        for (int x = std::max(at.x, 0); x < std::min(at.x + size.x, sheet.Size().x); ++x) sheet.At(x, y) = colour;
}

/// Lays `picture` over the opaque sheet.
void Blend(Bitmap& sheet, const Bitmap& picture, Size2 at) {
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            const Size2 to = at + Size2{x, y};
            // Skipped pixel by pixel, because a label wider than its cell can reach past the edge
            // of the sheet.
            if (to.x < 0 || to.y < 0 || to.x >= sheet.Size().x || to.y >= sheet.Size().y) continue;
            const Pixel& over = picture.At(x, y);
            Pixel& under = sheet.At(to.x, to.y);
            const auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
                // Adding 127 rounds to the nearest value instead of down. With top 200, bottom 101
                // and alpha 128 the sum is 38427, and 38554 / 255 gives 151, where plain division
                // would give 150. The bytes are promoted to int, so nothing overflows.
                return static_cast<std::uint8_t>((top * over.a + bottom * (255 - over.a) + 127) / 255);
            };
            // The formula ignores the alpha below, so the sheet has to stay opaque for the next
            // blend.
            under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 0xFF};
        }
    }
}

/// A diagonal cross through a cell whose picture is missing.
void CrossOut(Bitmap& sheet, Size2 at, int size) {
    // Each row gets five pixels around each diagonal. For size 64, row 0 is centred on columns 0
    // and 63, so the strokes reach up to two pixels beyond the cell's sides.
    for (int i = 0; i < size; ++i)
        for (int thickness = -2; thickness <= 2; ++thickness) {
            Fill(sheet, at + Size2{i + thickness, i}, {1, 1}, broken);
            Fill(sheet, at + Size2{size - 1 - i + thickness, i}, {1, 1}, broken);
        }
}

/// The name in the largest size that fits the width.
Bitmap RenderLabel(TTF_Font* font, const std::string& name, int width) {
    const SDL_Color colour{ink.r, ink.g, ink.b, 0xFF};
    // The loop has no condition of its own: it ends at the first size that fits, or at
    // smallestLabel at the latest. The font is shared between labels, so each one sets its size
    // again from the top.
    for (int points = largestLabel;; --points) {
        TTF_SetFontSize(font, points);
        int textWidth = 0;
        int textHeight = 0;
        TTF_SizeUTF8(font, name.c_str(), &textWidth, &textHeight);
        if (textWidth <= width || points == smallestLabel) {
            SDL_Surface* text = TTF_RenderUTF8_Blended(font, name.c_str(), colour);
            if (!text) throw Failure("cannot write \"{}\": {}", name, TTF_GetError());
            return Bitmap(text);
        }
    }
}

bool Mentions(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

/// The PNG as large as fits into `box` with its proportions kept.
Bitmap ReadPng(const std::filesystem::path& file, Size2 box) {
    const Bitmap full(IMG_Load(file.c_str()));
    // The tighter side decides. A 200 by 100 picture in a box of 64 has the ratios 0.32 and 0.64,
    // takes 0.32 and becomes 64 by 32. Small pictures are enlarged in the same way.
    const float scale = std::min(static_cast<float>(box.x) / static_cast<float>(full.Size().x),
                                 static_cast<float>(box.y) / static_cast<float>(full.Size().y));
    // The conversion to whole pixels cuts off the fraction, so a very flat picture could lose a
    // side: a height of 4 at scale 0.064 gives 0, which is raised to 1.
    Bitmap fitted(glm::max(Size2(Vec2(full.Size()) * scale), 1));
    if (SDL_SoftStretchLinear(&full.NativeSurface(), nullptr, &fitted.NativeSurface(), nullptr) != 0)
        throw Failure("cannot scale {}: {}", file.string(), SDL_GetError());
    return fitted;
}

}  // namespace

// All variants of one picture stand together, so as many columns as there are recolourings give
// each picture its own row. Only the SVG is carried over: a picture with just a PNG yields an
// entry with neither, which DrawSheet crosses out.
std::vector<Picture> Recolour(std::span<const Picture> pictures, std::span<const Recolouring> recolourings) {
    std::vector<Picture> recoloured;
    for (const Picture& picture : pictures)
        for (const Recolouring& recolouring : recolourings)
            recoloured.push_back({fmt::format("{} {}", picture.name, recolouring.label),
                                  picture.svg.empty() ? "" : Sprite::Recolor(picture.svg, recolouring.palette)});
    return recoloured;
}

// An empty result means that nothing was found. Text that does not parse gives a single finding,
// since there are no elements to look at.
std::vector<std::string> Misdrawn(std::string_view svg) {
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size())) return {"it is not well-formed XML"};

    std::vector<std::string> findings;
    // Keeps each finding once, in the order of discovery. A clipPath element and the attribute
    // that refers to it give the same sentence and are reported together.
    const auto find = [&](std::string finding) {
        if (std::find(findings.begin(), findings.end(), finding) == findings.end())
            findings.push_back(std::move(finding));
    };
    // Serves style elements, style attributes and single attributes alike, as it only searches the
    // text for words.
    const auto checkStyle = [&](std::string_view style) {
        if (Mentions(style, "currentColor")) find("currentColor draws black");
        if (Mentions(style, "paint-order")) find("paint-order is ignored: draw the stroke first as a shape of its own");
        if (Mentions(style, "clip-path")) find("clip paths are ignored");
        if (Mentions(style, "filter")) find("filters are ignored");
    };

    for (const pugi::xpath_node& match : document.select_nodes("//*")) {
        const pugi::xml_node node = match.node();
        const std::string_view tag = node.name();
        if (tag == "text") find("<text> is not drawn: draw the letters as paths");
        if (tag == "use") find("<use> is not drawn");
        if (tag == "clipPath") find("clip paths are ignored");
        if (tag == "filter") find("filters are ignored");
        if (tag == "style") checkStyle(node.child_value());
        // A missing attribute reads as an empty string, so a gradient that does not state its
        // units is reported too.
        if (tag == "linearGradient" && std::string_view(node.attribute("gradientUnits").value()) != "userSpaceOnUse")
            find("a linear gradient needs gradientUnits=\"userSpaceOnUse\"");
        if ((tag == "g" || tag == "svg") && node.attribute("opacity"))
            find("the opacity of a group is applied to each of its shapes, which then show through one another");
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            // For these attributes the name itself is the property, so it is joined to the value
            // and read like a style: clip-path="url(#a)" becomes "clip-path:url(#a)". For others
            // only the value counts; otherwise a name such as filterUnits would pass for a filter.
            if (name == "style" || name == "clip-path" || name == "filter" || name == "paint-order")
                checkStyle(fmt::format("{}:{}", name, attribute.value()));
            else
                checkStyle(attribute.value());
        }
    }
    return findings;
}

Bitmap DrawSheet(std::span<const Picture> pictures, const Layout& layout, TTF_Font* font) {
    if (layout.size < 1 || layout.grounds.empty()) throw Failure("a sheet needs a size and at least one ground");
    const int grounds = static_cast<int>(layout.grounds.size());
    const Size2 box{layout.size * grounds, layout.size};
    // At least 112 wide, to leave room for the name under small pictures. Two grounds of size 64
    // give a box of 128 by 64 and a cell of 144 by 110, gap included.
    const Size2 cell{std::max(box.x, 112) + gap, box.y + labelHeight + gap};
    // Counting at least one keeps the columns above zero for an empty list, which then gives a
    // blank sheet of one cell.
    const int count = std::max(static_cast<int>(pictures.size()), 1);
    // Without a given number, as many cells as fit into 1600 pixels: 1600 / 144 is 11. There are
    // never more columns than pictures.
    const int columns = std::min(layout.columns > 0 ? layout.columns : std::max(1600 / cell.x, 1), count);
    // Rounds up, so that a last row that is only partly filled is counted: 25 pictures in 11
    // columns make 35 / 11 = 3 rows.
    const int rows = (count + columns - 1) / columns;

    // Each cell brings the gap on its right and below; the extra one is the margin on the left and
    // at the top.
    Bitmap sheet({columns * cell.x + gap, rows * cell.y + gap});
    Fill(sheet, {}, sheet.Size(), parchment);
    for (int index = 0; index < static_cast<int>(pictures.size()); ++index) {
        const Picture& picture = pictures[static_cast<size_t>(index)];
        // With the cells above, index 13 falls into column 2 of row 1, at 16 + 288 = 304 and 16 +
        // 110 = 126.
        const Size2 corner{gap + index % columns * cell.x, gap + index / columns * cell.y};
        // Centres a box that is narrower than the cell: one ground of 64 in 112 usable pixels
        // starts 24 further right.
        const Size2 boxCorner = corner + Size2{(cell.x - gap - box.x) / 2, 0};

        std::optional<Bitmap> raster;
        try {
            if (!picture.png.empty()) raster = ReadPng(picture.png, {layout.size, layout.size});
            // Comes second, so the SVG wins if a picture has both.
            if (!picture.svg.empty()) raster = Bitmap::FromSvg(picture.svg, {layout.size, layout.size});
        } catch (const Failure&) {
            // Crossed out below; Misdrawn says why.
        }
        for (int ground = 0; ground < grounds; ++ground) {
            const Size2 at = boxCorner + Size2{ground * layout.size, 0};
            // Painted before the check, so that a cross also stands on its ground.
            Fill(sheet, at, {layout.size, layout.size}, ToPixel(layout.grounds[static_cast<size_t>(ground)]));
            if (!raster) {
                CrossOut(sheet, at, layout.size);
                continue;
            }
            // Centred, as an Image shows a picture whose proportions differ from its own.
            Blend(sheet, *raster, at + (Size2{layout.size, layout.size} - raster->Size()) / 2);
        }

        const Bitmap label = RenderLabel(font, picture.name, cell.x - gap);
        // A name too wide even at the smallest size makes this offset negative and overhangs on
        // both sides alike.
        Blend(sheet, label, corner + Size2{(cell.x - gap - label.Size().x) / 2, box.y + 4});
    }
    return sheet;
}

}  // namespace kelvarin::sheet
