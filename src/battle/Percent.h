#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace kelvarin {

/// `percent` of a whole number: the product is exact, and the division single precision.
constexpr float Percent(std::int64_t amount, std::int64_t percent) {
    return static_cast<float>(amount * percent) / 100;
}

/// The same, cut toward zero.
constexpr int PercentDown(int amount, int percent) {
    return ToInt(Percent(amount, percent));
}

inline int Ceil(float value) {
    return ToInt(std::ceil(value));
}

inline int PercentUp(int amount, int percent) {
    return Ceil(Percent(amount, percent));
}

}  // namespace kelvarin
