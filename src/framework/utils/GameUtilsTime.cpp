/*
 * Time() is the device's wall clock moved back by eight hours, and InUtc8 adds them again for
 * printing. ClockTime and ClockDate thus show local time in any zone, while Date and YmdString
 * read the number they are given as UTC+8.
 */
#include <fmt/chrono.h>

#include "engine/core/Clock.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin::GameUtils {

namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;
constexpr int utc8 = 8 * hour;

std::tm InUtc8(int timeStamp) {
    return fmt::gmtime(std::time_t{timeStamp} + utc8);
}

}  // namespace

int Time() {
    // At UTC+1 this is Unix time + 3600 - 28800.
    return static_cast<int>(Clock::UnixTime() + Clock::UtcOffset() - utc8);
}

std::string ClockTime() {
    return fmt::format("{:%H:%M}", InUtc8(Time()));
}

std::string ClockDate() {
    return fmt::format("{:%Y年%m月%d日}", InUtc8(Time()));
}

std::string Date(int timeStamp) {
    return fmt::format("{:%Y/%m/%d %H:%M:%S}", InUtc8(timeStamp));
}

std::string YmdString(int timeStamp) {
    return fmt::format("{:%Y/%m/%d}", InUtc8(timeStamp));
}

std::string TimeFormat(float seconds) {
    constexpr struct {
        int length;
        std::string_view name;
    } units[] = {{day, "天"}, {hour, "小时"}, {minute, "分钟"}, {1, "秒"}};

    std::string text;
    int left = ToInt(seconds);
    for (const auto& unit : units) {
        // For 3605 seconds this writes 1小时, skips the minutes and writes 5秒; for 0 the text stays
        // empty.
        if (left >= unit.length) text += fmt::format("{}{}", left / unit.length, unit.name);
        left %= unit.length;
    }
    return text;
}

std::string TimeCountdown(float seconds) {
    const int left = std::max(0, ToInt(seconds));
    // Minutes do not roll over into hours: 3665 seconds give "61 : 05".
    return fmt::format("{:02} : {:02}", left / minute, left % minute);
}

}  // namespace kelvarin::GameUtils
