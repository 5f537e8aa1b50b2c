#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

namespace kelvarin {

using Vec2 = glm::vec2;
using Size2 = glm::ivec2;

/// Cuts toward zero. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
constexpr int ToInt(float value) {
    if (value != value) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

/// The nearest whole number, an exact half going to the even one (137.5 gives 138, 12.5 gives 12). It saturates as
/// `ToInt` does.
inline int RoundToEven(float value) {
    return ToInt(std::nearbyint(value));
}

constexpr float ToFloat(int value) {
    return static_cast<float>(value);
}

/// The nearest `int`. Sums and products of numbers that play can push up are formed in 64 bits and end here.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int Sum(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int Product(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

/// `+=` that saturates.
constexpr void Increase(int& total, int amount = 1) {
    total = Sum(total, amount);
}

constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

/// An axis-aligned box.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    /// The box that lies in `to` as this one lies in `from`.
    Rect Remapped(const Rect& from, const Rect& to) const {
        const Vec2 factor = to.Size() / from.Size();
        return {to.min + (min - from.min) * factor, to.min + (max - from.min) * factor};
    }

    bool operator==(const Rect&) const = default;
};

/// Scale, rotation and translation in the plane.
struct Affine {
    glm::mat2 linear{1};
    Vec2 origin{};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0, 0, scale.y}, position};
        const float sin = std::sin(glm::radians(degrees));
        const float cos = std::cos(glm::radians(degrees));
        return {{cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y}, position};
    }

    Vec2 operator*(Vec2 point) const { return linear * point + origin; }
    Affine operator*(const Affine& inner) const { return {linear * inner.linear, *this * inner.origin}; }

    /// Something scaled to nothing has no inverse.
    bool IsFlat() const { return glm::determinant(linear) == 0; }

    Affine Inverse() const {
        const glm::mat2 inverse = glm::inverse(linear);
        return {inverse, -(inverse * origin)};
    }

    /// How much longer a length gets, along the axis that is stretched most.
    float Magnification() const { return glm::max(glm::length(linear[0]), glm::length(linear[1])); }

    /// The smallest axis-aligned box that holds the transformed box.
    Rect Bounds(const Rect& box) const {
        const Vec2 size = box.Size();
        return Rect::Around(*this * box.Center(), glm::abs(linear[0]) * size.x + glm::abs(linear[1]) * size.y);
    }
};

}  // namespace kelvarin
