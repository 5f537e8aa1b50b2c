#pragma once

#include <cstdint>

/// The one random source of the game: a seed gives one run, on any machine. Nothing that only draws may use it.
namespace kelvarin::Random {

void Seed(std::uint32_t seed);

/// Uniform from `min` to `max`, both included. Swapped bounds are put in order.
int Int(int min, int max);
float Float(float min, float max);

}  // namespace kelvarin::Random
