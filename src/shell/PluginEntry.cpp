// The plug-in entry that both modules' wrappers call: it builds the processor and
// gives it the editor window, so that the core needs none of the editor shell.
#include "core/VoxletAudioProcessor.h"
#include "shell/VoxletAudioProcessorEditor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VoxletAudioProcessor ([] (VoxletAudioProcessor& processor) -> juce::AudioProcessorEditor*
    {
        return new VoxletAudioProcessorEditor (processor);
    });
}
