#pragma once

#include "engine/core/Random.h"

namespace kelvarin {

/// The whole numbers from `min` to `max`, both included.
struct IntRange {
    int min = 0;
    int max = 0;

    int Draw() const { return Random::Int(min, max); }

    bool operator==(const IntRange&) const = default;
};

}  // namespace kelvarin
