/*
 * Keeps the tree of nodes consistent while hooks may alter it. A node's effective activity is
 * cached, and every change of parent, own flag or destruction goes through RefreshActivity, which
 * updates the cached flags and then lets the affected components catch up. Detach is the one way
 * out of a parent's list; moving, reordering and destroying are built on it. Destroyed nodes pass
 * to the scene, which frees them later, so raw pointers held by running code stay valid until
 * then.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/assets/Attributes.h"
#include "engine/core/Log.h"
#include "engine/draw/Drawable.h"
#include "engine/scene/Scene.h"

namespace kelvarin {

void Node::Configure(Attributes& attributes) {
    attributes.Read("tag", tag);
    attributes.Read("x", position.x);
    attributes.Read("y", position.y);
    attributes.Read("scale", scale);
    attributes.Read("rotation", rotation);
    attributes.Read("opacity", opacity);
    attributes.Read("packedApart", packedApart);
    // Goes through SetActive rather than the field, so that the cached activity and the parent's
    // layout follow.
    if (bool active = true; attributes.Read("active", active)) SetActive(active);
    _box.Configure(attributes);
}

Node& Node::AddChild(std::string childName) {
    if (_dying) throw Failure("cannot add {} to {}, which is destroyed", childName, name);
    Node& child = *_children.emplace_back(new Node(std::move(childName)));
    child._parent = this;
    // A new node has no components or children yet, so copying the flag is enough and no hooks
    // need to run.
    child._activeInHierarchy = _activeInHierarchy;
    _box.Invalidate();
    return child;
}

// Needs a parent. The caller takes ownership and must store the node again or hand it on, or the
// whole subtree is freed.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    if (_active) _parent->_box.Invalidate();
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent) {
    if (&parent == _parent) return;
    // The IsWithin test also covers the node itself; without it a node could end up owning its own
    // ancestor.
    if (_dying || parent._dying || parent.IsWithin(*this)) throw Failure("cannot move {} to {}", name, parent.Path());
    parent._children.push_back(Detach());
    _parent = &parent;
    _box.Invalidate();
    // The new parent may differ in activity from the old one, which can show or hide the whole
    // subtree.
    RefreshActivity();
}

size_t Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(size_t index) {
    auto& siblings = _parent->_children;
    // The index is the final place. With A, B, C, moving A to 2 first leaves B, C and then inserts
    // at 2, giving B, C, A.
    index = std::min(index, siblings.size() - 1);
    if (siblings[index].get() == this) return;
    // Detach clears _parent, so it is remembered here. Activity needs no refresh, as the parent
    // stays the same.
    Node* parent = _parent;
    std::unique_ptr<Node> self = Detach();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    _parent = parent;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Each step commits to the first child with the matching name: of two siblings called "Content",
// only the first is searched for "CloseBtn".
Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    for (const auto& child : _children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

Node& Node::At(std::string_view path) {
    if (Node* node = Find(path)) return *node;
    throw Failure("{} has no child {}", Path(), path);
}

std::string Node::Path() const {
    // Leaves out the root: a node Btn under the top-level node Canvas gives "Canvas/Btn".
    return _parent && _parent->_parent ? _parent->Path() + "/" + name : name;
}

void Node::FailForLackOf(std::string_view componentName) const {
    throw Failure("{} has no {}", Path(), componentName);
}

void Node::SetActive(bool active) {
    if (active == _active) return;
    _active = active;
    if (_parent) _parent->_box.Invalidate();
    RefreshActivity();
}

void Node::RefreshActivity() {
    // All flags are settled before any hook runs, because a hook may change the tree. Nested calls share the one
    // list, each working on its own end of it.
    std::vector<Component*>& affected = Scene::Get()._affected;
    const size_t first = affected.size();
    PropagateActivity(affected);
    // Indexed, because a hook that changes activity appends to this vector and may reallocate it.
    // The nested call trims its own entries before returning, so this loop's range is unchanged.
    for (size_t i = first; i < affected.size(); ++i) affected[i]->SyncLiveness();
    affected.resize(first);
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = _active && !_dying && (!_parent || _parent->_activeInHierarchy);
    // Children depend on this node only through this flag, so an unchanged flag means that nothing
    // below changes either.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PropagateActivity(affected);
}

void Node::KeepAcrossScenes() {
    // Scene loading looks only at the flag of top-level nodes, so it is carried all the way up.
    for (Node* node = this; node; node = node->_parent) node->_keptAcrossScenes = true;
}

void Node::Destroy() {
    if (_dying) return;
    // Marked before any hook runs: from here on the subtree refuses new children, components and
    // parents, cannot become active again, and a nested Destroy on any part of it returns at once.
    Visit([](Node& node) { node._dying = true; });
    RefreshActivity();
    for (Component* component : GetComponentsInChildren<Component>())
        if (std::exchange(component->_awake, false)) Log::Contain("destroying", [&] { component->OnDestroy(); });

    // Refs are emptied after the hooks, which can therefore still reach the subtree through them.
    Visit([](Node& node) {
        node.EmptyRefs();
        for (const auto& component : node._components) component->EmptyRefs();
    });
    Scene::Get()._destroyed.push_back(Detach());
}

void Node::DestroyChildren() {
    // Copied first, because each Destroy erases its node from _children. If a hook destroys a
    // sibling, its pointer here is still valid and the second Destroy does nothing.
    std::vector<Node*> doomed;
    for (const auto& child : _children) doomed.push_back(child.get());
    for (Node* child : doomed) child->Destroy();
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Wake();
    return added;
}

// Adds the component without waking it; AddComponent wakes it afterwards, when Awake can already
// use the node.
Component& Node::Attach(std::unique_ptr<Component> component) {
    if (_dying) throw Failure("cannot add a component to {}, which is destroyed", name);
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
        if (_drawable) throw Failure("{} has two components that draw", Path());
        _drawable = drawable;
        _box.Invalidate();
    }
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

Affine Node::WorldTransform() const {
    return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const {
    // A node's own rotation and scale do not move its origin, so only the ancestors' transforms
    // are applied.
    Vec2 point = _box.Origin() + position;
    for (const Node* node = _parent; node; node = node->_parent) point = node->LocalTransform() * point;
    return point;
}

void Node::SetWorldPosition(Vec2 point) {
    const Affine parent = _parent ? _parent->WorldTransform() : Affine{};
    // With a parent at (10, 0) scaled by 2 and a layout origin of (3, 0), the point (20, 0)
    // becomes (5, 0) in the parent and the position (2, 0). Under a flat parent the position is
    // left alone.
    if (!parent.IsFlat()) position = parent.Inverse() * point - _box.Origin();
}

}  // namespace kelvarin
