/*
 * Reads each projectile row into the struct for its way of flying, and looks up the common data
 * and picture by id. The fifth column depends on the type: unused for a line, a turning speed for
 * a spin, two offsets for a curve.
 */
#include "data/skills/ThrowManager.h"

#include "engine/assets/Resources.h"

namespace kelvarin {

namespace {

template <class Curve>
Curve ReadCurve(const ThrowData& common, const Cell& cell) {
    // Works for any struct that adds exactly two floats to `ThrowData`, horizontal offset first.
    const Parts offset = cell.Split('@');
    return {common, offset[0].Hundredths(), offset[1].Hundredths()};
}

std::optional<AnyThrowData> ReadThrow(const Row& row) {
    const ThrowData common{row[0].Int(), row[1].Text(), row[2].Hundredths(), ThrowType{row[3].Int()}};
    switch (common.throwType) {
        case ThrowType::Line: return ThrowLineData{common};
        case ThrowType::Rotate: return ThrowRotateData{common, row[4].Hundredths()};
        case ThrowType::Bezier: return ReadCurve<ThrowBezierData>(common, row[4]);
        case ThrowType::Auto: return ReadCurve<ThrowAutoData>(common, row[4]);
    }
    // Reached when the number in the row names no `ThrowType`, as the braced conversion above does
    // not check it.
    return std::nullopt;
}

}  // namespace

void ThrowManager::LoadThrowCsv() {
    throwDatas.Load(ReadThrow);
}

const ThrowData& ThrowManager::GetThrowData(int throwId) const {
    return std::visit([](const ThrowData& data) -> const ThrowData& { return data; }, throwDatas[throwId]);
}

const Sprite& ThrowManager::GetThrowSprite(int throwId) const {
    return _atlas.GetSprite(ThrowName(throwId));
}

}  // namespace kelvarin
