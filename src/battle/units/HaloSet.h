#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/skills/HaloData.h"
#include "engine/core/Math.h"

namespace kelvarin {

/// One effect of a halo, as a unit receives it.
struct Halo {
    /// The name of its icon, which also tells one kind of source from another.
    std::string_view spriteIndex;
    HaloType haloType = HaloType::无;
    int value = 0;
};

/// The halos that reach a unit in this frame. Different kinds of source add up; of one kind the strongest counts.
class HaloSet {
public:
    int Value(HaloType type) const { return _sums[Index(type)]; }
    const std::vector<Halo>& All() const { return _halos; }

    void Add(const Halo& halo) {
        for (Halo& held : _halos) {
            if (held.haloType != halo.haloType || held.spriteIndex != halo.spriteIndex) continue;
            if (halo.value > held.value) Count(halo.haloType, halo.value - std::exchange(held.value, halo.value));
            return;
        }
        _halos.push_back(halo);
        Count(halo.haloType, halo.value);
    }

    void Clear() {
        _halos.clear();
        _sums = {};
    }

private:
    void Count(HaloType type, int value) {
        if (IsKnown(type)) Increase(_sums[Index(type)], value);
    }

    std::vector<Halo> _halos;
    std::array<int, enumCount<HaloType>> _sums{};
};

}  // namespace kelvarin
