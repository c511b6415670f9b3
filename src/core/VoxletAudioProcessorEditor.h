#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class VoxletAudioProcessor;

/** The editor window the host opens: resizable between its limits, remembering its
    size in the processor. Message thread. */
class VoxletAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit VoxletAudioProcessorEditor (VoxletAudioProcessor& processor);
    ~VoxletAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    VoxletAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoxletAudioProcessorEditor)
};
