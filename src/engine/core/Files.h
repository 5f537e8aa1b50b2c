#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvarin::Files {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces a file so that it holds either all of the old or all of the new content, whenever the process or the
/// machine dies. Makes the folder if need be. On failure it logs why, returns false and leaves the old file whole.
[[nodiscard]] bool WriteAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace kelvarin::Files
