/*
 * Empties the queue before running it, so a reply may safely Post another.
 */
#include "platform/Inbox.h"

#include <utility>

#include "engine/core/Log.h"

namespace kelvarin {

void Inbox::Deliver() {
    for (const auto& reply : std::exchange(_replies, {})) Log::Contain("handling a reply", reply);
}

}  // namespace kelvarin
