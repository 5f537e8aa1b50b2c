/*
 * Runs a routine's first stretch inside Start and keeps it only if it then waits. Stopping raises
 * the owner's epoch, so an entry that holds an older number counts as ended.
 */
#include "engine/scene/RoutineRunner.h"

namespace kelvarin {

bool RoutineRunner::Entry::HasEnded() const {
    return !owner || owner->_routineEpoch != epoch || routine._handle.done();
}

void RoutineRunner::Start(Component& owner, Routine routine) {
    // The epoch is noted before the first resume, so a routine that stops its owner's routines
    // there is not kept.
    Entry entry{&owner, owner._routineEpoch, std::move(routine)};
    entry.routine._handle.resume();
    if (!entry.HasEnded()) _entries.push_back(std::move(entry));
}

void RoutineRunner::ResumeDue() {
    // By index: a routine may start others.
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
        if (_entries[i].HasEnded()) continue;
        // The handle is copied, as a routine that starts another may reallocate _entries while it
        // runs.
        const Routine::Handle routine = _entries[i].routine._handle;
        const auto& wait = routine.promise();
        // The frame test holds back a wait of zero seconds, which by time alone would be due in
        // the same frame.
        if (wait.waitingSince < Time::Frame() && wait.wakeTime <= Time::Now()) routine.resume();
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(_entries, [](const Entry& entry) { return entry.HasEnded(); });
}

}  // namespace kelvarin
