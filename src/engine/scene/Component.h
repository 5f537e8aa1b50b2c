#pragma once

#include <bitset>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

namespace kelvarin {

class Attributes;
class BoxCollider;
class Node;

/// The per-frame hooks of a component, in the order in which a frame runs them.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate };
inline constexpr size_t phaseCount = 4;

/// A piece of behaviour on a node. It is *live* while it is enabled and its node is active in the hierarchy; only then
/// do its per-frame hooks and routines run. It is called each frame only for the hooks that its class overrides.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    /// The node at a path below this component's node; throws when there is none.
    Node& At(std::string_view path) const;
    /// The component of the node at a path (by default this node); throws when there is none. Defined in Node.h.
    template <class T>
    T& Get(std::string_view path = {}) const;

    bool IsLive() const { return _live; }
    /// Whether it would be live if its node were active.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Runs the routine at once, up to its first wait. It ends when this component stops being live.
    void StartRoutine(Routine routine);
    /// Ends this component's routines. One that stops itself still runs on to its next wait.
    void StopRoutines() { ++_routineEpoch; }

    /// Takes the component's settings from its element in a template. Other nodes of the template may not exist yet.
    virtual void Configure(Attributes&) {}
    /// Runs once, active or not, when the whole template has been built; children before their parents.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Before each physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After the routines; where clips advance.
    virtual void Animate() {}
    virtual void LateUpdate() {}

    /// A moving body and a trigger, one of them on this node, have begun to overlap.
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Makes a component and notes which hooks it needs. `Node::AddComponent` and templates come through here.
    template <class T>
    static std::unique_ptr<T> Make() {
        auto component = std::make_unique<T>();
        auto& phases = static_cast<Component&>(*component)._phases;
        phases[static_cast<size_t>(Phase::FixedUpdate)] = !requires {
            Inherited(&T::FixedUpdate);
        };
        phases[static_cast<size_t>(Phase::Update)] = !requires {
            Inherited(&T::Update);
        };
        phases[static_cast<size_t>(Phase::Animate)] = !requires {
            Inherited(&T::Animate);
        };
        phases[static_cast<size_t>(Phase::LateUpdate)] = !requires {
            Inherited(&T::LateUpdate);
        };
        return component;
    }

private:
    friend class Node;
    friend class RoutineRunner;
    friend class Scene;
    friend struct Template;

    /// Accepts a hook only if it is still this class's own.
    static void Inherited(void (Component::*hook)());

    bool MayRun() const;
    void Wake();
    void SyncLiveness();

    Node* _node = nullptr;
    std::uint32_t _routineEpoch = 0;
    std::bitset<phaseCount> _phases;
    std::bitset<phaseCount> _listed;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
};

}  // namespace kelvarin
