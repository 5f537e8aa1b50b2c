/*
 * Plays queued events into a single touch, the pointer router and the focused field. Process first
 * ages the touch left by the frame before, then plays events until one begins or ends a touch; the
 * rest wait for later frames.
 */
#include "engine/input/Input.h"

#include "engine/ui/InputField.h"

namespace kelvarin {

void Input::Process() {
    // An ended touch has had its frame and goes before new events are played, which makes room for
    // the next finger.
    if (_touch && _touch->phase == TouchPhase::Ended) _touch.reset();
    if (_touch) _touch->phase = TouchPhase::Stationary;

    const auto frameIsTaken = [this] {
        return _touch && (_touch->phase == TouchPhase::Began || _touch->phase == TouchPhase::Ended);
    };
    // Down, up and down fed together take three frames: Began, Ended, Began.
    while (!_queue.empty() && !frameIsTaken()) {
        const Queued next = std::move(_queue.front());
        _queue.pop_front();
        // Only a finger that Play will accept sets the frame; a second one leaves it alone.
        if (const auto* finger = std::get_if<Finger>(&next.event);
            finger && finger->action == Finger::Action::Down && !_touch)
            _touchFedIn = next.fedIn;
        std::visit([this](const auto& what) { Play(what); }, next.event);
    }
}

std::optional<std::uint64_t> Input::TouchFedIn() const {
    if (!_touch) return std::nullopt;
    return _touchFedIn;
}

void Input::Play(const Finger& finger) {
    if (finger.action == Finger::Action::Down) {
        if (_touch) return;
        _touch = {TouchPhase::Began, finger.position};
        _fingerId = finger.id;
        // Dropped before the router is told, so that a handler which sets the focus in answer
        // keeps it.
        SetFocus(nullptr);
        return _router.Down(finger.position);
    }

    if (!_touch || finger.id != _fingerId) return;
    // A finger lifted at a new place moves there first, so the click is judged where it lifted.
    if (finger.position != _touch->position) {
        _touch = {TouchPhase::Moved, finger.position};
        _router.Move(finger.position);
    }
    if (finger.action == Finger::Action::Up) Lift(true);
}

void Input::Play(const Interruption&) {
    if (_touch) Lift(false);
}

void Input::Lift(bool mayClick) {
    _touch->phase = TouchPhase::Ended;
    _router.Up(mayClick);
}

void Input::Play(const Wheel& wheel) {
    PointerRouter::Wheel(wheel.position, wheel.notches);
}

void Input::Play(const Typing& typing) {
    if (_focus) _focus->Insert(typing.text);
}

void Input::Play(const Composition& composition) {
    if (_focus) _focus->Compose(composition.text);
}

void Input::Play(const Key& key) {
    // While an input method is at work, these keys are its own.
    if (!_focus || _focus->IsComposing()) return;
    key == Key::Backspace ? _focus->Backspace() : SetFocus(nullptr);
}

InputField* Input::Focus() const {
    return _focus.Get();
}

void Input::SetFocus(InputField* field) {
    if (_focus && _focus != field) _focus->Compose({});
    _focus = field;
}

}  // namespace kelvarin
