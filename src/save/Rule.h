#pragma once

#include <limits>
#include <string_view>

#include "engine/core/Failure.h"

namespace kelvarin {

/// What a field of a save may hold. For a list or a map, the first three apply to each entry.
struct Rule {
    double min = std::numeric_limits<float>::lowest();
    double max = std::numeric_limits<float>::max();
    /// For what the tables decide, such as whether an id exists.
    bool (*isKnown)(int) = nullptr;

    bool zeroIsNone = false;
    bool distinct = false;
    bool mayBeAbsent = false;
    size_t longest = 1000;

private:
    // Comes before its callers: clang will not call a member template in a constant expression above its definition.
    template <class T>
    constexpr Rule With(T Rule::*setting, T value) const {
        Rule rule = *this;
        rule.*setting = value;
        return rule;
    }

public:
    /// 0 or less stands for nothing, and passes.
    constexpr Rule OrNone() const { return With(&Rule::zeroIsNone, true); }
    constexpr Rule Distinct() const { return With(&Rule::distinct, true); }
    /// A member that is missing or null leaves the field as a new record has it.
    constexpr Rule MayBeAbsent() const { return With(&Rule::mayBeAbsent, true); }
    constexpr Rule AtMost(size_t entries) const { return With(&Rule::longest, entries); }
};

/// A map is stored as a list of records, each with a member "key" and then one of this name.
struct MapRule {
    Rule key;
    std::string_view valueName;
    Rule value = {};
};

/// Runs a step of a walk through a save. A failure on the way gets the step's name in front, and so ends up saying
/// where it happened: "/items/3/count: ...".
template <class Name, class Step>
void Within(const Name& name, Step step) {
    try {
        step();
    } catch (const Failure& failure) {
        const std::string_view rest = failure.what();
        throw Failure("/{}{}{}", name, rest.starts_with('/') ? "" : ": ", rest);
    }
}

}  // namespace kelvarin
