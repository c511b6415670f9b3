#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "pages/library/LibraryListeners.h"

/** The skinned push button of the library manager: reports its LibCommand to its
    listeners on mouse down. Message thread only. */
class LibBut : public juce::Component
{
public:
    LibBut (const juce::String& text, int command, float fontSize);

    void addLibButListener (LibButListener* listener) { listeners.add (listener); }
    /** Tells every listener, last registered first, as a press does. */
    void sendClick();

    void mouseDown (const juce::MouseEvent&) override { sendClick(); }
    void paint (juce::Graphics& g) override;

    juce::String text;
    const int command;
    float fontSize;

private:
    ListenerArray<LibButListener> listeners;
    juce::Image bodyImage, capImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibBut)
};
