/*
 * Remembers the canvas that was enabled last and finds the node under a point of the screen.
 * NodeAt brings the layout up to date before HitTest walks down from the canvas's node, because
 * the test depends on current boxes.
 */
#include "engine/ui/Canvas.h"

#include "engine/Screen.h"
#include "engine/draw/Drawable.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Layout.h"

namespace kelvarin {

namespace {

Ref<Canvas> mainCanvas;

bool TakesTouch(const Node& node) {
    const Drawable* drawable = node.GetDrawable();
    return (drawable && drawable->IsLive() && drawable->BlocksTouch()) || node.GetComponent<PointerHandler>();
}

/// `point` is in the space of the node's parent.
Node* HitTest(Node& node, Vec2 point) {
    if (!node.IsActive()) return nullptr;
    const Affine transform = node.LocalTransform();
    // A flat transform has no inverse to carry the point into the node's space, so the node and
    // all below it are passed over.
    if (transform.IsFlat()) return nullptr;
    point = transform.Inverse() * point;
    const bool inside = node.Box().Bounds().Contains(point);
    if (node.Box().clipsChildren && !inside) return nullptr;

    // The last child is asked first, and the node itself only after all its children. A child may
    // be hit outside its parent's box unless the parent clips.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child)
        if (Node* hit = HitTest(**child, point)) return hit;
    return inside && TakesTouch(node) ? &node : nullptr;
}

}  // namespace

Canvas* Canvas::Main() {
    return mainCanvas && mainCanvas->IsLive() ? mainCanvas.Get() : nullptr;
}

void Canvas::UpdateLayout() {
    if (Canvas* canvas = Main()) Layout::Update(canvas->GetNode(), Screen::Get().Size());
}

Node* Canvas::NodeAt(Vec2 point) {
    UpdateLayout();
    return Main() && Screen::Get().Bounds().Contains(point) ? HitTest(Main()->GetNode(), point) : nullptr;
}

void Canvas::OnEnable() {
    mainCanvas = this;
}

}  // namespace kelvarin
