#pragma once

#include <juce_core/juce_core.h>

/** The open hardware MIDI input and output of the instrument link. */
class MIDI_PORTS_Control
{
public:
    MIDI_PORTS_Control() = default;
    JUCE_DECLARE_NON_COPYABLE (MIDI_PORTS_Control)
};
