/*
 * Checks the parameter table a VoxletAudioProcessor builds and how the host-facing calls read it.
 * It covers each sampled row's columns and host name, the shorter VST2 list, normalisation into
 * 0..1, rounding of the host's floats, NaN handling and the program-number text. Each test makes
 * its own processor and reaches the table through getState(). Writes made with setValue or
 * setParameter are compared with what getValue, getParameter, getParameterName and
 * getParameterText return.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "support/TestSupport.h"

// The index-based parameter calls of juce::AudioProcessor used here are deprecated in JUCE, so
// that warning is silenced up to the matching end macro.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
struct RowCase
{
    // Each column is compared with the table array of the same name. value is checked only for
    // positions from 2304 on.
    int position, number, sendMode, kind, channel, minimum, maximum, displayKind, value;
    const char* hostName;
};

// The sampled rows follow the layout. Positions 0 to 255 are channel blocks of 16 (244 = 15 × 16 +
// 4 is Aux 1 Level Ch.16), and 256 to 2303 are controllers at 256 + channel × 128 + controller
// (2183 = 256 + 15 × 128 + 7). Then come the globals from 2304, 16 pitch wheels, 16 pressures, and
// 16 × 128 aftertouch notes ending at 4393.
const RowCase vst3Rows[] = {
    { 0, 0, 12, 15, 0, 0, 8192, 2200, 0, "RFU Ch.1" },
    { 9, 9, 1, 15, 0, -64, 64, 107, 0, "Pan Ch.1" },
    { 31, 15, 21, 15, 1, 0, 127, 2102, 0, "Program No. Ch.2" },
    { 244, 4, 1, 15, 15, 0, 100, 782, 0, "Aux 1 Level Ch.16" },
    { 250, 10, 1, 15, 15, -96, 24, 108, 0, "Level Ch.16" },
    { 2183, 7, 18, 17, 15, 0, 127, 0, 0, "MIDI 7 Ch.16" },
    { 300, 44, 18, 17, 0, 0, 127, 0, 0, "MIDI 44 Ch.1" },
    { 2304, 0, 3, 19, 0, 1, 127, 2800, 1, "RFU Multi" },
    { 2305, 1, 5, 19, 0, 1, 2, 400, 1, "Playing Mode" },
    { 2306, 2, 6, 19, 0, 1, 2048, 2200, 1, "AUX 1 Override" },
    { 2307, 3, 8, 19, 0, 0, 1, 778, 0, "AUX 1 Ovr On/Off" },
    { 2308, 4, 10, 19, 0, 0, 255, 0, 0, "AUX 1 Ovr Mod" },
    { 2309, 5, 7, 19, 0, 1, 2048, 2200, 1, "AUX 2 Override" },
    { 2310, 6, 9, 19, 0, 0, 1, 778, 0, "AUX 2 Ovr On/Off" },
    { 2311, 7, 11, 19, 0, 0, 255, 0, 0, "AUX 2 Ovr Mod" },
    { 2312, 8, 22, 19, 0, 0, 31, 744, 1, "Multi Bank No" },
    { 2313, 9, 23, 19, 0, 0, 127, 2800, 1, "Multi Prog No" },
    { 2314, 110, 24, 24, 0, 0, 16383, 0, 8192, "Pitch Wheel Ch.1" },
    { 2329, 110, 24, 24, 15, 0, 16383, 0, 8192, "Pitch Wheel Ch.16" },
    { 2330, 111, 25, 25, 0, 0, 127, 0, 0, "Channel 1 Pressure" },
    { 2345, 111, 25, 25, 15, 0, 127, 0, 0, "Channel 16 Pressure" },
    { 2346, 0, 26, 26, 0, 0, 127, 0, 0, "AfterTch.1 Nt 1" },
    { 4393, 127, 26, 26, 15, 0, 127, 0, 0, "AfterTch.16 Nt 128" },
};
} // namespace

TEST (ParameterTable, Vst3RowsCarryTheirColumnsAndHostNames)
{
    VoxletAudioProcessor processor;
    // The count of 4394 is one past the last aftertouch position, 4393.
    ASSERT_EQ (processor.getNumParameters(), 4394);
    const auto& table = processor.getState().parameterTable;

    for (const auto& row : vst3Rows)
    {
        SCOPED_TRACE (row.position);
        const auto p = row.position;
        EXPECT_EQ (table.number[p], row.number);
        EXPECT_EQ (table.sendMode[p], row.sendMode);
        EXPECT_EQ (table.kind[p], row.kind);
        EXPECT_EQ ((int) table.channel[p], row.channel);
        EXPECT_EQ (table.minimum[p], row.minimum);
        EXPECT_EQ (table.maximum[p], row.maximum);
        EXPECT_EQ (table.displayKind[p], row.displayKind);
        EXPECT_EQ (processor.getParameterName (p), juce::String (row.hostName));
        if (p >= 2304)
        {
            EXPECT_EQ (table.getValue (p), row.value);
        }
    }

    // For the controller row 2183, the address column holds the controller number, 7.
    EXPECT_EQ (table.address[2183], 7);
    // Indexes past either end return an empty name.
    EXPECT_EQ (processor.getParameterName (4394), juce::String());
    EXPECT_EQ (processor.getParameterName (-1), juce::String());
}

TEST (ParameterTable, ChannelBlockNamesAreTheSameForEveryChannel)
{
    VoxletAudioProcessor processor;
    // One name per entry of a 16-position channel block. The loop checks all 256 positions as the
    // name plus " Ch." and the 1-based channel.
    const char* names[] = { "RFU", "Insert Out", "FX Alloc", "RFU", "Aux 1 Level", "AUX 1 Out", "RFU", "Aux 2 Level",
                            "AUX 2 Out", "Pan", "Level", "Program", "Solo", "Mute", "Program Bank", "Program No." };

    for (int ch = 0; ch < 16; ++ch)
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ (processor.getParameterName (ch * 16 + k), juce::String (names[k]) + " Ch." + juce::String (ch + 1));
}

TEST (ParameterTable, Vst2ModuleStopsAtTheGlobals)
{
    // Switches the wrapper type for this scope before the processor is built, so the processor is
    // made as a VST2 module.
    const ScopedModuleType vst2 (juce::AudioProcessor::wrapperType_VST);
    VoxletAudioProcessor processor;

    // The VST2 list stops at 2314, just before the first pitch wheel position.
    EXPECT_EQ (processor.getNumParameters(), 2314);
    EXPECT_EQ (processor.getParameterName (2313), juce::String ("Multi Prog No"));
    EXPECT_EQ (processor.getParameterName (2314), juce::String());
    EXPECT_EQ (processor.getParameter (2314), 0.0f);
    EXPECT_EQ (processor.getParameterText (2314), juce::String());

    // Setting a position past the count has no effect; position 2314 stays 0.
    processor.setParameter (2314, 0.5f);
    EXPECT_EQ (processor.getState().parameterTable.getValue (2314), 0);
}

TEST (ParameterTable, NormalisationFollowsTheRangeWithinZeroToOne)
{
    VoxletAudioProcessor processor;
    auto& table = processor.getState().parameterTable;

    struct Case
    {
        int position, raw;
        float expected;
    };
    // The expected values fit (raw − minimum) / (maximum − minimum) held within 0..1. For example,
    // pan 0 in -64..64 gives 0.5, and multi 300 with a maximum of 127 gives 1.0.
    const Case reads[] = {
        { 9, 0, 0.5f },                                   // pan centre
        { 9, -64, 0.0f },                                 // pan hard left
        { 2304, 300, 1.0f },                              // multi number above its range
        { 2304, 0, 0.0f },                                // and below it
        { 10, -96, 0.0f },
        { 10, 24, 1.0f },
    };

    for (const auto& c : reads)
    {
        table.setValue (c.position, c.raw);
        EXPECT_FLOAT_EQ (processor.getParameter (c.position), c.expected) << c.position;
    }
}

TEST (ParameterTable, SetParameterRoundsHalvesToEven)
{
    VoxletAudioProcessor processor;
    auto& table = processor.getState().parameterTable;

    struct Case
    {
        int position;
        float x;
        int expected;
    };
    // The expected values fit minimum + x × (maximum − minimum) rounded half to even. Level 0.5
    // gives -96 + 60 = -36, bank 15.5 gives 16, solo 0.5 gives 0, and pan 1.5 gives -64 + 192 =
    // 128.
    const Case sets[] = {
        { 10, 0.5f, -36 },    // level -96..24
        { 14, 0.5f, 16 },     // bank 0..31: 15.5 to even
        { 12, 0.5f, 0 },      // solo 0..1: 0.5 to even
        { 2312, 0.5f, 16 },
        { 9, 0.0f, -64 },
        { 9, 1.0f, 64 },
        { 9, 1.5f, 128 },     // outside 0..1 is not clamped
    };

    for (const auto& c : sets)
    {
        processor.setParameter (c.position, c.x);
        EXPECT_EQ (table.getValue (c.position), c.expected) << c.position;
    }
}

TEST (ParameterTable, NanFromTheHostIsIgnored)
{
    VoxletAudioProcessor processor;
    auto& table = processor.getState().parameterTable;
    table.setValue (10, 7);

    // NaN leaves the earlier value 7 in place.
    processor.setParameter (10, std::numeric_limits<float>::quiet_NaN());

    EXPECT_EQ (table.getValue (10), 7);
}

TEST (ParameterTable, ProgramNumberTextUsesTheWholeProgramId)
{
    VoxletAudioProcessor processor;
    auto& table = processor.getState().parameterTable;
    // Bank 1 and number 5 make the whole ID 1 × 128 + 5 = 133, so the text must equal the model's
    // text for display kind 2102 with 133.
    table.setValue (14, 1);
    table.setValue (15, 5);

    EXPECT_EQ (processor.getParameterText (15), processor.getState().model.getValueText (2102, 133));
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
