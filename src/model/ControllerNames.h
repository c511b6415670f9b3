#pragma once

#include <juce_core/juce_core.h>

/** The name of the instrument's physical controller that sends a controller number
    ("KNOB 1", "SWITCH 2", ...); "NONE" for a negative number, "CC# n" above 127 and
    "CONTROLLER #n" for a number without a controller. Any thread. */
juce::String getControllerNameForCC (int number);
