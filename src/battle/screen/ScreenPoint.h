#pragma once

#include "engine/world/Camera.h"

namespace kelvarin {

/// Where a point of the battlefield shows on the canvas, through the main camera.
inline Vec2 ScreenPoint(const Node& anchor) {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreen(anchor.WorldPosition()) : anchor.WorldPosition();
}

}  // namespace kelvarin
