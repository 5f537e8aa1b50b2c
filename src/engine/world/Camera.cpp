/*
 * Maps the world to the screen so that the node lands in the middle and orthographicSize fills
 * half the height.
 */
#include "engine/world/Camera.h"

#include "engine/Screen.h"
#include "engine/assets/Attributes.h"

namespace kelvarin {

namespace {

Ref<Camera> mainCamera;

}  // namespace

Camera* Camera::Main() {
    // When the last enabled camera is no longer live the answer is null, even if an earlier one
    // still is.
    return mainCamera && mainCamera->IsLive() ? mainCamera.Get() : nullptr;
}

Vec2 Camera::HalfExtent() const {
    const Vec2 screen = Screen::Get().Size();
    return {orthographicSize * screen.x / screen.y, orthographicSize};
}

Affine Camera::View() const {
    const Vec2 center = Screen::Get().Size() * 0.5f;
    // On a screen 1080 high with size 5, one world unit covers 540 / 5 = 108 pixels.
    const float zoom = center.y / orthographicSize;
    return Affine::From(center - GetNode().WorldPosition() * zoom, 0, Vec2{zoom});
}

void Camera::Configure(Attributes& attributes) {
    attributes.Read("orthographicSize", orthographicSize);
    attributes.Read("background", background);
}

void Camera::OnEnable() {
    mainCamera = this;
}

}  // namespace kelvarin
