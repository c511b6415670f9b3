/*
 * Builds the constant columns of every automatable position and keeps their raw values as atomics.
 * Positions 0 to 255 are the channel blocks (channel * 16 + k). Positions 256 to 2303 are the
 * controllers (16 channels of 128). Positions 2304 to 2313 are the multi block. VST3 alone adds
 * pitch bend, channel pressure and poly pressure up to 4393. The conversions map raw values to the
 * host's 0..1 scale and back through each position's minimum and maximum.
 */
#include "core/ParameterTable.h"

#include <cmath>

namespace
{
// sendMode chooses the message form in MidiCntrState::sendParameter. minimum and maximum bound the
// raw value.
struct ChannelRow
{
    int sendMode, minimum, maximum, displayKind;
    const char* name;
};

// The channel block, the same for each channel, indexed by k.
constexpr ChannelRow channelRows[16] = {
    { 12, 0, 8192, 2200, "216" },  // Insert FX chain
    { 1, 0, 1, 778, "201" },       // Insert Out
    { 1, 0, 1, 778, "202" },       // FX Alloc
    { 13, 0, 8192, 2200, "216" },  // AUX 1 FX chain
    { 1, 0, 100, 782, "204" },     // Aux 1 Level
    { 1, 0, 1, 778, "205" },       // AUX 1 Out
    { 14, 0, 8192, 2200, "216" },  // AUX 2 FX chain
    { 1, 0, 120, 118, "207" },     // Aux 2 Level
    { 1, 0, 1, 778, "208" },       // AUX 2 Out
    { 1, -64, 64, 107, "209" },    // Pan
    { 1, -96, 24, 108, "210" },    // Level
    { 2, 1, 8191, 2100, "211" },   // Program
    { 0, 0, 1, 778, "212" },       // Solo
    { 0, 0, 1, 778, "213" },       // Mute
    { 20, 0, 31, 744, "215" },     // Program Bank
    { 21, 0, 127, 2102, "217" },   // Program No.
};

// Unlike ChannelRow, each row also carries the value the position starts with.
struct MultiRow
{
    int sendMode, minimum, maximum, value, displayKind;
    const char* name;
};

constexpr MultiRow multiRows[10] = {
    { 3, 1, 127, 1, 2800, "410" },
    { 5, 1, 2, 1, 400, "400" },
    { 6, 1, 2048, 1, 2200, "402" },
    { 8, 0, 1, 0, 778, "403" },
    { 10, 0, 255, 0, 0, "404" },
    { 7, 1, 2048, 1, 2200, "405" },
    { 9, 0, 1, 0, 778, "406" },
    { 11, 0, 255, 0, 0, "407" },
    { 22, 0, 31, 1, 744, "409" },
    { 23, 0, 127, 1, 2800, "408" },
};
} // namespace

// The value array holds only count entries, while every column has 5000.
ParameterTable::ParameterTable (ModuleKind moduleToBuild)
    : module (moduleToBuild),
      count (moduleToBuild == ModuleKind::vst2 ? vst2Count : vst3Count),
      values (new std::atomic<int>[(size_t) count])
{
    // Every value starts at zero. The multi and wheel builders then store their own starting
    // values.
    for (int i = 0; i < count; ++i)
        values[(size_t) i].store (0, std::memory_order_relaxed);

    buildChannelBlocks();
    buildControllers();
    buildMultiBlock();

    // The pitch bend and pressure positions start at 2314, which is past the VST2 count.
    if (module == ModuleKind::vst3)
        buildWheelsAndPressures();
}

void ParameterTable::buildChannelBlocks()
{
    for (int ch = 0; ch < 16; ++ch)
    {
        for (int k = 0; k < 16; ++k)
        {
            const auto p = channelBlock (ch, k);
            const auto& row = channelRows[k];
            number[p] = k;
            sendMode[p] = row.sendMode;
            kind[p] = 15;
            channel[p] = (uint8_t) ch;
            minimum[p] = row.minimum;
            maximum[p] = row.maximum;
            displayKind[p] = row.displayKind;
            name[p] = row.name;
        }
    }
}

