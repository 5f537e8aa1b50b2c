#pragma once

#include <cstdlib>

namespace kelvarin {

/// Puts the device into another time zone while it exists: "CST-8" is eight hours ahead of UTC.
class TimeZone {
public:
    explicit TimeZone(const char* zone) { setenv("TZ", zone, 1); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { unsetenv("TZ"); }
};

}  // namespace kelvarin
