#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of the benchmarks is counted, so that a frame that allocates shows it.

namespace {

std::atomic<long> allocations{0};

}  // namespace

long Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
