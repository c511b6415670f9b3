#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "pages/controls/ChannelIndicatorValues.h"

class VoxletAudioProcessor;

/** One channel's small indicator strip on the controls page: its 15 knobs, 15
    switch marks and two wheels at a glance, painted from the page logic's values. A
    click sends a change message, by which the page selects the channel. Message
    thread. */
class ChannelCntrClass : public juce::Component,
                         public juce::ChangeBroadcaster
{
public:
    ChannelCntrClass (int channel, VoxletAudioProcessor* owner, const ChannelIndicatorValues& values);
    ~ChannelCntrClass() override;

    /** The scale of the strip's number and wheels (the page gives 0.5). */
    void setScale (float newScale);
    /** The whole strip drawn smaller when the page is too short for it; 1 is full size. */
    void setFit (float newFit);

    /** Repaints only what shows a slot: its column, its wheel, or for knob slots 0-4
        the whole strip. */
    void repaintIndicator (int slot);
    /** The area, in strip pixels at full size, that repaintIndicator repaints. */
    juce::Rectangle<int> indicatorArea (int slot) const;

    int getChannel() const noexcept { return channel; }
    float getScale() const noexcept { return scale; }
    float getFit() const noexcept { return fit; }

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void mouseDown (const juce::MouseEvent&) override;

    static constexpr int columnX[5] = { 52, 75, 98, 121, 144 };
    static constexpr int pitchWheelX = 32;
    static constexpr int modWheelX = 60;
    static constexpr int wheelTop = 62;
    static constexpr int wheelTravel = 60;
    static constexpr int wheelWidth = 16;

private:
    void paintWheel (juce::Graphics& g, int x, int value) const;

    const int channel;
    const ChannelIndicatorValues& values;
    float scale = 1.0f;
    float fit = 1.0f;
    juce::Image background, miniKnobs, wheelThumb;
    juce::Font numberFont;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelCntrClass)
};
