#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/System.h"

namespace kelvarin {

/// An absolute http or https address, free of blanks and control characters.
bool IsWebAddress(std::string_view address);

/// Opens web pages in the player's browser.
class Links {
public:
    std::function<bool(const std::string&)> openUrl = System::OpenUrl;

    /// A link that is unset or no web address opens nothing. The log says so without the link, which may hold a key.
    void Open(std::string_view link) const;
};

}  // namespace kelvarin
