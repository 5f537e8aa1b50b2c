/*
 * Moves bodies through a world of axis-aligned boxes and reports the triggers they enter.
 * Colliders and bodies add themselves to the lists of Physics when enabled and leave them when
 * disabled. For each live body, Step first calls Move, which asks FreeDistance how far each axis
 * is open, and then ReportTriggers, which compares the triggers at the new place with those
 * remembered in the body.
 */
#include "engine/world/Physics.h"

#include "engine/assets/Attributes.h"
#include "engine/core/Log.h"

namespace kelvarin {

namespace {

/// Overlap up to this depth is rounding error and counts as touching.
constexpr float skin = 0.001f;

void ReportEnter(const Node& node, BoxCollider& other) {
    // The size is read again on each pass, since a handler may change the list.
    for (size_t i = 0; i < node.Components().size(); ++i)
        if (Component& component = *node.Components()[i]; component.IsLive())
            Log::Contain("a trigger", [&] { component.OnTriggerEnter(other); });
}

}  // namespace

void BoxCollider::Configure(Attributes& attributes) {
    attributes.Read("offset", offset);
    attributes.Read("size", size);
    attributes.Read("isTrigger", isTrigger);
    attributes.Read("physicsLayer", physicsLayer);
}

void BoxCollider::OnEnable() {
    Physics::Get()._colliders.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Physics::Get()._colliders, this);
}

void Rigidbody::OnEnable() {
    Physics::Get()._bodies.push_back(this);
}

void Rigidbody::OnDisable() {
    std::erase(Physics::Get()._bodies, this);
    // Forgotten, so that a body enabled again inside a trigger enters it anew.
    _triggersInside.clear();
}

void Physics::Step(float seconds) {
    // A copy, because entering a trigger may add and destroy bodies.
    _stepping.assign(_bodies.begin(), _bodies.end());
    for (const Ref<Rigidbody>& body : _stepping) {
        if (!body || !body->IsLive()) continue;
        Move(*body, body->velocity * seconds);
        ReportTriggers(*body);
    }
}

/// One axis after the other: what a wall stops on one, the other keeps, and that is the slide.
void Physics::Move(Rigidbody& body, Vec2 distance) const {
    Node& node = body.GetNode();
    const BoxCollider* shape = node.GetComponent<BoxCollider>();
    for (const int axis : {0, 1}) {
        if (distance[axis] == 0) continue;
        // Read again for the second axis, which starts from where the first one ended. A body
        // without a live collider moves the full distance.
        Vec2 target = node.WorldPosition();
        target[axis] += shape && shape->IsLive() ? FreeDistance(*shape, axis, distance[axis]) : distance[axis];
        node.SetWorldPosition(target);
    }
}

float Physics::FreeDistance(const BoxCollider& shape, int axis, float distance) const {
    const Rect box = shape.Bounds();
    const int across = 1 - axis;
    float reach = std::abs(distance);
    for (const BoxCollider* collider : _colliders) {
        if (collider == &shape || collider->isTrigger) continue;
        const Rect wall = collider->Bounds();
        // Boxes that do not overlap across the direction of movement cannot meet. The skin lets a
        // body slide along a wall that it touches.
        if (wall.Intersection(box).Size()[across] <= skin) continue;

        // A wall behind the body is no obstacle, and neither is one that it was put inside of: it can walk out.
        const float gap = distance > 0 ? wall.min[axis] - box.max[axis] : box.min[axis] - wall.max[axis];
        // With 0.05 to go, a gap of 0.03 cuts the reach to 0.03, a gap of -0.001 cuts it to 0, and
        // a gap of -0.5 is ignored. Reach only ever shrinks, so the nearest wall decides whatever
        // the order.
        if (gap >= -2 * skin) reach = std::clamp(gap, 0.0f, reach);
    }
    return std::copysign(reach, distance);
}

void Physics::ReportTriggers(Rigidbody& body) const {
    BoxCollider* shape = body.GetNode().GetComponent<BoxCollider>();
    if (!shape || !shape->IsLive()) return body._triggersInside.clear();

    const Rect box = shape->Bounds();
    const auto holdsBody = [&](const BoxCollider* collider) {
        return collider && collider->IsLive() && collider->isTrigger && collider->Bounds().Overlaps(box);
    };
    auto& inside = body._triggersInside;
    // Drops triggers that the body has left or that are gone, disabled or no longer triggers, so
    // that coming back counts as entering again.
    std::erase_if(inside, [&](const Ref<BoxCollider>& trigger) { return !holdsBody(trigger.Get()); });

    std::vector<BoxCollider*> entered;
    for (BoxCollider* collider : _colliders)
        if (collider != shape && holdsBody(collider) && std::count(inside.begin(), inside.end(), collider) == 0)
            entered.push_back(collider);
    inside.insert(inside.end(), entered.begin(), entered.end());

    for (BoxCollider* trigger : entered) {
        ReportEnter(trigger->GetNode(), *shape);
        ReportEnter(body.GetNode(), *trigger);
    }
}

std::vector<BoxCollider*> Physics::OverlapCircle(Vec2 center, float radius, std::string_view layer) const {
    std::vector<BoxCollider*> found;
    for (BoxCollider* collider : _colliders) {
        const Rect box = collider->Bounds();
        // The clamp gives the point of the box nearest to the centre, or the centre itself when it
        // lies inside. For a box from (0, 0) to (1, 1) and a centre at (4, 5) that is (1, 1), at
        // distance 5; a radius of exactly 5 still reaches it. Triggers are found as well as walls.
        if (collider->physicsLayer == layer && glm::distance(glm::clamp(center, box.min, box.max), center) <= radius)
            found.push_back(collider);
    }
    return found;
}

}  // namespace kelvarin
