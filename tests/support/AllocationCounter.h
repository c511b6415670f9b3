#pragma once

#include <cstddef>

/** Counts the heap allocations (malloc family, and so operator new and JUCE's heap
    blocks) made by the current thread while a scope is open. Sanitizer builds bring
    their own allocator, so counting is only available in plain builds. */
class ScopedAllocationCounter
{
public:
    ScopedAllocationCounter();
    ~ScopedAllocationCounter();

    size_t count() const;

    static bool isAvailable();

    ScopedAllocationCounter (const ScopedAllocationCounter&) = delete;
    ScopedAllocationCounter& operator= (const ScopedAllocationCounter&) = delete;
};