void ParameterTable::buildControllers()
{
    for (int ch = 0; ch < 16; ++ch)
    {
        for (int cc = 0; cc < 128; ++cc)
        {
            const auto p = controller (ch, cc);
            number[p] = cc;
            // Mode 18 makes sendParameter send controller address[p] on the position's channel.
            sendMode[p] = 18;
            address[p] = cc;
            kind[p] = 17;
            channel[p] = (uint8_t) ch;
            minimum[p] = 0;
            maximum[p] = 127;
            displayKind[p] = 0;
        }
    }
}

void ParameterTable::buildMultiBlock()
{
    for (int i = 0; i < 10; ++i)
    {
        const auto p = multiNumber + i;
        const auto& row = multiRows[i];
        number[p] = i;
        sendMode[p] = row.sendMode;
        kind[p] = 19;
        channel[p] = 0;
        minimum[p] = row.minimum;
        maximum[p] = row.maximum;
        displayKind[p] = row.displayKind;
        name[p] = row.name;
        setValue (p, row.value);
    }
}

void ParameterTable::buildWheelsAndPressures()
{
    // For these positions the kind equals the send code: 24 for pitch bend, 25 for channel
    // pressure and 26 for poly pressure.
    auto fill = [this] (int p, int num, int code, int ch, int maxValue, int value)
    {
        number[p] = num;
        sendMode[p] = code;
        kind[p] = code;
        channel[p] = (uint8_t) ch;
        minimum[p] = 0;
        maximum[p] = maxValue;
        displayKind[p] = 0;
        setValue (p, value);
    };

    for (int ch = 0; ch < 16; ++ch)
        fill (pitchBendBase + ch, 110, 24, ch, 16383, 8192);

    for (int ch = 0; ch < 16; ++ch)
        fill (channelPressureBase + ch, 111, 25, ch, 127, 0);

    for (int ch = 0; ch < 16; ++ch)
        for (int note = 0; note < 128; ++note)
            fill (polyPressureBase + ch * 128 + note, note, 26, ch, 127, 0);
}

float ParameterTable::getNormalised (int position) const noexcept
{
    if (position < 0 || position >= columnSize)
        return 0.0f;

    return juce::jlimit (0.0f, 1.0f, normalise (position, getValue (position)));
}

int ParameterTable::limitToRange (int position, int value) const noexcept
{
    // A position out of range, or a range whose minimum exceeds its maximum, returns the value
    // unchanged.
    if (position < 0 || position >= columnSize || minimum[position] > maximum[position])
        return value;

    return juce::jlimit (minimum[position], maximum[position], value);
}

int ParameterTable::limitStoredValue (int position, int value) const noexcept
{
    // The multi number holds bank * 128 + number, so it may reach 16383 although its row says 127.
    // Bank 3, number 5 gives 389.
    if (position == multiNumber)
        return juce::jlimit (1, 127 * 128 + 127, value);

    return limitToRange (position, value);
}

float ParameterTable::normalise (int position, int raw) const noexcept
{
    if (position < 0 || position >= columnSize)
        return 0.0f;

    const auto range = (float) (maximum[position] - minimum[position]);
    // Positions that were never built have 0 for both bounds. They read as 0 instead of dividing
    // by zero.
    if (range == 0.0f)
        return 0.0f;

    return (float) (raw - minimum[position]) / range;
}

int ParameterTable::denormalise (int position, float x) const noexcept
{
    if (position < 0 || position >= columnSize)
        return 0;

    const auto range = (float) (maximum[position] - minimum[position]);
    const float scaled = range * x;
    // Host values far outside 0..1 must not overflow the conversion.
    const float limited = juce::jlimit (-1.0e9f, 1.0e9f, scaled);
    // For Level (-96..24) an x of 0.8 scales to 96, which gives 0. For Pan an x of 0.5 gives 0.
    return minimum[position] + (int) std::nearbyint (limited);
}
