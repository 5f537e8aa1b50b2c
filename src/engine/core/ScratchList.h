#pragma once

#include <vector>

namespace kelvarin {

/// A list for the result of a query. It takes over the memory of one that has ended, so queries that are made in every
/// frame, even from inside one another, soon allocate nothing.
template <class T>
class ScratchList : public std::vector<T> {
public:
    ScratchList() {
        if (_spares.empty()) return;
        this->swap(_spares.back());
        _spares.pop_back();
    }
    ScratchList(ScratchList&&) noexcept = default;

    ~ScratchList() {
        this->clear();
        if (this->capacity() > 0) _spares.push_back(std::move(*this));
    }

private:
    static inline std::vector<std::vector<T>> _spares;
};

}  // namespace kelvarin
