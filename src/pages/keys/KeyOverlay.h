#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/PressEndWatch.h"

class PianoPadLogic;

/** The transparent layer over the piano's keys that takes the mouse: a press plays
    the key under it, a drag plays legato across keys, a release silences every key; so
    does the press's end when its release goes elsewhere (the windowing system says the
    buttons are up). Message thread. */
class KeyOverlay : public juce::Component
{
public:
    explicit KeyOverlay (PianoPadLogic& logic);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    PianoPadLogic& logic;
    PressEndWatch pressEnd;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyOverlay)
};
