#pragma once

#include <juce_graphics/juce_graphics.h>

/** The art shared by the value controls and the performance pages: the knob strip and
    its shadow, the fader caps, the bar faces of the two-state switch, the piano keys
    and the channel indicator pictures, with the knob and fader-cap routines. Held by
    value in MidiCntrState; the images are public for the widgets that draw them. */
class StsResor
{
public:
    StsResor();
    ~StsResor();

    /** Knob frame 0..65 at (x, y) in unscaled pixels, drawn at half its source size
        times the scale. Message thread. */
    void drawKnob (juce::Graphics& g, int x, int y, int frame, float scale) const;

    /** A fader cap: variant 0 black, 1 silver, 2 wood; other variants only the shadow.
        Message thread. */
    void drawFaderCap (juce::Graphics& g, int x, int y, bool shift, float scale, int variant) const;

    static constexpr int knobFrames = 66;

    juce::Image knobStrip, knobShadow, faderCapSheet;
    juce::Image barFrame, barGlowOff, barGlowCyan;
    juce::Image whiteKeyUp, whiteKeyDown, blackKeyUp, blackKeyDown;
    juce::Image channelStripBackground, miniKnobStrip;

    JUCE_DECLARE_NON_COPYABLE (StsResor)
};
