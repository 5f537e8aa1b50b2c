/*
 * Gives the Unix time from a replaceable source, and the local UTC offset at that same moment.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace kelvarin::Clock {

namespace {

std::function<std::int64_t()> replacement;

}  // namespace

std::int64_t UnixTime() {
    return replacement ? replacement() : std::time(nullptr);
}

int UtcOffset() {
    const std::time_t now = UnixTime();
    std::tm local{};
    tzset();
    // If the conversion fails, local time counts as UTC.
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Replace(std::function<std::int64_t()> source) {
    replacement = std::move(source);
}

}  // namespace kelvarin::Clock
