#pragma once

#include "engine/input/PointerHandler.h"

namespace kelvarin {

/// Moves "Viewport/Content" inside "Viewport" by dragging, with inertia, and by the wheel. Two children are optional:
/// "Bar" shows which part is in sight, and "Empty" shows while the content has no active child.
class ScrollView : public PointerHandler {
public:
    /// How far the content has moved up, or to the left, in design pixels.
    float Offset() const { return _offset; }
    void ScrollTo(float offset);
    /// Moves as little as it takes to bring a node of the content into sight.
    void ScrollIntoView(const Node& node);

    void Configure(Attributes& attributes) override;
    void Awake() override;
    void OnDisable() override { _velocity = 0; }
    void LateUpdate() override;

    bool TakesPress() const override { return false; }
    bool TakesDrag() const override { return true; }
    bool CatchTouch() override;
    void OnBeginDrag(const PointerEvent&) override { _dragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnWheel(float notches) override;

private:
    /// How far the content can move.
    float Range() const;
    /// The change of offset that moves the content by this much on the screen.
    float OffsetFor(Vec2 movement) const { return _axis == 0 ? -movement.x : movement.y; }
    void MoveTo(float offset);
    void Coast();
    void ShowBar();

    int _axis = 1;
    float _offset = 0;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _dragging = false;
    Node* _viewport = nullptr;
    Node* _content = nullptr;
    Node* _bar = nullptr;
    Node* _empty = nullptr;
};

}  // namespace kelvarin
