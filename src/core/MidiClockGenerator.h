#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Turns the host's transport into MIDI clock, song position, continue and stop. */
class MidiClockGenerator
{
public:
    MidiClockGenerator() = default;

    bool enabled = false;

    JUCE_DECLARE_NON_COPYABLE (MidiClockGenerator)
};
