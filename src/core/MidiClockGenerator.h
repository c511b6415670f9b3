#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Turns the host's transport into MIDI clock for the instrument: timing clock at 24
    per quarter note, song position and stop when the transport stops or jumps, stop
    before a loop end and continue on the next sixteenth. Never sends start.
    Audio thread only, under the processor's lock; allocates nothing beyond the
    caller's pre-reserved buffer. */
class MidiClockGenerator
{
public:
    MidiClockGenerator();

    /** Adds one block's clock events (sample positions 0..n-1) to buffer. */
    void generate (const juce::AudioPlayHead::CurrentPositionInfo& info, juce::MidiBuffer* buffer,
                   int numSamples, double sampleRate);

    /** Writes ceil(p * 4) sixteenths into the song position message and adds it at 0. */
    void addSongPosition (double quarterNotes, juce::MidiBuffer* buffer);

    bool enabled = true;
    bool running = false;
    double lastPosition = -999.0;
    double jumpTolerance = 0.001;
    double nextBoundary = 0.0;
    uint8_t pending = 0;

    juce::MidiMessage clockMessage;
    juce::MidiMessage continueMessage;
    juce::MidiMessage stopMessage;
    juce::MidiMessage songPositionMessage;

private:
    JUCE_DECLARE_NON_COPYABLE (MidiClockGenerator)
};
