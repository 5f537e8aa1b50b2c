#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace kelvarin {

/// Hashes a `std::string` and a `std::string_view` alike, so that a map by name can be searched without a copy.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map by name that can be searched with a `string_view`, so that a look-up allocates nothing.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

/// The entry under `key`, made by `make` on first use.
template <class T, class Make>
T& FindOrMake(StringMap<T>& map, std::string_view key, Make make) {
    if (const auto found = map.find(key); found != map.end()) return found->second;
    return map.emplace(key, make()).first->second;
}

}  // namespace kelvarin
