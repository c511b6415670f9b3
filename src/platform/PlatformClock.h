#pragma once

#include <cstdint>

/** The millisecond counter used to time queued MIDI and the high-resolution counter
    used for MIDI clock and latency-shifted messages. Tests can set both by hand;
    every function is lock-free and safe on any thread, the audio thread included. */
struct PlatformClock
{
    /** Milliseconds since an arbitrary start, wrapping at 2^32. */
    static uint32_t millisecondCounter() noexcept;

    /** High-resolution ticks and their rate. */
    static int64_t highResolutionTicks() noexcept;
    static int64_t highResolutionTicksPerSecond() noexcept;

    /** Test seam: from now on both counters report these values until released. */
    static void setManual (uint32_t milliseconds, int64_t ticks) noexcept;
    static void setManualMilliseconds (uint32_t milliseconds) noexcept;
    static void releaseManual() noexcept;
};

/** Scoped manual clock for tests: sets the counters and releases them on exit. */
struct ScopedManualClock
{
    explicit ScopedManualClock (uint32_t milliseconds, int64_t ticks = 0) noexcept
    {
        PlatformClock::setManual (milliseconds, ticks);
    }
    ~ScopedManualClock() { PlatformClock::releaseManual(); }

    ScopedManualClock (const ScopedManualClock&) = delete;
    ScopedManualClock& operator= (const ScopedManualClock&) = delete;
};
