#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PianoPadLogic;

/** The transparent layer over the piano's keys that takes the mouse: a press plays
    the key under it, a drag plays legato across keys, a release silences every key.
    Message thread. */
class KeyOverlay : public juce::Component
{
public:
    explicit KeyOverlay (PianoPadLogic& logic);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    PianoPadLogic& logic;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyOverlay)
};
