#pragma once

#include <functional>
#include <list>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace kelvarin {

/// A list of handlers, such as a button's. They run in the order added, and one that fails does not stop the others.
template <class... Args>
class Signal {
public:
    void Add(std::function<void(Args...)> handler) { _handlers.push_back(std::move(handler)); }

    /// Calls a method for as long as its object exists.
    template <class Owner, class Base>
    void Add(Owner* owner, void (Base::*method)(Args...)) {
        Add([target = Ref<Owner>(owner), method](Args... args) {
            if (target) std::invoke(method, *target, args...);
        });
    }

    /// A handler that is added meanwhile waits for the next time.
    void Emit(Args... args) const {
        auto handler = _handlers.begin();
        for (size_t left = _handlers.size(); left > 0; --left, ++handler)
            Log::Contain("a handler", [&] { (*handler)(args...); });
    }

private:
    std::list<std::function<void(Args...)>> _handlers;
};

}  // namespace kelvarin
