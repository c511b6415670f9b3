#pragma once

#include <array>
#include <juce_graphics/juce_graphics.h>

/** The art shared by the value controls and the performance pages: the knob strip and
    its shadow, the fader caps, the bar faces of the two-state switch, the piano keys
    and the channel indicator pictures, with the knob and fader-cap routines. Held by
    value in MidiCntrState; the widgets that draw an image read it here.

    Each image is taken when it is first drawn, never when an instance starts; SkinImage
    decodes it once per process (then, or earlier on its background thread) and every
    holder shares that copy. Message thread. */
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

    const juce::Image& knobStrip() const { return art (knobStripArt); }
    const juce::Image& knobShadow() const { return art (knobShadowArt); }
    const juce::Image& faderCapSheet() const { return art (faderCapSheetArt); }
    const juce::Image& barFrame() const { return art (barFrameArt); }
    const juce::Image& barGlowOff() const { return art (barGlowOffArt); }
    const juce::Image& barGlowCyan() const { return art (barGlowCyanArt); }
    const juce::Image& whiteKeyUp() const { return art (whiteKeyUpArt); }
    const juce::Image& whiteKeyDown() const { return art (whiteKeyDownArt); }
    const juce::Image& blackKeyUp() const { return art (blackKeyUpArt); }
    const juce::Image& blackKeyDown() const { return art (blackKeyDownArt); }
    const juce::Image& channelStripBackground() const { return art (channelStripBackgroundArt); }
    const juce::Image& miniKnobStrip() const { return art (miniKnobStripArt); }

private:
    enum Art
    {
        knobStripArt, knobShadowArt, faderCapSheetArt,
        barFrameArt, barGlowOffArt, barGlowCyanArt,
        whiteKeyUpArt, whiteKeyDownArt, blackKeyUpArt, blackKeyDownArt,
        channelStripBackgroundArt, miniKnobStripArt,
        artCount
    };

    const juce::Image& art (Art which) const;

    mutable std::array<juce::Image, artCount> images;
    mutable std::array<bool, artCount> loaded {};

    JUCE_DECLARE_NON_COPYABLE (StsResor)
};
