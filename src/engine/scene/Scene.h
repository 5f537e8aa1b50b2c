#pragma once

#include <array>
#include <functional>

#include "engine/core/Service.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineRunner.h"

namespace kelvarin {

/// The tree of all nodes, and the lists by which a frame reaches the live components in it.
class Scene : public Service<Scene> {
public:
    Scene() = default;
    ~Scene();

    /// The parent of all top-level nodes.
    Node& Root() { return _root; }

    /// The first node of that name that is active in the hierarchy.
    Node* Find(std::string_view name);

    /// At the end of this frame, destroys every top-level node that is not kept across scenes and makes the template at
    /// `path` in their place.
    void Load(std::string path) { _pendingPath = std::move(path); }
    /// The same at once; throws what the new scene's start throws.
    void LoadNow(std::string_view path);

    // The steps of a frame, for the engine.

    /// Components run in the order in which they became live; one that does so meanwhile waits for the next frame.
    void Run(Phase phase);
    void RunRoutines() { _routines.ResumeDue(); }
    void LoadPendingScene();
    void ReleaseDestroyed();
    /// Calls every live component.
    void Broadcast(const std::function<void(Component&)>& call);

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);

    Node _root{"Scene"};
    std::array<std::vector<Ref<Component>>, phaseCount> _lists;
    RoutineRunner _routines;
    std::vector<std::unique_ptr<Node>> _destroyed;
    std::vector<Component*> _affected;
    std::string _pendingPath;
};

}  // namespace kelvarin
