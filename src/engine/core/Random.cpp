#include "engine/core/Random.h"

#include <random>

namespace kelvarin::Random {

namespace {

// The generator's output is the same in every standard library; that of the distributions is not.
std::mt19937 generator;

}  // namespace

void Seed(std::uint32_t seed) {
    generator.seed(seed);
}

int Int(int min, int max) {
    if (min > max) std::swap(min, max);
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(generator() * count >> 32));
}

float Float(float min, float max) {
    constexpr float largest = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(generator() >> 8) / largest);
}

}  // namespace kelvarin::Random
