/*
 * Keeps a flag and the child that shows it in step: Configure only stores the flag, and Awake
 * applies it through SetOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Attributes.h"

namespace kelvarin {

void Toggle::SetOn(bool on) {
    _isOn = on;
    At("Box/Check").SetActive(on);
}

void Toggle::Configure(Attributes& attributes) {
    Pressable::Configure(attributes);
    attributes.Read("isOn", _isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    SetOn(!_isOn);
    // Comes after SetOn, so that a listener finds the new state in place.
    onValueChanged.Emit(_isOn);
}

}  // namespace kelvarin
