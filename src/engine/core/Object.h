#pragma once

#include <cstdint>
#include <vector>

namespace kelvarin {

/// Base of nodes and components: something that can be destroyed while others still refer to it through a `Ref`.
///
/// Each object holds a slot in one table of generation numbers. Destroying it moves its slot's generation on, which
/// empties every `Ref` at once without the object having to know them.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// A destroyed object's memory stays readable until the end of the frame.
    bool IsDestroyed() const { return !_identity.IsCurrent(); }

protected:
    void EmptyRefs();

private:
    template <class T>
    friend class Ref;

    /// The slot that an object holds and the generation of it, so that a `Ref` can tell when its object is gone.
    struct Identity {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsCurrent() const { return _generations[slot] == generation; }
    };

    static inline std::vector<std::uint32_t> _generations;
    static inline std::vector<std::uint32_t> _freeSlots;

    Identity _identity;
};

/// A weak reference: reads as empty once its target is destroyed. Copying and testing one allocates nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target) {
        if (target) _identity = static_cast<const Object*>(target)->_identity;
    }

    T* Get() const { return _target && _identity.IsCurrent() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Object::Identity _identity;
};

}  // namespace kelvarin
