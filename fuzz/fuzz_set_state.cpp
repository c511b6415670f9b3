// Hands arbitrary bytes to the processor as its state chunk; the bank must keep its
// 64 slots whatever arrives.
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

    processor->setStateInformation (data, (int) juce::jmin (size, (size_t) 1 << 20));

    juce::MemoryBlock state;
    processor->getStateInformation (state);
    if (state.getSize() != 19227)
        __builtin_trap();

    for (int i = 0; i < processor->getNumPrograms(); ++i)
        if (processor->getProgramName (i).length() > 24)
            __builtin_trap();

    return 0;
}
