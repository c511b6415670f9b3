#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The menu button at the left end of the application bar: a release after a press
    on it stores command 128 and sends a change message. Message thread. */
class AppSetBarBut : public juce::Component,
                     public juce::ChangeBroadcaster
{
public:
    explicit AppSetBarBut (void* owner);

    /** What a release does (the mouse handler forwards here). */
    void release();

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent&) override { release(); }

    int commandCode = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppSetBarBut)
};
