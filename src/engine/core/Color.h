#pragma once

#include <optional>
#include <string_view>

namespace kelvarin {

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(int red, int green, int blue) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255, 1};
    }

    /// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or the name of a basic web colour, in any case.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr float Brightness() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color white;
    static const Color black;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};

}  // namespace kelvarin
