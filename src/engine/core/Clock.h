#pragma once

#include <cstdint>
#include <functional>

/// The device's calendar clock. For time as the game plays it, see `Time`.
namespace kelvarin::Clock {

/// Seconds since 1970-01-01 00:00 UTC.
std::int64_t UnixTime();

/// How many seconds the device's time zone is ahead of UTC just now.
int UtcOffset();

/// Takes the Unix time from `source`, or with an empty one from the device again.
void Replace(std::function<std::int64_t()> source);

}  // namespace kelvarin::Clock
