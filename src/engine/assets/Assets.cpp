/*
 * Looks a path up in the asset folders, in the order they were given, and returns the first file
 * that can be read.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Failure.h"
#include "engine/core/Files.h"

namespace kelvarin {

Assets::Assets(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {
    for (const auto& folder : _folders)
        if (!std::filesystem::is_directory(folder)) throw Failure("the asset folder {} is missing", folder.string());
}

std::optional<std::string> Assets::TryRead(std::string_view path) const {
    // Only the text is looked at, so a harmless name such as "a..b" is refused too.
    if (path.starts_with('/') || path.find("..") != std::string_view::npos) return std::nullopt;
    for (const auto& folder : _folders)
        if (auto content = Files::Read(folder / path)) return content;
    return std::nullopt;
}

std::string Assets::Read(std::string_view path) const {
    if (auto content = TryRead(path)) return std::move(*content);
    throw Failure("the asset {} is missing", path);
}

}  // namespace kelvarin
