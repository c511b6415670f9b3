// The whole editor painted with the mixer page at its first size (1028 x 730), and
// what one meter's repaint costs: the area of that meter only.
#include <benchmark/benchmark.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/mixer/ChMixerComp.h"
#include "pages/mixer/Mixer_Channel.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "widgets/Vu_Meter.h"

namespace
{
struct MixerEditor
{
    MixerEditor()
    {
        // The About panel shows only over an instance's first window.
        processor->cntrState.aboutShown = true;
        editor = std::make_unique<VoxletAudioProcessorEditor> (*processor);
        editor->setSize (1028, 730);
        mixer = editor->getContent()->getMixerPage();
        for (int ch = 0; ch < 16; ch += 2)
            mixer->showNoteVelocity (ch, 40 + ch * 5);
    }

    std::unique_ptr<VoxletAudioProcessor> processor = std::make_unique<VoxletAudioProcessor>();
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
    ChMixerComp* mixer = nullptr;
};

void paintEditorWithMixer (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    {
        MixerEditor e;
        juce::Image frame (juce::Image::ARGB, 1028, 730, true);
        for (auto _ : state)
        {
            juce::Graphics g (frame);
            e.editor->paintEntireComponent (g, true);
            benchmark::DoNotOptimize (frame.getPixelAt (500, 400));
        }
    }
}
BENCHMARK (paintEditorWithMixer)->Unit (benchmark::kMillisecond);

/** What the window repaints for one meter: the editor clipped to that meter's area. */
void paintOneMeterArea (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    {
        MixerEditor e;
        auto& meter = e.mixer->getStrip (7)->getMeter();
        const auto area = e.editor->getLocalArea (&meter, meter.getLocalBounds());
        juce::Image frame (juce::Image::ARGB, 1028, 730, true);
        for (auto _ : state)
        {
            juce::Graphics g (frame);
            g.reduceClipRegion (area);
            e.editor->paintEntireComponent (g, true);
            benchmark::DoNotOptimize (frame.getPixelAt (area.getX(), area.getY()));
        }
    }
}
BENCHMARK (paintOneMeterArea)->Unit (benchmark::kMicrosecond);
} // namespace
