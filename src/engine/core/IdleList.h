#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace kelvarin {

/// Objects that wait to be used again, such as the projectiles or the numbers of a battle. One that has been destroyed
/// meanwhile is passed over, so the list never hands out, or keeps, a destroyed object. Taking and putting back
/// allocate nothing once the list has held as many as it will.
template <class T>
class IdleList {
public:
    /// The one put back last, or null when none waits.
    T* Take() {
        while (!_idle.empty()) {
            T* item = _idle.back().Get();
            _idle.pop_back();
            if (item) return item;
        }
        return nullptr;
    }

    /// One that waits already is not added twice.
    void Put(T& item) {
        if (!Contains(item)) _idle.emplace_back(&item);
    }

    bool Contains(const T& item) const {
        return std::ranges::any_of(_idle, [&](const Ref<T>& idle) { return idle == &item; });
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Ref<T>& item : _idle)
            if (item) visit(*item);
    }

    size_t Size() const {
        return static_cast<size_t>(std::ranges::count_if(_idle, [](const Ref<T>& item) { return bool(item); }));
    }
    void Clear() { _idle.clear(); }

private:
    std::vector<Ref<T>> _idle;
};

}  // namespace kelvarin
