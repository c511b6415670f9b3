#pragma once

#include <juce_core/juce_core.h>

/** Where a value field sends its value: one seven-controller parameter block to the
    instrument, applied first to the channel's program when applyCode is not 0. The
    controller state implements it; the page that builds a field hands it over.
    Message thread. */
class ParameterBlockSender
{
public:
    virtual ~ParameterBlockSender() = default;
    virtual void sendParameterBlock (juce::uint8 applyCode, juce::uint8 a0, juce::uint8 channel, juce::uint8 a1,
                                     juce::uint8 a2, juce::uint8 a3, juce::uint8 a4, int value) = 0;
};
