#pragma once

#include <array>
#include <vector>

#include "data/roles/RoleManager.h"
#include "engine/core/Lists.h"

namespace kelvarin {

/// A unit's passives for one fight, one for each kind. The values, which every blow reads by the dozen, lie by kind.
class PassiveSet {
public:
    PassiveSet() = default;

    explicit PassiveSet(const BattlePassives& passives) {
        for (const auto& [type, passive] : passives) {
            _values[Index(type)] = passive.value;
            _records.push_back(passive);
            _places[Index(type)] = static_cast<std::uint8_t>(_records.size());
        }
    }

    /// 0 for a kind that the unit lacks.
    int Value(PassiveType type) const { return _values[Index(type)]; }

    const Passive* Find(PassiveType type) const {
        const size_t place = _places[Index(type)];
        return place > 0 ? &_records[place - 1] : nullptr;
    }

    void Remove(PassiveType type) {
        _values[Index(type)] = 0;
        _places[Index(type)] = 0;
    }

private:
    std::array<int, enumCount<PassiveType>> _values{};
    /// Counted from 1.
    std::array<std::uint8_t, enumCount<PassiveType>> _places{};
    std::vector<Passive> _records;
};

}  // namespace kelvarin
