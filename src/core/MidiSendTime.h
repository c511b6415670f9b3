#pragma once

#include <juce_core/juce_core.h>

/** When a send was asked for: the millisecond counter and its high-resolution twin,
    read together. A send carried out later on another thread is scheduled from this
    time, so it keeps its place among the output's messages and its latency shift. */
struct MidiSendTime
{
    juce::uint32 counterMs = 0;
    double hiResMs = 0.0;

    static MidiSendTime now() noexcept
    {
       #if JUCE_LINUX || JUCE_BSD
        // Both counters come from the same monotonic microsecond ticks here, and a
        // clock read can be a system call on a virtual machine: one read serves both.
        const auto ticks = juce::Time::getHighResolutionTicks();
        return { (juce::uint32) (ticks / 1000), (double) ticks * 0.001 };
       #else
        return { juce::Time::getMillisecondCounter(), juce::Time::getMillisecondCounterHiRes() };
       #endif
    }
};
