/*
 * Inside Log::Contain, rethrows the exception that a routine let escape.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"

namespace kelvarin {

void Routine::promise_type::unhandled_exception() {
    Log::Contain("a routine", [] { throw; });
}

}  // namespace kelvarin
