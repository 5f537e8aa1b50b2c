#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runner/Script.h"

namespace kelvarin {

/// Looks at the game. Returns nothing when the condition holds, and otherwise what it found instead.
using Condition = std::function<std::optional<std::string>()>;

Condition ReadCondition(LineReader& line);

}  // namespace kelvarin
