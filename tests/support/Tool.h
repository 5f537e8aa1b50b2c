#pragma once

#include <cstdlib>
#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace kelvarin {

/// Runs the `main` of one of the tools beside the game: what it throws becomes one line, named after the tool, and a
/// failure.
template <class Main>
int RunTool(std::string_view name, Main main, int argc, char** argv) {
    try {
        return main(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", name, failure.what());
        return EXIT_FAILURE;
    }
}

/// Prints what the game logs as it goes, but for its chatter, and counts the errors among it, so that a tool can fail
/// on any. `errors` has to outlast the game.
inline void PrintWarnings(int& errors) {
    Log::Redirect([&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Info) return;
        errors += level == Log::Level::Error;
        fmt::print(stderr, "{}: {}\n", level == Log::Level::Error ? "error" : "warning", line);
    });
}

}  // namespace kelvarin
