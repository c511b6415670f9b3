// Hands arbitrary bytes to the processor as its program state chunk. An odd first byte
// puts the chunk's header in front of the rest, so that the slot reader is reached.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <juce_audio_processors/juce_audio_processors.h>

#include "core/VoxletAudioProcessor.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Built once and never destroyed, so that no run writes the preset files at exit.
    static auto* gui = new juce::ScopedJuceInitialiser_GUI();
    static auto* processor = new VoxletAudioProcessor();
    juce::ignoreUnused (gui);

    juce::MemoryBlock chunk;
    if (size > 0 && (data[0] & 1) != 0)
    {
        chunk.append ("ZQ6___PluginSettingsVersion100", 30);
        chunk.append (data + 1, size - 1);
    }
    else
    {
        chunk.append (data, size);
    }

    processor->setCurrentProgramStateInformation (chunk.isEmpty() ? nullptr : chunk.getData(), (int) chunk.getSize());

    juce::MemoryBlock state;
    processor->getCurrentProgramStateInformation (state);
    if (state.getSize() != 330)
        __builtin_trap();

    return 0;
}
