#pragma once

#include "engine/scene/Scene.h"

namespace kelvarin {

/// Gives a component one instance, on a node that survives scene loads. A second one destroys its own node.
template <class T>
class SceneSingleton : public Component {
public:
    /// When there is none, one is made on a node of its own. That is only a fallback: start-up makes them all.
    static T& Instance() {
        if (!_instance) _instance = FindActive();
        if (!_instance) Scene::Get().Root().AddChild(std::string(TypeName<T>())).template AddComponent<T>();
        return static_cast<T&>(*_instance);
    }

    void Awake() override {
        GetNode().KeepAcrossScenes();
        if (_instance && _instance != this) return GetNode().Destroy();
        _instance = this;
    }

private:
    /// Finds one whose template is still being woken.
    static T* FindActive() {
        for (T* component : Scene::Get().Root().GetComponentsInChildren<T>())
            if (component->GetNode().IsActiveInHierarchy()) return component;
        return nullptr;
    }

    static inline Ref<SceneSingleton> _instance;
};

}  // namespace kelvarin
