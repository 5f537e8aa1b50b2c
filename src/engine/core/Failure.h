#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace kelvarin {

/// What the game throws when it cannot go on with an operation. The message is one line, fit to show to a person.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace kelvarin
