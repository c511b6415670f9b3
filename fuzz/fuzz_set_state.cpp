// Hands arbitrary bytes to the processor as its state chunk; the bank must keep its
// 64 slots whatever arrives, a trailer is taken whole or not at all, and the host is
// never shown a value outside 0..1.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <juce_audio_processors/juce_audio_processors.h>

#include "FuzzSupport.h"
#include "core/LiveStateTrailer.h"
#include "core/VoxletAudioProcessor.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Built once and never destroyed, so that no run writes the preset files at exit.
    static auto* gui = new juce::ScopedJuceInitialiser_GUI();
    static auto* processor = new VoxletAudioProcessor();
    juce::ignoreUnused (gui);

    processor->setStateInformation (data, (int) juce::jmin (size, (size_t) 1 << 20));
    // What a restore queued for the host, as the message thread would report it.
    processor->changeListenerCallback (processor->getState().handlerComp.get());

    juce::MemoryBlock state;
    processor->getStateInformation (state);
    fuzzCheck (state.getSize() == 19227 + LiveStateTrailer::sizeFor (processor->getNumParameters()));
    fuzzCheck (processor->getCurrentProgram() >= 0 && processor->getCurrentProgram() < 64);

    for (int i = 0; i < processor->getNumPrograms(); ++i)
        fuzzCheck (processor->getProgramName (i).length() <= 24);

    for (int i = 0; i < processor->getNumParameters(); ++i)
        fuzzCheck (processor->getParameter (i) >= 0.0f && processor->getParameter (i) <= 1.0f);

    return 0;
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
