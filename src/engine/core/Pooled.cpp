/*
 * Takes these objects' memory from one pool that has no lock, so two threads must not use it at
 * once.
 */
#include "engine/core/Pooled.h"

#include <memory_resource>

namespace kelvarin {

namespace {

std::pmr::unsynchronized_pool_resource blocks;

}  // namespace

void* Pooled::operator new(size_t size) {
    return blocks.allocate(size);
}

void Pooled::operator delete(void* memory, size_t size) {
    blocks.deallocate(memory, size);
}

}  // namespace kelvarin
