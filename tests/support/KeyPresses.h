#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A key as the editor's window hands it on: to the focused component, then up through
    its parents until one takes it. True when one did. */
inline bool pressKey (juce::Component& focused, const juce::KeyPress& key)
{
    for (auto* c = &focused; c != nullptr; c = c->getParentComponent())
        if (c->keyPressed (key))
            return true;
    return false;
}

inline bool pressKey (juce::Component& focused, int keyCode)
{
    return pressKey (focused, juce::KeyPress (keyCode));
}
