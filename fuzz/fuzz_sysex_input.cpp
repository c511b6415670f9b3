// Arbitrary MIDI from the instrument through the controller state's input: SysEx
// gathering, the dispatch of own messages into the object model, and the replies of a
// running bulk transfer decoded by the transfer engine. Input layout: byte 0 chooses
// the object type of the transfer, bit k % 8 of byte 1 whether message k goes in with
// transfer routing on; the rest is cut after every 0xF7 into messages.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <juce_gui_basics/juce_gui_basics.h>

#include "core/MidiCntrState.h"
#include "model/BulkTransferEngine.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Built once and never destroyed, so that no run writes the user bank files at exit.
    static auto* gui = new juce::ScopedJuceInitialiser_GUI();
    static auto* state = new MidiCntrState();
    static auto* engine = new BulkTransferEngine (state->model, [] (const juce::MemoryBlock&) {});
    juce::ignoreUnused (gui);

    if (size < 2)
        return 0;

    static const int types[] = { 103, 112, 133, 138, 149, 155, 156, 158, 163, 164, 168, 151 };
    engine->setUp (types[data[0] % 12], BulkTransferEngine::receive, BulkTransferEngine::dialogForm);
    engine->fromText = "4090";
    engine->toText = "4100";
    engine->startTransfer();

    size_t start = 2;
    for (int k = 0; start < size; ++k)
    {
        size_t end = start;
        while (end < size && data[end] != 0xF7)
            ++end;
        end = juce::jmin (size, end + 1);

        state->transferRouting = ((data[1] >> (k % 8)) & 1) != 0;
        const juce::MidiMessage message (data + start, (int) (end - start), 0.0);
        state->handleIncomingMidiMessage (nullptr, message);

        // The engine hears of a stored reply on the message thread; here at once.
        engine->changeListenerCallback (state->model.fifo.get());
        start = end;
    }

    state->transferRouting = false;
    return 0;
}
