#pragma once

#include <functional>
#include <string_view>

namespace kelvarin {

/// Says, above everything else, that a newer version is out, and leads to it if there is a link.
void OpenUpdatePrompt(std::string_view link, std::function<void()> onCancel);

}  // namespace kelvarin
