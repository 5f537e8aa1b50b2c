#pragma once

#include <cstddef>

namespace kelvarin {

/// Base of small objects that come and go in every frame: their memory is kept and used again.
struct Pooled {
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);
};

}  // namespace kelvarin
