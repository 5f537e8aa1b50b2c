#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace kelvarin {

class Drawable;

/// One object of the scene tree. It owns its children and its components.
///
/// x points right and y up everywhere. The world is measured in world units; below the canvas, "world" means the screen
/// in design pixels from its lower left corner, and `position` is an offset from where the layout put the node.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Fades the node with everything below it.
    float opacity = 1;
    /// The pictures of this node and of all below it are packed apart from the rest, for a part that comes and goes as
    /// a whole, such as a battlefield and the bars over its units, to be drawn from few textures.
    bool packedApart = false;

    // The tree

    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    Node& AddChild(std::string childName);
    /// Becomes the last child of `parent`, with its local placement kept. Nothing happens if it is its child already.
    void SetParent(Node& parent);
    size_t SiblingIndex() const;
    /// An index past the end makes it the last child. Below the canvas, later siblings are drawn on top.
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->_children.size()); }
    /// True for `ancestor` itself too.
    bool IsWithin(const Node& ancestor) const;

    /// The node at a path of exact names such as "Content/CloseBtn", active or not. The empty path is this node.
    Node* Find(std::string_view path);
    /// As `Find`, but throws when there is none.
    Node& At(std::string_view path);
    /// The names from the top of the scene down to this node, for messages.
    std::string Path() const;

    // Life cycle

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Lets the top-level node that this one belongs to survive scene loads.
    void KeepAcrossScenes();
    /// Takes the node out of the tree and empties every `Ref` into it at once. The memory goes at the end of the frame.
    void Destroy();
    void DestroyChildren();

    // Components

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(Component::Make<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// The component of the node at a path (by default this node); throws when there is none.
    template <class T>
    T& Get(std::string_view path = {}) {
        const Node& node = At(path);
        if (T* component = node.GetComponent<T>()) return *component;
        node.FailForLackOf(TypeName<T>());
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParents() const {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParents<T>();
    }

    /// On this node and all below it, active or not, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren() {
        std::vector<T*> found;
        Visit([&](Node& node) {
            for (const auto& component : node._components)
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        });
        return found;
    }

    /// Calls `visit` for this node and all below it, parents first. It must not change the tree.
    template <class Visitor>
    void Visit(Visitor&& visit) {
        visit(*this);
        for (const auto& child : _children) child->Visit(visit);
    }

    /// The one component of the node that draws, if any.
    Drawable* GetDrawable() const { return _drawable; }

    // Placement

    RectTransform& Box() { return _box; }
    const RectTransform& Box() const { return _box; }
    Affine LocalTransform() const { return Affine::From(_box.Origin() + position, rotation, scale); }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 point);
    /// Where the layout box is on the screen.
    Rect ScreenBounds() const { return WorldTransform().Bounds(_box.Bounds()); }

private:
    friend class Scene;
    friend struct Template;

    explicit Node(std::string nodeName) : name(std::move(nodeName)), _box(*this) {}

    void Configure(Attributes& attributes);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    [[noreturn]] void FailForLackOf(std::string_view componentName) const;

    Node* _parent = nullptr;
    Drawable* _drawable = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _keptAcrossScenes = false;
    bool _dying = false;
    RectTransform _box;
};

template <class T>
T& Component::Get(std::string_view path) const {
    return _node->Get<T>(path);
}

}  // namespace kelvarin
