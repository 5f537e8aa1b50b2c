#include "battle/DistanceTable.h"

#include <algorithm>
#include <limits>

#include "engine/core/Failure.h"

namespace kelvarin {

namespace {

/// Rows are filled in blocks of this many, which the compiler turns into vector instructions. Measuring each pair twice
/// that way is quicker than mirroring one half of the table.
constexpr size_t block = 4;

void MeasureBlock(Vec2 from, const float* x, const float* y, float* distances) {
    float squares[block];
    for (size_t i = 0; i < block; ++i) {
        const float dx = x[i] - from.x;
        const float dy = y[i] - from.y;
        squares[i] = dx * dx + dy * dy;
    }
    std::ranges::copy(squares, distances);
}

}  // namespace

void DistanceTable::Begin(size_t count) {
    const size_t width = (count + block - 1) / block * block;
    _x.resize(width);
    _y.resize(width);
    _distances.resize(count * width);
    _count = 0;
    ++_round;
}

DistanceTable::Row DistanceTable::Add(Vec2 position) {
    if (_count * _x.size() >= _distances.size()) throw Failure("the distance table is full");
    _x[_count] = position.x;
    _y[_count] = position.y;

    Row row;
    row._table = this;
    row._distances = &_distances[_count * _x.size()];
    row._place = _count++;
    row._round = _round;
    return row;
}

void DistanceTable::Measure() {
    const size_t width = _x.size();
    const float* x = _x.data();
    const float* y = _y.data();
    for (size_t unit = 0; unit < _count; ++unit) {
        const Vec2 from{x[unit], y[unit]};
        float* row = &_distances[unit * width];
        for (size_t other = 0; other < width; other += block) MeasureBlock(from, x + other, y + other, row + other);
        row[unit] = std::numeric_limits<float>::infinity();
    }
}

}  // namespace kelvarin
