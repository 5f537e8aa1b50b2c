#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace kelvarin {

/// The files that ship with the game, by their path below the asset folder ("Datas/Csv/Race.csv").
class Assets : public Service<Assets> {
public:
    /// An earlier folder hides a later one's file of the same path, which is how tests bring their own content.
    explicit Assets(std::vector<std::filesystem::path> folders);

    /// Nothing for a missing file, and for a path that leads out of the asset folders.
    std::optional<std::string> TryRead(std::string_view path) const;
    /// Throws for a missing file.
    std::string Read(std::string_view path) const;

private:
    std::vector<std::filesystem::path> _folders;
};

}  // namespace kelvarin
