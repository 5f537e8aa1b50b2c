#pragma once

#include <algorithm>
#include <vector>

namespace kelvarin {

template <class List, class T>
constexpr bool Contains(const List& list, const T& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

/// Appends a value that the list does not hold yet, and says whether it did.
template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

/// Says whether there was one to remove.
template <class T, class Value, class Projection = std::identity>
bool RemoveFirst(std::vector<T>& list, const Value& value, Projection projection = {}) {
    const auto found = std::ranges::find(list, value, projection);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// The first entry whose member has that value, or null.
template <class List, class Value, class Member>
auto* FindBy(List& list, Member member, const Value& value) {
    const auto found = std::ranges::find(list, value, member);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

/// A copy of the entries that pass a test, in their order.
template <class T, class Test>
std::vector<T> Filtered(const std::vector<T>& list, Test test) {
    std::vector<T> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), test);
    return kept;
}

/// The value under a key, without making an entry for one that is absent.
template <class Map>
auto ValueOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace kelvarin
