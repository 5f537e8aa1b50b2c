#pragma once

#include <concepts>
#include <string_view>
#include <typeinfo>

namespace kelvarin {

/// What comes with an event: a view of one value of any type, or of nothing. It is good until `Emit` returns.
class Payload {
public:
    Payload() = default;

    /// Every kind of string reads back as a `std::string_view`.
    template <class T>
    Payload(const T& value) {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            _text = value;
            _type = &typeid(std::string_view);
        } else {
            _value = &value;
            _type = &typeid(T);
        }
    }

    /// Null unless the value is of exactly this type.
    template <class T>
    const T* As() const {
        if (*_type != typeid(T)) return nullptr;
        return static_cast<const T*>(_value ? _value : &_text);
    }

private:
    const std::type_info* _type = &typeid(void);
    const void* _value = nullptr;
    std::string_view _text;
};

}  // namespace kelvarin
