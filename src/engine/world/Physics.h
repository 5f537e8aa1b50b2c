#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace kelvarin {

/// An axis-aligned box around its node: a wall, a trigger, or with a `Rigidbody` the shape of something that walks.
class BoxCollider : public Component {
public:
    Vec2 offset{0, 0};
    Vec2 size{1, 1};
    /// A trigger stops nobody; it reports who comes in.
    bool isTrigger = false;
    /// Only for `Physics::OverlapCircle` to choose by.
    std::string physicsLayer;

    /// In the world, scaled with the node.
    Rect Bounds() const { return GetNode().WorldTransform().Bounds(Rect::Around(offset, size)); }

    void Configure(Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Moves its node at a velocity, sliding along the walls that its collider meets.
class Rigidbody : public Component {
public:
    /// World units per second.
    Vec2 velocity{0, 0};

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    std::vector<Ref<BoxCollider>> _triggersInside;
};

/// Knows the live colliders and bodies, and moves the bodies. There are a few dozen walls and one body, so every body
/// is simply tested against everything.
class Physics : public Service<Physics> {
public:
    /// A longer frame is cut into equal steps of at most this many seconds.
    static constexpr float longestStep = 0.02f;

    void Step(float seconds);

    /// The live colliders of a layer that reach into a circle.
    std::vector<BoxCollider*> OverlapCircle(Vec2 center, float radius, std::string_view layer) const;

private:
    friend class BoxCollider;
    friend class Rigidbody;

    void Move(Rigidbody& body, Vec2 distance) const;
    float FreeDistance(const BoxCollider& shape, int axis, float distance) const;
    void ReportTriggers(Rigidbody& body) const;

    std::vector<BoxCollider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<Ref<Rigidbody>> _stepping;
};

}  // namespace kelvarin
