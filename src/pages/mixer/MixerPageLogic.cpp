#include "pages/mixer/MixerPageLogic.h"

#include "core/MidiCntrState.h"
#include "model/ObjectNames.h"
#include "widgets/ControlEvent.h"
#include "widgets/NamePlateLogic.h"

namespace
{
constexpr int fxFirst = NamePlateLogic::firstFxChainId;
constexpr int fxLast = NamePlateLogic::lastFxChainId;

// The controls of a strip by channel parameter number. The chain plates step through
// every ID the FX chain store holds, so that a user chain shows as it is.
const std::array<MixerControlSpec, MixerPageLogic::controlCount> specs { {
    { 0, "Insert", 2, 2, 54, 26, fxFirst, fxLast, 202 },
    { 1, "", 12, 40, 34, 14, 0, 1, 203 },
    { 2, "", 36, 64, 14, 12, 0, 1, 101 },
    { 3, "Aux 1", 2, 82, 54, 26, fxFirst, fxLast, 202 },
    { 4, "", 2, 110, 54, 60, 0, 100, 3 },
    { 5, "", 12, 170, 34, 11, 0, 1, 203 },
    { 6, "Aux 2", 2, 190, 54, 26, fxFirst, fxLast, 202 },
    { 7, "", 2, 218, 54, 60, 0, 120, 3 },
    { 8, "", 12, 278, 34, 14, 0, 1, 203 },
    { 9, "Pan", 2, 294, 54, 76, -64, 64, 3 },
    { 10, "", 14, 388, 42, 164, -96, 24, 4 },
} };
} // namespace

const std::array<MixerControlSpec, MixerPageLogic::controlCount>& MixerPageLogic::controlSpecs() noexcept
{
    return specs;
}

juce::StringArray MixerPageLogic::outputLabels()
{
    return { "PRG", "PRE", "POST" };
}

int MixerPageLogic::areaXFor (int pageWidth) noexcept
{
    return juce::jmax (0, (pageWidth - centredWidth) / 2);
}

juce::Rectangle<int> MixerPageLogic::stripBounds (int areaX, int strip, int pageHeight) noexcept
{
    return { areaX + stripPitch * strip, headerHeight, stripWidth, juce::jlimit (0, stripHeight, pageHeight - headerHeight) };
}

juce::Rectangle<int> MixerPageLogic::headerBounds (int areaX, int pageWidth) noexcept
{
    return { areaX, 0, pageWidth - 2 * areaX, headerHeight };
}

juce::Rectangle<int> MixerPageLogic::headerPlateBounds (int plate) noexcept
{
    return { stripPitch * plate, 18, stripWidth, 70 };
}

juce::String MixerPageLogic::programNumberText (int value)
{
    return juce::String (value).paddedLeft ('0', 4);
}

int64_t MixerPageLogic::fxPlateEvent (int number, int channel) noexcept
{
    return ControlEvent::pack (12, 0, number, channel & 15, 0);
}

MixerPageLogic::MixerPageLogic (MidiCntrState& s) : state (s)
{
}

bool MixerPageLogic::isChannelLoaded (int channel) const
{
    if (channel < 0 || channel >= stripCount)
        return false;

    const juce::ScopedLock sl (state.lock);
    if (channel >= state.channelProgram.size() || state.channelProgram[channel] <= 0)
        return false;

    // An object holds more than its 20-byte name.
    const auto* edited = state.model.getEditedProgram (channel);
    return edited != nullptr && edited->data.getSize() > 20;
}

int MixerPageLogic::currentValue (int position) const noexcept
{
    return state.parameterTable.getValue (position);
}

std::optional<MixerPageLogic::ControlValue> MixerPageLogic::controlValueFor (int position, int value)
{
    const auto& table = state.parameterTable;
    if (position < 0 || position >= ParameterTable::columnSize || table.kind[position] != 15)
        return {};

    const auto n = table.number[position];
    if (n < 0 || n >= controlCount)
        return {};

    const auto& def = specs[(size_t) n];
    ControlValue shown;
    shown.channel = table.channel[position] & 15;
    shown.control = n;
    shown.value = juce::jlimit (def.minimum, def.maximum, value);
    // The text tells the real value: an FX chain 0, no chain, shows "NONE", not chain 1.
    shown.text = state.model.getValueText (table.displayKind[position], value);
    return shown;
}

MixerPageLogic::ProgramPlates MixerPageLogic::programPlatesFor (int channel, int value) const
{
    ProgramPlates plates;
    plates.idText = programNumberText (value);

    {
        const juce::ScopedLock sl (state.lock);
        if (const auto* edited = state.model.getEditedProgram (channel & 15))
        {
            plates.name = edited->getName();
            plates.category = edited->getByte (30);
            plates.subcategory = edited->getByte (31);
        }
    }

    plates.categoryText = getProgramCategoryName (plates.category);
    return plates;
}

std::optional<MixerPageLogic::Change> MixerPageLogic::changeFor (int64_t event, bool send) const
{
    // The allocation LED reports its click as a toggle (kind 6); it switches like the
    // other controls rather than ignoring the click.
    const auto kind = ControlEvent::kind (event);
    const auto parameter = ControlEvent::parameter (event);
    const auto allocationToggle = kind == 6 && parameter == allocationNumber;
    if (! send || (kind != 1 && kind != 7 && ! allocationToggle))
        return {};

    // An event names a parameter of its channel's block; anything further is not ours.
    const auto channel = ControlEvent::channel (event);
    if (parameter >= 16 || ! isChannelLoaded (channel))
        return {};

    return Change { channel * 16 + parameter, ControlEvent::value (event) };
}
