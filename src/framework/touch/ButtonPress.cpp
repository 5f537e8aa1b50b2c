/*
 * Pointer events record state here, and Update turns it into signals: it sums the time held frame
 * by frame and reports the clicks counted since the last frame. Once a hold passes the threshold,
 * isPress outlives the lift, so that the click ending the hold is swallowed.
 */
#include "framework/touch/ButtonPress.h"

#include "engine/assets/Attributes.h"

namespace kelvarin {

void ButtonPress::Configure(Attributes& attributes) {
    Pressable::Configure(attributes);
    attributes.Read("pressDurationTime", pressDurationTime);
    attributes.Read("responseOnceByPress", responseOnceByPress);
}

void ButtonPress::Update() {
    if (isDown) {
        if (responseOnceByPress && isPress) return;
        downTime += Time::Delta();
        if (downTime > pressDurationTime) {
            isPress = true;
            onPress.Emit();
        }
    }
    // Several clicks within one frame raise a single onClick, and the count is cleared before the
    // handlers run.
    if (std::exchange(clickTimes, 0) > 0) onClick.Emit();
}

/// What was begun before the button was hidden must not go off when it is shown again.
void ButtonPress::OnDisable() {
    isDown = false;
    clickTimes = 0;
}

void ButtonPress::OnPointerClick(const PointerEvent&) {
    if (!std::exchange(isPress, false)) ++clickTimes;
}

void ButtonPress::OnPointerDown(const PointerEvent& event) {
    Pressable::OnPointerDown(event);
    isDown = true;
    downTime = 0;
}

void ButtonPress::OnPointerExit(const PointerEvent& event) {
    Pressable::OnPointerExit(event);
    isDown = false;
    isPress = false;
}

}  // namespace kelvarin
