/*
 * Shares each event's listener list with the emissions that walk it. Emit's copy of the pointer
 * raises the use count, and Edit then changes a fresh copy instead. A listener removed midway
 * therefore stays in that emission's walk.
 */
#include "framework/events/EventManager.h"

#include <algorithm>

namespace kelvarin {

void EventManager::AddListener(std::string_view eventName, EventAction eventAction) {
    Edit(eventName).push_back(std::move(eventAction));
}

void EventManager::RemoveListener(std::string_view eventName, const EventAction& eventAction) {
    Listeners& listeners = Edit(eventName);
    const auto last = std::find(listeners.rbegin(), listeners.rend(), eventAction);
    // `base()` lies one past its element, hence the step: removing A from A, B, A erases index 2.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    // Also drops the empty list that Edit makes for an unknown name.
    if (listeners.empty()) ClearListener(eventName);
}

void EventManager::ClearListener(std::string_view eventName) {
    if (const auto entry = _eventList.find(eventName); entry != _eventList.end()) _eventList.erase(entry);
}

void EventManager::Emit(std::string_view eventName, Payload udata) const {
    const auto entry = _eventList.find(eventName);
    if (entry == _eventList.end()) return;
    const std::shared_ptr<const Listeners> snapshot = entry->second;
    for (const EventAction& listener : *snapshot) listener(eventName, udata);
}

EventManager::Listeners& EventManager::Edit(std::string_view eventName) {
    auto& listeners = FindOrMake(_eventList, eventName, [] { return std::make_shared<Listeners>(); });
    if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(*listeners);
    return *listeners;
}

}  // namespace kelvarin
