#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "data/skills/BuffData.h"
#include "engine/core/Lists.h"

namespace kelvarin {

/// One buff at work on a unit: its kind, its strength and the seconds it has left.
struct Buff {
    BuffType buffType{};
    int value = 0;
    /// The seconds left.
    float durationTime = 0;
};

/// The buffs that are at work on a unit, at most one of each kind.
class BuffSet {
public:
    /// 0 for a kind that is not at work.
    int Value(BuffType type) const { return _buffs[Index(type)].value; }
    bool Has(BuffType type) const { return Contains(Types(), type); }
    /// In the order in which they came.
    std::span<const BuffType> Types() const { return std::span(_order).first(_count); }

    /// One that is weaker than the one at work changes nothing.
    void Add(const BuffData& data) {
        if (!Has(data.buffType)) {
            _order[_count++] = data.buffType;
        } else if (data.value < Value(data.buffType)) {
            return;
        }
        _buffs[Index(data.buffType)] = {data.buffType, data.value, data.duration};
    }

    /// Takes `elapsed(type)` seconds off each, and says whether any has run out.
    template <class Elapsed>
    bool Tick(Elapsed elapsed) {
        size_t kept = 0;
        for (const BuffType type : Types()) {
            Buff& buff = _buffs[Index(type)];
            buff.durationTime -= elapsed(type);
            if (buff.durationTime > 0) {
                _order[kept++] = type;
            } else {
                buff = {};
            }
        }
        return std::exchange(_count, kept) != kept;
    }

private:
    size_t _count = 0;
    std::array<Buff, enumCount<BuffType>> _buffs{};
    std::array<BuffType, enumCount<BuffType>> _order{};
};

}  // namespace kelvarin
