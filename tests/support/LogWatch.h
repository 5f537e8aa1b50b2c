#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace kelvarin {

/// Collects the log while it exists. An error that the test has not taken fails the test.
class LogWatch {
public:
    /// All that is no error.
    std::vector<std::string> lines;

    LogWatch()
        : _previous(Log::Redirect([this](Log::Level level, std::string_view line) {
              (level == Log::Level::Error ? _errors : lines).emplace_back(line);
          })) {}
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch() {
        Log::Redirect(std::move(_previous));
        for (const std::string& error : _errors) ADD_FAILURE() << "logged: " << error;
    }

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
    Log::Sink _previous;
};

}  // namespace kelvarin
