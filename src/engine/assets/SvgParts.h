#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelvarin {

/// Gives the text of the picture at a resource path, in a palette.
using SvgSource = std::function<std::string(std::string_view path, std::string_view palette)>;

/// Puts the pictures that an SVG names with `<use href="PATH" transform="..." data-palette="..."/>` in their places.
/// The rasteriser knows no `<use>`, and only one set of style rules, so each part's classes become plain fills.
std::string InlineSvgParts(std::string svg, const SvgSource& source);

}  // namespace kelvarin
