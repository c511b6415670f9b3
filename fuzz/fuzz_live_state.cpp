// Builds a well-formed live state trailer from arbitrary bytes (arrangement index, slot,
// values) behind a bank chunk, so that the restore itself meets every value a damaged or
// foreign project could carry: programs, FX chains and controllers of any number. Every
// value restored lies within what its position holds.
#include <cstddef>
#include <cstdint>
#include <juce_audio_processors/juce_audio_processors.h>

#include "FuzzSupport.h"
#include "core/BankChunk.h"
#include "core/LiveStateTrailer.h"
#include "core/VoxletAudioProcessor.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static auto* gui = new juce::ScopedJuceInitialiser_GUI();
    static auto* processor = new VoxletAudioProcessor();
    juce::ignoreUnused (gui);

    if (size < 1)
        return 0;

    auto& state = processor->getState();
    const auto count = processor->getNumParameters();

    LiveStateTrailer live;
    live.arrangement = data[0] % 64;
    const auto slotBytes = juce::jmin (size - 1, (size_t) 300);
    live.slot.setSize (300, true);
    live.slot.copyFrom (data + 1, 0, slotBytes);

    // The rest overwrites the current values four bytes at a time.
    const auto* values = data + 1 + slotBytes;
    const auto valueBytes = size - 1 - slotBytes;
    for (int i = 0; i < count; ++i)
    {
        const auto at = (size_t) i * 4;
        live.values.push_back (at + 4 <= valueBytes ? (int) (((uint32_t) values[at] << 24) | ((uint32_t) values[at + 1] << 16)
                                                             | ((uint32_t) values[at + 2] << 8) | values[at + 3])
                                                    : state.parameterTable.getValue (i));
    }

    juce::MemoryBlock chunk;
    BankChunk::write (state.plugBank, chunk);
    live.write (chunk);

    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
    processor->changeListenerCallback (state.handlerComp.get());

    fuzzCheck (processor->getCurrentProgram() == live.arrangement);
    const auto& table = state.parameterTable;
    for (int i = 0; i < count; ++i)
    {
        fuzzCheck (processor->getParameter (i) >= 0.0f && processor->getParameter (i) <= 1.0f);
        fuzzCheck (table.limitStoredValue (i, table.getValue (i)) == table.getValue (i));
    }

    return 0;
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
