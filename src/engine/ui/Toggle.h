#pragma once

#include "engine/ui/Button.h"

namespace kelvarin {

/// A switch that a tap turns over. Its child "Box/Check" shows while it is on.
class Toggle : public Pressable {
public:
    /// Only for changes that the player makes.
    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    void Configure(Attributes& attributes) override;
    void Awake() override { SetOn(_isOn); }
    void OnPointerClick(const PointerEvent&) override;

private:
    bool _isOn = false;
};

}  // namespace kelvarin
