// The host's parameter texts: every display kind of the parameter table through
// getParameterText, with object names from the factory banks, in both modules.
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "model/ObjectType.h"
#include "support/TestSupport.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
// Reads the name under state.lock from the store of the given object type. An empty result means
// that store has no object with this ID.
juce::String factoryName (VoxletAudioProcessor& p, int objectType, int id)
{
    auto& state = p.getState();
    const juce::ScopedLock sl (state.lock);
    return state.model.getStore (objectType)->getName (id);
}

struct PositionCase
{
    int position;
    int value;
    const char* expected; // nullptr: the number, a blank and the object's name
    // The store consulted when expected is nullptr; otherwise it is not read.
    int objectType = 0;
};
} // namespace

TEST (ParameterText, EachDisplayKindOfTheTable)
{
    VoxletAudioProcessor p;
    auto& table = p.getState().parameterTable;

    // Each trailing number is the display kind of that position. The chosen values show, for
    // example, that 0 reads OFF on kind 118 but "< 0 >" on kind 107.
    const PositionCase cases[] = {
        { ParameterTable::channelBlock (0, 0), 3, nullptr, ObjectType::fxChains },     // 2200
        { ParameterTable::channelBlock (2, 3), 0, "NONE" },                            // 2200
        { ParameterTable::channelBlock (0, 1), 1, "ON" },                              // 778
        { ParameterTable::channelBlock (0, 2), 0, "OFF" },                             // 778
        { ParameterTable::channelBlock (0, 4), 50, "50%" },                            // 782
        { ParameterTable::channelBlock (0, 7), 120, "24 dB" },                         // 118
        { ParameterTable::channelBlock (1, 7), 0, "OFF" },                             // 118
        { ParameterTable::channelBlock (0, 9), -64, "L: 64" },                         // 107
        { ParameterTable::channelBlock (3, 9), 0, "< 0 >" },                           // 107
        { ParameterTable::channelBlock (0, 10), -96, "-96 dB" },                       // 108
        { ParameterTable::channelBlock (0, 11), 12, nullptr, ObjectType::programs },   // 2100
        { ParameterTable::channelBlock (0, 14), 1, "Bank 2" },                         // 744
        { ParameterTable::multiNumber, 2, nullptr, ObjectType::multis },               // 2800
        { ParameterTable::playMode, 2, "MULTI" },                                      // 400
        { 2308, 255, "255" },                                                          // 0
        { 2312, 0, "Bank 1" },                                                         // 744
        { ParameterTable::controller (15, 127), 64, "64" },                            // 0
        { ParameterTable::pitchBendBase, 8192, "8192" },                               // 0
    };

    for (const auto& c : cases)
    {
        table.setValue (c.position, c.value);
        auto expected = juce::String (c.expected);
        // For object-named kinds the expected text is built from the factory name, and an empty
        // name is reported as a failure rather than accepted as "3 ".
        if (c.expected == nullptr)
        {
            const auto name = factoryName (p, c.objectType, c.value);
            EXPECT_TRUE (name.isNotEmpty()) << "no factory object " << c.value << " of type " << c.objectType;
            expected = juce::String (c.value) + " " + name;
        }
        EXPECT_EQ (p.getParameterText (c.position), expected) << "position " << c.position;
    }
}

TEST (ParameterText, ProgramNumberNamesTheWholeProgramId)
{
    VoxletAudioProcessor p;
    auto& table = p.getState().parameterTable;

    // Bank 1, number 5 of channel 3: program 133.
    table.setValue (ParameterTable::channelBlock (2, 14), 1);
    // 1 × 128 + 5 = 133.
    table.setValue (ParameterTable::channelBlock (2, 15), 5);

    const auto name = factoryName (p, ObjectType::programs, 133);
    EXPECT_TRUE (name.isNotEmpty());
    EXPECT_EQ (p.getParameterText (ParameterTable::channelBlock (2, 15)), "133 " + name);

    table.setValue (ParameterTable::channelBlock (2, 14), 0);
    // Both halves at 0 give ID 0, which is shown as NONE.
    table.setValue (ParameterTable::channelBlock (2, 15), 0);
    EXPECT_EQ (p.getParameterText (ParameterTable::channelBlock (2, 15)), "NONE");

    // A host may set the halves far outside their ranges; the ID is capped, not overflowed.
    table.setValue (ParameterTable::channelBlock (2, 14), 1000000000);
    table.setValue (ParameterTable::channelBlock (2, 15), 1000000000);
    EXPECT_EQ (p.getParameterText (ParameterTable::channelBlock (2, 15)), "2147483647 ");
    // The most negative bank yields NONE, not a wrapped positive ID.
    table.setValue (ParameterTable::channelBlock (2, 14), std::numeric_limits<int>::min());
    EXPECT_EQ (p.getParameterText (ParameterTable::channelBlock (2, 15)), "NONE");
}

TEST (ParameterText, EveryPositionOfBothModulesHasTextsAcrossItsRange)
{
    for (auto type : { juce::AudioProcessor::wrapperType_VST3, juce::AudioProcessor::wrapperType_VST })
    {
        // Lives for the whole iteration, so the processor below is built as that module type.
        ScopedModuleType moduleType (type);
        VoxletAudioProcessor p;
        auto& table = p.getState().parameterTable;
        const auto count = p.getNumParameters();
        EXPECT_EQ (count, type == juce::AudioProcessor::wrapperType_VST ? 2314 : 4394);

        for (int i = 0; i < count; ++i)
        {
            const int lo = table.minimum[i], hi = table.maximum[i];
            // Each position is tried at its minimum, its midpoint lo + (hi − lo) / 2 and its
            // maximum. For example, -64..64 gives a midpoint of 0, and -96..24 gives -36.
            for (auto v : { lo, lo + (hi - lo) / 2, hi })
            {
                table.setValue (i, v);
                EXPECT_TRUE (p.getParameterText (i).isNotEmpty()) << "position " << i << " value " << v;
            }
        }

        // In either module, one past the count and -1 both give empty text.
        EXPECT_TRUE (p.getParameterText (count).isEmpty());
        EXPECT_TRUE (p.getParameterText (-1).isEmpty());
    }
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
