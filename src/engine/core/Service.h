#pragma once

#include <cassert>

namespace kelvarin {

/// Base of the engine's and the platform's long-lived parts. They have an owner and end with it, so that each test can
/// have its own; while one exists, `T::Get()` reaches it from anywhere.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        assert(_current && "the service is not running");
        return static_cast<T&>(*_current);
    }
    /// Null while none runs.
    static T* Find() { return static_cast<T*>(_current); }

protected:
    Service() {
        assert(!_current && "the service is already running");
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

}  // namespace kelvarin
