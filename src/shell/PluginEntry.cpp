// The plug-in entry that both modules' wrappers call: it builds the processor and
// gives it the editor window, so that the core needs none of the editor shell.
#include <mutex>

#include "core/VoxletAudioProcessor.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "widgets/EditorLookAndFeel.h"
#include "widgets/FeelAndLook.h"
#include "widgets/SkinImage.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // The skin is decoded in the background from here on, so that neither the start of
    // an instance nor the first opening of its window waits for it. What only the
    // message thread may make for a window (the desktop, the faces) is made once the
    // host's message loop runs again, after the instance has started.
    SkinImage::decodeInBackground ([] { FeelAndLook::getMixerBackground(); });
    static std::once_flag facesPrepared;
    std::call_once (facesPrepared, []
    {
        juce::MessageManager::callAsync ([]
        {
            juce::Desktop::getInstance();
            EditorLookAndFeel::prepareFaces();
        });
    });

    return new VoxletAudioProcessor ([] (VoxletAudioProcessor& processor) -> juce::AudioProcessorEditor*
    {
        return new VoxletAudioProcessorEditor (processor);
    });
}
