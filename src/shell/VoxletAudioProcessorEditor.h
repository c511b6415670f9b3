#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "widgets/EditorLookAndFeel.h"

class MainComp;
class VoxletAudioProcessor;

/** The editor window the host opens: a frame around the content component, with a
    resize corner between 452 x 150 and 1233 x 1092, remembering its size in the
    processor for the next window of the same instance. Message thread. */
class VoxletAudioProcessorEditor : public juce::AudioProcessorEditor,
                                   public juce::ChangeListener
{
public:
    explicit VoxletAudioProcessorEditor (VoxletAudioProcessor& processor);
    ~VoxletAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MainComp* getContent() const noexcept { return content.get(); }

    static constexpr int minWidth = 452, minHeight = 150, maxWidth = 1233, maxHeight = 1092;

private:
    VoxletAudioProcessor& voxletProcessor;
    EditorLookAndFeel::ScopedDefault lookAndFeel;
    juce::ComponentBoundsConstrainer limits;
    std::unique_ptr<MainComp> content;
    std::unique_ptr<juce::ResizableCornerComponent> resizer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoxletAudioProcessorEditor)
};
