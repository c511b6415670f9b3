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
        return { juce::Time::getMillisecondCounter(), juce::Time::getMillisecondCounterHiRes() };
    }
};
