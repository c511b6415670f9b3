#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class MidiCntrState;

/** The host side of processBlock's MIDI exchange: turns the host's MIDI input into
    StateCodes for the editor, and spreads the instrument events queued for the host
    over the block in proportion to their arrival times. Audio thread; allocates
    nothing when the output buffer has room. */
struct HostMidiExchange
{
    /** Posts the StateCodes of one host MIDI message. */
    static void translateHostMidiEvent (MidiCntrState& state, const juce::MidiMessage& message);

    /** Adds every event of queue (stamped with millisecond times) to out at its share
        of the block's numSamples; one event lands at 0. */
    static void spreadQueuedEvents (const juce::MidiBuffer& queue, juce::MidiBuffer& out, int numSamples);
};
