#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PianoPadLogic;
class StsResor;

/** One key of the keyboard strip's piano. It paints its key of the pad's logic up or
    down; the look follows 20 ms after a note on and 30 ms after a note off, while the
    note itself goes out at once. Mouse events go to the pad's overlay. Message thread. */
class PianoKey : public juce::Component,
                 public juce::ChangeBroadcaster,
                 private juce::Timer
{
public:
    PianoKey (const PianoPadLogic& logic, const StsResor& art, int keyNumber);

    /** The key started or stopped sounding: repaint after the look's delay. */
    void soundingChanged (bool sounding);

    void setScale (float s) noexcept { scale = s; }
    bool isDrawnDown() const noexcept { return drawnDown; }

    void paint (juce::Graphics& g) override;

private:
    void timerCallback() override;

    const PianoPadLogic& logic;
    const StsResor& art;
    const int keyNumber;
    float scale = 1.0f;
    bool drawnDown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoKey)
};
