#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerHandler.h"

namespace kelvarin {

/// A control that looks pressed while a finger is on it, unless its template says `feedback="false"`.
class Pressable : public PointerHandler {
public:
    void Configure(Attributes& attributes) override;
    void OnPointerDown(const PointerEvent&) override { GetNode().Box().looksPressed = _feedback; }
    void OnPointerExit(const PointerEvent&) override { GetNode().Box().looksPressed = false; }

private:
    bool _feedback = true;
};

/// Makes its node something to tap.
class Button : public Pressable {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent&) override { onClick.Emit(); }
};

}  // namespace kelvarin
