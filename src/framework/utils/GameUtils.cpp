/*
 * Helpers without state of their own for chance, text, geometry and nodes. The chance functions
 * draw from Random, and text is measured by code point, not by byte.
 */
#include "framework/utils/GameUtils.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Failure.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Node.h"
#include "engine/world/Physics.h"

namespace kelvarin::GameUtils {

bool IsInRate(int rate) {
    // A rate of 30 succeeds on draws 1 to 30, and a rate of 100 or more on every draw.
    return rate > 0 && rate >= Random::Int(1, 100);
}

bool IsInRate(float rate) {
    // Cut to whole percent: 0.256 counts as 25, and anything below 0.01 never succeeds.
    return IsInRate(ToInt(std::floor(rate * 100)));
}

int Range(int min, int max) {
    return Random::Int(min, max);
}

float Range(float min, float max) {
    // From 0.5 to 1.5 this draws a whole number from 5 to 15 and divides it by 10.
    return static_cast<float>(Range(ToInt(min * 10), ToInt(max * 10))) / 10;
}

Vec2 RandomPoint(Vec2 center, float range) {
    return {Random::Float(center.x - range, center.x + range), Random::Float(center.y - range, center.y + range)};
}

std::vector<int> GetMultipleNumber(int count, int total) {
    // The loop below draws again on every repeat, so without this check it would never end.
    if (count > total) throw Failure("there are no {} different numbers below {}", count, total);
    std::vector<int> numbers;
    while (std::ssize(numbers) < count)
        if (const int number = Range(0, total - 1); std::ranges::count(numbers, number) == 0) numbers.push_back(number);
    return numbers;
}

std::string FormatValue(int value) {
    if (value < 10000) return std::to_string(value);
    // Whole thousands first: a float cannot hold 999,999,999, and would round it up to a whole 100000w.
    const int thousands = value / 1000;
    return fmt::format("{}w", static_cast<float>(thousands) / 10);
}

std::string FormatFixed(float value, int decimals) {
    // Zero has no logarithm to take below; abs drops the sign of a negative zero.
    if (value == 0 || !std::isfinite(value)) return fmt::format("{:.{}f}", std::abs(value), decimals);
    // A float is good for seven digits. Going by those makes 0.35, which is stored as 0.34999999, a true half.
    const int shift = 6 - static_cast<int>(std::floor(std::log10(std::abs(double{value}))));
    // For 0.35 with one decimal, shift is 7 and digits 3500000; divided by 10^6 that is 3.5, which
    // rounds to 4 and gives 0.4.
    const double digits = std::round(value * std::pow(10.0, shift));
    const double rounded = std::round(digits / std::pow(10.0, shift - decimals)) / std::pow(10.0, decimals);
    // A small negative such as -0.04 would otherwise print as "-0.0" with one decimal.
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals);
}

std::string Highlight(std::string_view name) {
    return fmt::format("<color=#A62A2A>{}</color>", name);
}

std::string NumFormatPad(int n) {
    return fmt::format("{:03}", n);
}

int StringLength(std::string_view s) {
    int length = 0;
    // Only this range counts double, so full-width punctuation such as U+FF0C counts as 1.
    for (const char32_t code : Utf8::Decode(s)) length += code >= U'\u4E00' && code <= U'\u9FBB' ? 2 : 1;
    return length;
}

std::string Truncation(std::string_view str, int len) {
    // The character that crosses the limit is kept whole: two Chinese characters both survive a
    // len of 3. Everything above code 128 counts double here, which is broader than in
    // StringLength.
    std::string_view rest = str;
    while (len > 0 && !rest.empty()) len -= Utf8::Take(rest) > 128 ? 2 : 1;
    return std::string(str.substr(0, str.size() - rest.size()));
}

std::vector<int> StringArrayToList(std::string_view str) {
    std::vector<int> numbers;
    if (str.empty()) return numbers;
    for (const std::string_view piece : Split(str, '#')) {
        const auto number = ParseNumber<int>(piece);
        if (!number) throw Failure("expected a whole number, not \"{}\"", piece);
        numbers.push_back(*number);
    }
    return numbers;
}

bool InRange(Vec2 a, Vec2 b, float range) {
    // Comparing squares spares the root; a distance of exactly range is inside.
    return glm::dot(a - b, a - b) <= range * range;
}

float VectorRotationAngle(Vec2 from, Vec2 to) {
    const Vec2 v = to - from;
    const float length = glm::length(v);
    if (length < 1e-15f) return 180;
    // The angle from the left, 0 to 180, which the sign of v.y then unfolds: straight up gives 180
    // - 90 = 90, straight down 270. Rounding can push the quotient just past 1, where acos would
    // return NaN, hence the clamp.
    const float fromLeft = std::acos(std::clamp(-v.x / length, -1.0f, 1.0f)) * 57.29578f;
    return v.y < 0 ? 180 + fromLeft : 180 - fromLeft;
}

Vec2 Bezier(float t, Vec2 a, Vec2 b, Vec2 c) {
    t = Clamp01(t);
    // The curve starts at a and ends at c, while b only pulls it: at t = 0.5 the point is a/4 +
    // b/2 + c/4.
    return glm::mix(glm::mix(a, b, t), glm::mix(b, c, t), t);
}

void DestroyAllChildren(Node& parent) {
    parent.DestroyChildren();
}

std::vector<BoxCollider*> ColliderInCircleAll(Vec2 point, float radius, int count, int camp) {
    auto colliders = Physics::Get().OverlapCircle(point, radius, camp != 0 ? "Enemy" : "Actor");
    // Surplus colliders are cut off and missing ones become null, so callers have to check each
    // slot.
    colliders.resize(static_cast<size_t>(std::max(count, 0)));
    return colliders;
}

}  // namespace kelvarin::GameUtils
