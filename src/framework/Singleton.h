#pragma once

namespace kelvarin {

/// Gives a plain manager one instance for the whole process, made on first use.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Safe on any thread. If the constructor throws, the next call tries again.
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace kelvarin
