/*
 * Decides when a component is live: enabling, waking and node activity changes all end in
 * SyncLiveness, which compares the new state with the last one and runs the matching hook.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace kelvarin {

Node& Component::At(std::string_view path) const {
    return _node->At(path);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncLiveness();
}

void Component::StartRoutine(Routine routine) {
    if (!MayRun()) return Log::Warning("a routine was not started, because {} is inactive", _node->Path());
    Scene::Get()._routines.Start(*this, std::move(routine));
}

bool Component::MayRun() const {
    return _enabled && _node->IsActiveInHierarchy();
}

void Component::Wake() {
    if (_awake || IsDestroyed()) return;
    // If Awake throws, the component stays unawakened and so never goes live through this call.
    Awake();
    _awake = true;
    SyncLiveness();
}

void Component::SyncLiveness() {
    // Done even if liveness is unchanged, since a routine may start before the component is awake.
    if (!MayRun()) StopRoutines();
    const bool live = _awake && MayRun();
    if (live == _live) return;
    // Set before the hook, so that a hook that toggles the component again compares against the
    // new state.
    _live = live;
    if (live) Scene::Get().Enlist(*this);
    Log::Contain("showing or hiding", [&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace kelvarin
