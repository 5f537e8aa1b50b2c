#include "engine/scene/Routine.h"

#include <memory_resource>

#include "engine/core/Log.h"

namespace kelvarin {

namespace {

std::pmr::unsynchronized_pool_resource framePool;

}  // namespace

void Routine::promise_type::unhandled_exception() {
    Log::Contain("a routine", [] { throw; });
}

void* Routine::promise_type::operator new(size_t size) {
    return framePool.allocate(size);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    framePool.deallocate(frame, size);
}

}  // namespace kelvarin
