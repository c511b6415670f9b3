#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

class NameSlot;
class StsCont;
class VoxletAudioProcessor;
class Vu_Meter;

/** One channel strip of the mixer page (58 x 582): the FX chain plates, output and
    allocation switches, send knobs, pan, the level fader, the meter and the plate
    with the program's category. It paints its slice of the page's background; the
    page listens to its controls. Message thread. */
class Mixer_Channel : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    Mixer_Channel (VoxletAudioProcessor* owner, int channel, const juce::Image& pageImage);
    ~Mixer_Channel() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** Control n shows the channel's parameter n (0-10). */
    StsCont* getControl (int n) const noexcept { return controls[n]; }
    int getNumControls() const noexcept { return controls.size(); }
    Vu_Meter& getMeter() const noexcept { return *meter; }
    NameSlot& getNamePlate() const noexcept { return *namePlate; }

    VoxletAudioProcessor* const owner;
    const int channel;

private:
    juce::Image background;
    juce::OwnedArray<StsCont> controls;
    std::unique_ptr<Vu_Meter> meter;
    std::unique_ptr<NameSlot> namePlate;
    juce::Font captionFont { "Arial", 12.0f, juce::Font::plain };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Mixer_Channel)
};
