#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace kelvarin {

/// What the command line may choose.
struct Options {
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    /// Without a trailing slash. Empty for the one that the build names.
    std::string server;
    std::optional<Size2> size;
    std::optional<std::uint32_t> seed;

    /// Nothing when the help or the version was asked for and has been printed. A bad option throws.
    static std::optional<Options> Parse(int argc, const char* const* argv);
};

}  // namespace kelvarin
