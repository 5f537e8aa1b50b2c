#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Node.h"

namespace kelvarin {

/// A window or dialog by its template, where it stands on the canvas, and the way to open it at its fullest. The table
/// is constant, so that benchmarks may be registered from it before `main`.
struct Window {
    std::string_view name, path;
    void (*open)();
};

/// Every window and dialog of the game, each with the way to open it at its fullest over a late game in the main scene.
std::span<const Window> EveryWindow();

/// Opens the list that the window table names with an empty path, and gives its node.
Node& OpenList();

}  // namespace kelvarin
