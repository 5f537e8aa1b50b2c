#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <variant>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/input/PointerRouter.h"

namespace kelvarin {

class InputField;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger in this frame; its position is in design pixels of the screen.
struct Touch {
    TouchPhase phase;
    Vec2 position;
};

/// What the player does. The main loop and the tests feed it the same events, and each frame begins by playing them.
///
/// Only the first finger down counts. The mouse is a finger like any other.
class Input : public Service<Input> {
public:
    /// A touch or a mouse button going down, moving or coming up.
    struct Finger {
        enum class Action { Down, Move, Up };

        Action action;
        Vec2 position;
        std::int64_t id = 0;
    };
    /// The window lost the touch: whatever finger is down ends without a click.
    struct Interruption {};
    /// A turn of the mouse wheel over a point, in notches.
    struct Wheel {
        Vec2 position;
        float notches;
    };
    /// Typed, pasted, or chosen in an input method.
    struct Typing {
        std::string text;
    };
    /// What an input method shows while the player is still choosing.
    struct Composition {
        std::string text;
    };
    enum class Key { Backspace, Enter };

    using Event = std::variant<Finger, Interruption, Wheel, Typing, Composition, Key>;

    void Feed(Event event) { _queue.push_back({std::move(event), Time::Frame()}); }
    /// Plays events up to the first that puts a finger down or lifts it, so that each of those has a frame of its own.
    void Process();

    /// The finger on the screen, if any. One that lifts is still there in that frame.
    const std::optional<Touch>& PrimaryTouch() const { return _touch; }
    /// The frame in which the finger on the screen was fed in, if any. Fingers fed together play out one a frame, so a
    /// later one of them may come down after the screen changed under what the player aimed at.
    std::optional<std::uint64_t> TouchFedIn() const;

    /// The field that the keyboard writes to.
    InputField* Focus() const;
    void SetFocus(InputField* field);

private:
    void Play(const Finger& finger);
    void Play(const Interruption&);
    void Play(const Wheel& wheel);
    void Play(const Typing& typing);
    void Play(const Composition& composition);
    void Play(const Key& key);
    void Lift(bool mayClick);

    /// An event and the frame in which it was fed in.
    struct Queued {
        Event event;
        std::uint64_t fedIn;
    };

    std::deque<Queued> _queue;
    std::optional<Touch> _touch;
    std::uint64_t _touchFedIn = 0;
    std::int64_t _fingerId = 0;
    PointerRouter _router;
    Ref<InputField> _focus;
};

}  // namespace kelvarin
