#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class NameSlot;
class VoxletAudioProcessor;

/** The header row of the mixer page: "Chn. n" over each strip with the current channel
    highlighted, and a program name plate per channel whose click selects it. Reads
    the current channel at every paint. Message thread. */
class MixButt : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    explicit MixButt (VoxletAudioProcessor* owner);
    ~MixButt() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    NameSlot* getPlate (int channel) const noexcept { return plates[channel]; }

    VoxletAudioProcessor* const owner;

private:
    juce::OwnedArray<NameSlot> plates;
    juce::Font regular { "Arial", 12.0f, juce::Font::plain };
    juce::Font bold { "Arial", 12.0f, juce::Font::bold };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixButt)
};
