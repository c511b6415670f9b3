// Wraps the C allocation functions of the test binary with counting ones (plain
// builds only: the sanitizers replace the allocator themselves).
#include "support/AllocationCounter.h"

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
 // Sanitizer builds set the switch to zero, so the wrappers below are left out and the sanitizer's
 // own allocator stays in place.
 #define VOXLET_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
 #if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  #define VOXLET_COUNT_ALLOCATIONS 0
 #endif
#endif
#ifndef VOXLET_COUNT_ALLOCATIONS
 #define VOXLET_COUNT_ALLOCATIONS 1
#endif

namespace
{
// Both are per thread: allocations made on other threads are never counted, and each thread's
// count is reset only by a counter opened on that thread.
thread_local bool counting = false;
thread_local size_t allocations = 0;
} // namespace

#if VOXLET_COUNT_ALLOCATIONS
extern "C"
{
// glibc's underlying allocators; the wrappers forward to these rather than calling malloc and the
// others, which would call themselves.
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);

void* malloc (size_t size)
{
    if (counting)
        ++allocations;
    return __libc_malloc (size);
}

void* calloc (size_t n, size_t size)
{
    if (counting)
        ++allocations;
    return __libc_calloc (n, size);
}

void* realloc (void* p, size_t size)
{
    if (counting)
        ++allocations;
    return __libc_realloc (p, size);
}

int posix_memalign (void** out, size_t alignment, size_t size)
{
    if (counting)
        ++allocations;
    *out = __libc_memalign (alignment, size);
    // A zero-size request that yields null still reports success.
    return *out != nullptr || size == 0 ? 0 : 12;
}

void* aligned_alloc (size_t alignment, size_t size)
{
    if (counting)
        ++allocations;
    return __libc_memalign (alignment, size);
}
}
#endif

ScopedAllocationCounter::ScopedAllocationCounter()
{
    // Opening resets the shared count, so nested counters on one thread share one count, and the
    // inner one's end stops counting for the outer one too.
    allocations = 0;
    counting = true;
}

ScopedAllocationCounter::~ScopedAllocationCounter()
{
    counting = false;
}

size_t ScopedAllocationCounter::count() const
{
    // Still readable after the scope closes; it then keeps the final count.
    return allocations;
}

bool ScopedAllocationCounter::isAvailable()
{
    return VOXLET_COUNT_ALLOCATIONS != 0;
}
