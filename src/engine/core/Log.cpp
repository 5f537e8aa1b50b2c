/*
 * Hands each line to the sink in use, or to SDL's log while none is set.
 */
#include "engine/core/Log.h"

#include <utility>

#include <SDL.h>

namespace kelvarin::Log {

namespace {

Sink currentSink;

}  // namespace

void Write(Level level, std::string_view line) {
    if (currentSink) return currentSink(level, line);
    constexpr SDL_LogPriority priorities[] = {SDL_LOG_PRIORITY_INFO, SDL_LOG_PRIORITY_WARN, SDL_LOG_PRIORITY_ERROR};
    // A view need not end in a null character, so its length goes along as the precision.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priorities[static_cast<int>(level)], "%.*s",
                   static_cast<int>(line.size()), line.data());
}

Sink Redirect(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace kelvarin::Log
