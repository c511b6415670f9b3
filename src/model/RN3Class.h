#pragma once

#include <juce_core/juce_core.h>

/** Root of the instrument's object model: owns the object stores, the edited objects
    and the transfer state, and turns parameter values into their display texts. */
class RN3Class
{
public:
    RN3Class() = default;

    /** Loads the object bank of one object type (user file, else factory image). */
    void loadObjectBank (int objectType);

    /** The display text of a value by display kind. */
    juce::String getValueText (int displayKind, int value);

    JUCE_DECLARE_NON_COPYABLE (RN3Class)
};
