#pragma once

#include <cstdlib>
#include <exception>
#include <string_view>

#include <fmt/format.h>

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

}  // namespace kelvarin
