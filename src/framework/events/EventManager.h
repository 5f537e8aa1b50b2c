#pragma once

#include <memory>
#include <vector>

#include "engine/core/StringMap.h"
#include "framework/SceneSingleton.h"
#include "framework/events/EventAction.h"
#include "framework/events/EventText.h"

namespace kelvarin {

/// The message bus: windows, managers and the battle tell each other by name what has happened. Every scene entry
/// clears it.
class EventManager : public SceneSingleton<EventManager> {
public:
    void Init() { _eventList.clear(); }

    /// A listener that is added twice runs twice.
    void AddListener(std::string_view eventName, EventAction eventAction);
    /// Removes the last listener that is equal to this one.
    void RemoveListener(std::string_view eventName, const EventAction& eventAction);
    void ClearListener(std::string_view eventName);
    void ClearAllListener() { _eventList.clear(); }

    /// Calls those who listen at this moment, in the order they were added, before it returns. What one of them throws
    /// ends the emission and reaches the caller.
    void Emit(std::string_view eventName, Payload udata = {}) const;

private:
    using Listeners = std::vector<EventAction>;

    /// The name's list, safe to change: if an emission is walking it, a copy takes its place.
    Listeners& Edit(std::string_view eventName);

    StringMap<std::shared_ptr<Listeners>> _eventList;
};

inline EventManager& Events() {
    return EventManager::Instance();
}

}  // namespace kelvarin
