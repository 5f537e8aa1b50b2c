/*
 * Forwards pointer events unchanged to signals, so that other code can follow taps and drags on a
 * node without a handler class of its own.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerHandler.h"

namespace kelvarin {

/// Hands the raw pointer events of its node to whoever asks for them.
class EventTrigger : public PointerHandler {
public:
    using Handlers = Signal<const PointerEvent&>;

    Handlers onPointerDown;
    Handlers onPointerClick;
    Handlers onBeginDrag;
    Handlers onDrag;
    Handlers onEndDrag;

    // Holds even while nothing listens to the drag signals, so adding this component is enough to
    // claim drags.
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Emit(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Emit(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Emit(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Emit(event); }
};

}  // namespace kelvarin
