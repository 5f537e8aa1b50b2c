/*
 * Drives the live components through a frame and swaps whole scenes. Components enter a list per
 * overridden hook when they become live, and leave it only after that list has run. Destroyed
 * nodes are parked until ReleaseDestroyed, so code still running on them keeps valid memory.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace kelvarin {

Scene::~Scene() {
    // Last made, first destroyed: the services that start-up made outlive those who use them.
    while (!_root.Children().empty()) _root.Children().back()->Destroy();
    ReleaseDestroyed();
}

Node* Scene::Find(std::string_view name) {
    Node* found = nullptr;
    _root.Visit([&](Node& node) {
        if (!found && node.IsActiveInHierarchy() && node.name == name) found = &node;
    });
    return found;
}

void Scene::LoadNow(std::string_view path) {
    // Loaded before anything is destroyed, so that a failure here leaves the old scene standing.
    const Template& scene = Resources::Get().LoadTemplate(path);
    std::vector<Node*> leaving;
    for (const auto& node : _root.Children())
        if (!node->_keptAcrossScenes) leaving.push_back(node.get());
    for (Node* node : leaving) node->Destroy();
    scene.Instantiate(_root);
}

void Scene::LoadPendingScene() {
    // The path is cleared before loading: a load that fails is not tried again, and a Load called
    // by the new scene's start stays pending.
    if (!_pendingPath.empty()) Log::Contain("loading a scene", [&] { LoadNow(std::exchange(_pendingPath, {})); });
}

void Scene::Enlist(Component& component) {
    for (size_t phase = 0; phase < phaseCount; ++phase)
        if (component._phases[phase] && !component._listed[phase]) _lists[phase].emplace_back(&component);
    component._listed = component._phases;
}

void Scene::Run(Phase phase) {
    constexpr void (Component::*hooks[phaseCount])() = {&Component::FixedUpdate, &Component::Update,
                                                        &Component::Animate, &Component::LateUpdate};
    const auto index = static_cast<size_t>(phase);
    auto& list = _lists[index];
    // Hooks may enlist components and so reallocate the list; hence the index and the count taken
    // beforehand.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->_live) Log::Contain("an update", [&] { (component->*hooks[index])(); });
    }

    // Leaving the list only here lets a row that is hidden and shown again every frame keep its turn.
    std::erase_if(list, [index](const Ref<Component>& component) {
        // Clearing the mark lets Enlist add the component again when it next becomes live.
        if (component) component->_listed[index] = component->_live;
        return !component || !component->_live;
    });
}

void Scene::ReleaseDestroyed() {
    // Routines go first, so that their frames are destroyed while the nodes they may refer to
    // still exist.
    _routines.Sweep();
    _destroyed.clear();
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    // Liveness is tested just before each call, as an earlier call may have hidden or destroyed a
    // later component.
    for (Component* component : _root.GetComponentsInChildren<Component>())
        if (component->_live) Log::Contain("a notification", [&] { call(*component); });
}

}  // namespace kelvarin
