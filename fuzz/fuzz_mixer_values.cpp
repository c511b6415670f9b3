// Values and program bytes as the host and the instrument hand them to the mixer page:
// whatever a channel's program holds and whatever value or event arrives, the page's
// logic shows a value within its control's range and never changes a position
// outside the event's channel block.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/MidiCntrState.h"
#include "pages/mixer/MixerPageLogic.h"
#include "widgets/ControlEvent.h"

namespace
{
MidiCntrState& controllerState()
{
    static MidiCntrState state;
    return state;
}

int32_t readInt (const uint8_t* data)
{
    int32_t v;
    std::memcpy (&v, data, 4);
    return v;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

    auto& state = controllerState();
    MixerPageLogic logic (state);

    // The first byte picks the channel; the rest, up to 600 bytes, is its program.
    const auto channel = data[0] & 15;
    const auto programSize = juce::jmin<size_t> (size - 1, 600);
    {
        const juce::ScopedLock sl (state.lock);
        state.model.getEditedProgram (channel)->data.replaceAll (data + 1, programSize);
    }

    const auto plates = logic.programPlatesFor (channel, (int) data[0] * 37);
    fuzzCheck (plates.idText.length() >= 4);
    fuzzCheck (plates.category >= 0 && plates.category < 256);

    for (size_t at = 1; at + 8 <= size; at += 8)
    {
        const auto position = readInt (data + at);
        const auto value = readInt (data + at + 4);

        if (const auto shown = logic.controlValueFor (position, value))
        {
            const auto& def = MixerPageLogic::controlSpecs()[(size_t) shown->control];
            fuzzCheck (shown->value >= def.minimum && shown->value <= def.maximum);
            fuzzCheck (shown->channel >= 0 && shown->channel < 16);
        }

        int64_t event;
        std::memcpy (&event, data + at, 8);
        if (const auto change = logic.changeFor (event, true))
        {
            const auto base = ControlEvent::channel (event) * 16;
            fuzzCheck (change->position >= base && change->position < base + 16);
        }
    }
    return 0;
}
