#pragma once

#include <array>
#include <string_view>

namespace kelvarin {

/// An enumeration's names, by value from 0. They are what the player reads, and what its pictures are called.
template <class Enum>
inline constexpr std::array<std::string_view, 0> enumNames{};

/// How many values it has. One that has no names says so itself.
template <class Enum>
inline constexpr size_t enumCount = enumNames<Enum>.size();

template <class... Name>
constexpr auto Names(Name... names) {
    return std::array{std::string_view(names)...};
}

template <class Enum>
constexpr size_t Index(Enum value) {
    return static_cast<size_t>(value);
}

/// False for a number that was cast to the enumeration without being one of its values.
template <class Enum>
constexpr bool IsKnown(Enum value) {
    static_assert(enumCount<Enum> > 0, "the enumeration needs an enumNames or an enumCount");
    return Index(value) < enumCount<Enum>;
}

/// Whether a table can be indexed by the `type` of its rows.
template <class Row, size_t count>
constexpr bool HasRowForEachValue(const Row (&rows)[count]) {
    for (size_t i = 0; i < count; ++i)
        if (Index(rows[i].type) != i) return false;
    return count == enumCount<decltype(Row::type)>;
}

/// Empty for an unknown value.
template <class Enum>
constexpr std::string_view Name(Enum value) {
    static_assert(!enumNames<Enum>.empty(), "the enumeration has no names");
    return IsKnown(value) ? enumNames<Enum>[Index(value)] : "";
}

}  // namespace kelvarin
