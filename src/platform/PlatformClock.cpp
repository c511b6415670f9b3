/*
 * Lets tests freeze both clock readings using three atomics; readers check the flag and fall back
 * to JUCE's real counters when it is clear.
 */
#include "platform/PlatformClock.h"

#include <atomic>
#include <juce_core/juce_core.h>

namespace
{
std::atomic<bool> manualClock { false };
std::atomic<uint32_t> manualMilliseconds { 0 };
std::atomic<int64_t> manualTicks { 0 };
} // namespace

uint32_t PlatformClock::millisecondCounter() noexcept
{
    // The acquire pairs with the release in the setters: a reader that sees the flag set also sees
    // the values stored before it.
    if (manualClock.load (std::memory_order_acquire))
        return manualMilliseconds.load (std::memory_order_relaxed);

    return juce::Time::getMillisecondCounter();
}

int64_t PlatformClock::highResolutionTicks() noexcept
{
    if (manualClock.load (std::memory_order_acquire))
        return manualTicks.load (std::memory_order_relaxed);

    return juce::Time::getHighResolutionTicks();
}

int64_t PlatformClock::highResolutionTicksPerSecond() noexcept
{
    // Never overridden, so manual ticks are read against the real rate.
    return juce::Time::getHighResolutionTicksPerSecond();
}

void PlatformClock::setManual (uint32_t milliseconds, int64_t ticks) noexcept
{
    manualMilliseconds.store (milliseconds, std::memory_order_relaxed);
    manualTicks.store (ticks, std::memory_order_relaxed);
    manualClock.store (true, std::memory_order_release);
}

void PlatformClock::setManualMilliseconds (uint32_t milliseconds) noexcept
{
    // Leaves the manual ticks at their last value, which is zero if setManual was never called.
    manualMilliseconds.store (milliseconds, std::memory_order_relaxed);
    manualClock.store (true, std::memory_order_release);
}

void PlatformClock::releaseManual() noexcept
{
    manualClock.store (false, std::memory_order_release);
}
