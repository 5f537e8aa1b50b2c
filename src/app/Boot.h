#pragma once

#include "engine/world/Camera.h"

namespace kelvarin {

/// The one component of the first scene. It builds what every later scene relies on: the camera, the canvas, and
/// "GameRoot" with the services and the player's state. Then it has the content tables read.
class Boot : public Component {
public:
    int targetFrameRate = 60;

    void Awake() override { Init(); }

private:
    void Init() const;
    static Camera& LoadCamera();
    static void LoadCanvas();
};

}  // namespace kelvarin
