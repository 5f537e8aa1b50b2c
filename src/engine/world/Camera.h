#pragma once

#include "engine/scene/Node.h"

namespace kelvarin {

/// The orthographic view of the world, centred on its node. Without a live camera the world is not drawn at all.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// What shows where nothing is drawn.
    Color background = Color::black;

    /// The camera that became live last, if it still is.
    static Camera* Main();

    /// Half the width and half the height of the view, in world units.
    Vec2 HalfExtent() const;
    /// From world units to design pixels.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View() * point; }

    void Configure(Attributes& attributes) override;
    void OnEnable() override;
};

}  // namespace kelvarin
