#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/Pooled.h"
#include "engine/core/Time.h"

namespace kelvarin {

/// A timed routine: a coroutine that waits with `co_await Seconds{0.1f}` or `co_await NextFrame{}`. It does nothing
/// until it is handed to `Component::StartRoutine`. Take its parameters by value, since it outlives the call.
class [[nodiscard]] Routine {
public:
    /// What the coroutine keeps between its waits: since when it has waited and when it is due to wake.
    struct promise_type : Pooled {
        std::uint64_t waitingSince = 0;
        double wakeTime = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Waits until that much game time has passed, and at least until the next frame.
struct Seconds {
    float duration = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const {
        routine.promise().waitingSince = Time::Frame();
        routine.promise().wakeTime = Time::Now() + duration;
    }
    void await_resume() const {}
};

/// A wait of no time: the routine goes on in the next frame.
struct NextFrame : Seconds {};

}  // namespace kelvarin
