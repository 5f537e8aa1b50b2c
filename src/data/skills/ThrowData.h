#pragma once

#include <string>
#include <variant>

#include "data/Enums.h"

namespace kelvarin {

/// How a projectile flies.
enum class ThrowType { Line, Rotate, Bezier, Auto };

template <>
inline constexpr size_t enumCount<ThrowType> = 4;

/// What it does on arrival: strike, or hand a fallen unit's strength to an ally.
enum class ThrowBrand { 攻击, 传承 };

/// What all projectiles have.
struct ThrowData {
    int throwId = 0;
    /// Also the name of its picture.
    std::string throwName;
    /// World units a second.
    float speed = 0;
    ThrowType throwType{};
};

/// A projectile that flies straight at its target.
struct ThrowLineData : ThrowData {};

/// A projectile that spins as it flies.
struct ThrowRotateData : ThrowData {
    /// Degrees a frame.
    float rotateSpeed = 0;
};

/// A curve whose control point lies this far from the shooter.
struct ThrowBezierData : ThrowData {
    float offsetX = 0;
    float offsetY = 0;
};

/// The same, but each shot strays up to twice `offsetX` to either side.
struct ThrowAutoData : ThrowData {
    float offsetX = 0;
    float offsetY = 0;
};

using AnyThrowData = std::variant<ThrowLineData, ThrowRotateData, ThrowBezierData, ThrowAutoData>;

}  // namespace kelvarin
