/*
 * Hands a link to openUrl only if it is an http or https address, and logs why a link was not
 * opened.
 */
#include "platform/Links.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace kelvarin {

bool IsWebAddress(std::string_view address) {
    const auto hasScheme = [address](std::string_view scheme) {
        // A bare scheme, or one followed by a third slash, is refused.
        return address.size() > scheme.size() && address[scheme.size()] != '/' &&
               EqualsIgnoringCase(address.substr(0, scheme.size()), scheme);
    };
    // The unsigned char matters: as negative chars, UTF-8 bytes would count as control characters.
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

void Links::Open(std::string_view link) const {
    if (link.empty()) return Log::Info("the link is not set in this build");
    if (!IsWebAddress(link)) return Log::Warning("the link was not opened: it is no http or https address");
    if (!openUrl(std::string(link))) Log::Warning("the system could not open the link");
}

}  // namespace kelvarin
