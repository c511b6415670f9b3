#pragma once

#include <juce_core/juce_core.h>

/** The bank of 64 arrangements that the host sees as its programs. */
class PlugBank
{
public:
    PlugBank() = default;
    JUCE_DECLARE_NON_COPYABLE (PlugBank)
};
