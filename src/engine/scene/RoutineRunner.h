#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kelvarin {

/// Holds the routines that are waiting, and resumes those that are due in the order they were started.
class RoutineRunner {
public:
    void Start(Component& owner, Routine routine);
    void ResumeDue();

    /// Frees the routines that have ended. Stopping one only marks it, because it may be the one that is running.
    void Sweep();

private:
    /// A started routine and its owner, as the owner's stops stood then: it ends when the owner stops it or goes.
    struct Entry {
        Ref<Component> owner;
        std::uint32_t epoch;
        Routine routine;

        bool HasEnded() const;
    };

    std::vector<Entry> _entries;
};

}  // namespace kelvarin
