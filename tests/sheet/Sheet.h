#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/draw/Bitmap.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the font library's own name, declared so as not to include it here.
typedef struct _TTF_Font TTF_Font;

namespace kelvarin::sheet {

/// One picture of a contact sheet: an SVG, or a PNG such as a screenshot. An empty `svg` and no `png` mark a file
/// that could not be read; its cell is crossed out.
struct Picture {
    std::string name;
    std::string svg;
    std::filesystem::path png;
};

struct Layout {
    /// Each picture fits into a square this many pixels wide, with its proportions kept.
    int size = 96;
    /// Each picture is drawn once on each of these, side by side, to show how it reads on a card or a button.
    std::vector<Color> grounds{Color::Rgb(0xFF, 0xF8, 0xE7)};
    /// Cells a row; 0 for as many as fit into about 1600 pixels.
    int columns = 0;
};

/// A palette that the pictures of a sheet are shown in, one copy each, its label written after the picture's name.
struct Recolouring {
    std::string label;
    /// Words of class=colour, as a sprite takes them.
    std::string palette;
};

/// Each picture once in each palette, in the order of the pictures; a picture that could not be read stays so.
std::vector<Picture> Recolour(std::span<const Picture> pictures, std::span<const Recolouring> recolourings);

/// What SDL2_image would draw wrongly or leave out of this picture, one sentence each; nothing for a picture that it
/// draws as written. The picture's parts must already be in place.
std::vector<std::string> Misdrawn(std::string_view svg);

/// The pictures on a grid of parchment, each with its name below it in `font`.
Bitmap DrawSheet(std::span<const Picture> pictures, const Layout& layout, TTF_Font* font);

}  // namespace kelvarin::sheet
