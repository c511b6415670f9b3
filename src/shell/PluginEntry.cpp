// The plug-in entry that both modules' wrappers call: it builds the processor and
// gives it the editor window, so that the core needs none of the editor shell.
#include "core/VoxletAudioProcessor.h"
#include "shell/FirstOpeningSkin.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "widgets/EditorLookAndFeel.h"
#include "widgets/FeelAndLook.h"
#include "widgets/SkinImage.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // The skin is decoded in the background from here on, so that neither the start of
    // an instance nor the first opening of its window waits for it: the mixer's composed
    // background first, then what the first opening asks for. Every instance holds the
    // decoding thread, so that the end of the last one stops it before the framework
    // shuts down.
    auto skinDecoding = SkinImage::decodeInBackground (FirstOpeningSkin::names(),
                                                       [] (const SkinImage::ShouldStop& shouldStop) { FeelAndLook::getMixerBackground (shouldStop); });

    // What only the message thread may make for a window (the desktop, the faces) is
    // made once the host's message loop runs again, after the instance has started;
    // asked by every instance, since the framework's shutdown after a last instance
    // deletes them (made already, it costs nothing).
    juce::MessageManager::callAsync ([]
    {
        juce::Desktop::getInstance();
        EditorLookAndFeel::prepareFaces();
    });

    // The factory lives as long as the processor, and holds the decoding that long.
    return new VoxletAudioProcessor ([skinDecoding = std::move (skinDecoding)] (VoxletAudioProcessor& processor) -> juce::AudioProcessorEditor*
    {
        juce::ignoreUnused (skinDecoding);
        return new VoxletAudioProcessorEditor (processor);
    });
}
