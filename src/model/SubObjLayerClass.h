#pragma once

#include <juce_core/juce_core.h>

/** One layer of an edited program. */
class SubObjLayerClass
{
public:
    juce::MemoryBlock data;
};
