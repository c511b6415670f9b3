#pragma once

#include <juce_core/juce_core.h>

/** Per MIDI channel, the controller numbers of the four sections of the channel
    program's virtual parameter map. */
class ChannelControllerLists
{
public:
    juce::Array<int> lists[16][4];
};
