/*
 * Turns touches, wheel steps and calls from code into one value that SetValue keeps in range.
 * LateUpdate derives the fill and the knob from it each time, so setters need not touch the
 * children.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Attributes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace kelvarin {

void Slider::SetValue(float value) {
    // `std::clamp` needs ordered bounds; if `_max` is below `_min`, the value becomes `_min`.
    _value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, std::max(_min, _max));
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::Configure(Attributes& attributes) {
    attributes.Read("min", _min);
    attributes.Read("max", _max);
    attributes.Read("wholeNumbers", _wholeNumbers);
    attributes.Read("value", _value);
    SetValue(_value);
}

void Slider::Awake() {
    _track = &At("Track");
    _knob = &At("Track/Knob");
    _fill = &Get<Image>("Track/Fill");
}

void Slider::LateUpdate() {
    Canvas::UpdateLayout();
    // An empty range shows as 0 instead of dividing by zero.
    const float fraction = _max > _min ? (_value - _min) / (_max - _min) : 0;
    _fill->fillAmount = fraction;
    // On a track of 200, a fraction of 0.25 puts the knob at -50.
    _knob->position.x = (fraction - 0.5f) * _track->Box().Size().x;
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = _track->ScreenBounds();
    SetValue(std::lerp(_min, _max, Clamp01((event.position.x - track.min.x) / track.Size().x)));
}

void Slider::OnWheel(float notches) {
    SetValue(_value + notches * (_wholeNumbers ? 1 : (_max - _min) / 100));
}

}  // namespace kelvarin
