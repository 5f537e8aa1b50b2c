#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace kelvarin {

/// The squared distances between all units, as they stood at the start of the frame. A unit's row goes by its place in
/// that frame's roll call, not by its id, so the table is only ever as large as the field is full.
class DistanceTable {
public:
    /// One unit's view of the table. It knows no distances unless the unit was there for the last measuring.
    class Row {
    public:
        /// Never true of a unit and itself.
        bool IsWithin(const Row& other, float range) const {
            return IsCurrent() && other._round == _round && _distances[other._place] <= range * range;
        }

    private:
        friend class DistanceTable;

        bool IsCurrent() const { return _table && _table->_round == _round; }

        const DistanceTable* _table = nullptr;
        const float* _distances = nullptr;
        std::uint32_t _place = 0;
        std::uint32_t _round = 0;
    };

    /// Ends all rows, and makes room for that many units.
    void Begin(size_t count);
    /// Ends all rows.
    void Clear() { ++_round; }
    /// The row is good once `Measure` has run. Throws for more units than `Begin` made room for.
    Row Add(Vec2 position);
    void Measure();

    size_t Size() const { return _distances.size(); }

private:
    std::vector<float> _x;
    std::vector<float> _y;
    std::vector<float> _distances;
    std::uint32_t _count = 0;
    std::uint32_t _round = 0;
};

}  // namespace kelvarin
