#pragma once

#include <juce_graphics/juce_graphics.h>

/** Image set of the status controls. */
class StsResor
{
public:
    StsResor() = default;
    JUCE_DECLARE_NON_COPYABLE (StsResor)
};
