#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Failure.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kelvarin {

class BoxCollider;
class Node;

/// Small helpers that every part of the game uses. Those that need a higher folder's types are declared there.
namespace GameUtils {

// Chance

/// True with a chance of `rate` percent. A rate of 0 or less draws no number.
bool IsInRate(int rate);
/// The same for a fraction of 1.
bool IsInRate(float rate);
/// Uniform, with both ends included.
int Range(int min, int max);
/// The same in whole tenths.
float Range(float min, float max);
/// Uniform in the square that reaches `range` to each side.
Vec2 RandomPoint(Vec2 center, float range);
/// `count` different numbers below `total`, from 0 upward. Throws when there are not that many.
std::vector<int> GetMultipleNumber(int count, int total);

/// One entry, each as likely as any other. Throws for an empty list.
template <class List>
auto Pick(const List& list) {
    if (std::empty(list)) throw Failure("there is nothing to draw from");
    return list[static_cast<size_t>(Range(0, static_cast<int>(std::size(list)) - 1))];
}

// Time

/// The game clock: seconds from 1970-01-01 08:00 on the device's wall clock, which at UTC+8 is Unix time.
int Time();
/// "09:05" on the device's wall clock.
std::string ClockTime();
/// "2026年01月31日" on the device's wall clock.
std::string ClockDate();
/// "2026/01/31 09:05:00" for a Unix time, in UTC+8.
std::string Date(int timeStamp = Time());
/// "2026/01/31" for a Unix time, in UTC+8.
std::string YmdString(int timeStamp = Time());
/// "1天2小时3分钟4秒", without the units that are 0.
std::string TimeFormat(float seconds);
/// "01 : 05". It stops at zero.
std::string TimeCountdown(float seconds);

// Text

/// From 10000 upward in tens of thousands, cut to tenths: 12345 is "1.2w".
std::string FormatValue(int value);
/// With exactly that many decimals. It rounds as a person would, from the number as written: 2.25 and 0.35 go up.
std::string FormatFixed(float value, int decimals);
/// A name in the red that the game's messages give names.
std::string Highlight(std::string_view name);
/// At least three digits.
std::string NumFormatPad(int n);
/// The width in Latin letters: a Chinese character counts twice.
int StringLength(std::string_view s);
/// The start of a text that fills about `len` Latin letters.
std::string Truncation(std::string_view str, int len);
/// "1#2#3". Throws for a piece that is no whole number.
std::vector<int> StringArrayToList(std::string_view str);

// Geometry

bool InRange(Vec2 a, Vec2 b, float range);
/// The direction from one point to another, in degrees counter-clockwise from the right: from 0 to 360, and 180 when
/// the points are the same.
float VectorRotationAngle(Vec2 from, Vec2 to);
Vec2 Bezier(float t, Vec2 a, Vec2 b, Vec2 c);

// The scene

void DestroyAllChildren(Node& parent);
/// `count` slots, filled as far as there are colliders of that camp in the circle.
std::vector<BoxCollider*> ColliderInCircleAll(Vec2 point, float radius, int count, int camp);

inline bool IsNull(const Object* o) {
    return !o || o->IsDestroyed();
}

constexpr Color ColorAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace GameUtils
}  // namespace kelvarin
