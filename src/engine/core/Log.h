#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The engine log. An error is a fault of ours and fails any test that sees it; trouble that comes from outside
/// (the network, the disk, a bad reply) is a warning.
namespace kelvarin::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

/// Sends all lines to `sink`, or with an empty one to the system's log. Returns the sink that was in use.
Sink Redirect(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a call into game code. An exception is logged and ends only that call.
template <class Call>
void Contain(std::string_view what, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Error("{} failed: {}", what, failure.what());
    }
}

}  // namespace kelvarin::Log
