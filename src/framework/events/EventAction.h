#pragma once

#include <functional>

#include "engine/core/Failure.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/events/Payload.h"

namespace kelvarin {

/// A listener: a method on a component, written `{this, &BuildWindow::Build}`. It is passed over once the component is
/// destroyed. The method takes whatever it needs:
///
///     void Refresh();                                        // nothing
///     void Build(int buildItemId);                           // the payload, which has to be of that type
///     void Loaded(std::string_view eventName, Payload udata);  // both, to look for itself
class EventAction {
public:
    template <class Owner, class Base, class... Args>
    EventAction(Owner* owner, void (Base::*method)(Args...))
        : _call(Bound<Base, Args...>{owner, method}), _equals(Equals<Bound<Base, Args...>>) {}

    void operator()(std::string_view eventName, Payload udata) const { _call(eventName, udata); }

    /// The same method on the same object.
    bool operator==(const EventAction& other) const { return _equals(_call, other._call); }

private:
    using Call = std::function<void(std::string_view, Payload)>;

    /// A listening method bound to its owner through a `Ref`, so that it is passed over once the owner is gone.
    template <class Owner, class... Args>
    struct Bound {
        Ref<Owner> owner;
        void (Owner::*method)(Args...);

        void operator()(std::string_view eventName, Payload udata) const {
            if (!owner) return;
            if constexpr (sizeof...(Args) == 2) {
                std::invoke(method, *owner, eventName, udata);
            } else {
                std::invoke(method, *owner, Require<std::remove_cvref_t<Args>>(eventName, udata)...);
            }
        }
        bool operator==(const Bound&) const = default;
    };

    template <class T>
    static const T& Require(std::string_view eventName, const Payload& udata) {
        if (const T* value = udata.As<T>()) return *value;
        throw Failure("the event {} came without its {}", eventName, TypeName<T>());
    }

    template <class Target>
    static bool Equals(const Call& own, const Call& other) {
        const Target* target = other.target<Target>();
        return target && *target == *own.target<Target>();
    }

    Call _call;
    bool (*_equals)(const Call&, const Call&);
};

}  // namespace kelvarin
