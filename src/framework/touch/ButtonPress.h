#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace kelvarin {

/// A button that tells a tap from a long press. The lift that ends a long press is no tap.
class ButtonPress : public Pressable {
public:
    /// The seconds after which a press is a long one.
    float pressDurationTime = 1;
    /// Whether a long press raises `onPress` once, or in every frame while it lasts. A button whose long press opens
    /// something sets it in its template.
    bool responseOnceByPress = false;

    Signal<> onPress;
    Signal<> onClick;

    void Configure(Attributes& attributes) override;
    void Update() override;
    void OnDisable() override;

    void OnPointerClick(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isDown = false; }
    void OnPointerExit(const PointerEvent& event) override;

private:
    bool isDown = false;
    bool isPress = false;
    float downTime = 0;
    int clickTimes = 0;
};

}  // namespace kelvarin
