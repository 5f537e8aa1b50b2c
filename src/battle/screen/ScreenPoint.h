#pragma once

#include "engine/world/Camera.h"

namespace kelvarin {

/// Where a point of the battlefield shows on the canvas, through the main camera; `offset` is in world units.
inline Vec2 ScreenPoint(const Node& anchor, Vec2 offset = {}) {
    const Vec2 point = anchor.WorldPosition() + offset;
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreen(point) : point;
}

}  // namespace kelvarin
