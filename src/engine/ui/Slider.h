#pragma once

#include "engine/input/PointerHandler.h"

namespace kelvarin {

class Image;

/// Chooses a number by a touch along its child "Track". "Track/Fill" shows how far, and "Track/Knob" rides on it.
class Slider : public PointerHandler {
public:
    float Value() const { return _value; }
    /// Held within the range, and rounded if the template asks for whole numbers.
    void SetValue(float value);
    void SetRange(float min, float max);

    void Configure(Attributes& attributes) override;
    void Awake() override;
    void LateUpdate() override;
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Node* _track = nullptr;
    Node* _knob = nullptr;
    Image* _fill = nullptr;
};

}  // namespace kelvarin
