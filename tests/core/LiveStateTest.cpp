/*
 * Runs a module's host-state round trip against a simulated instrument, once for the VST2 and once
 * for the VST3 wrapper type. Each test builds processors whose saved ports point at the
 * simulation. It changes values through the host calls, saves with getStateInformation and
 * restores with setStateInformation, then compares the parameter table and the MIDI the simulation
 * received. A state is the 19227-byte preset bank followed by a LiveStateTrailer holding raw
 * values. When the trailer is missing, cut, altered or followed by extra bytes, only the bank is
 * applied.
 */
#include <gtest/gtest.h>

#include "core/LiveStateTrailer.h"
#include "core/VoxletAudioProcessor.h"
#include "storage/FileMan.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

// The tests use the deprecated index-based parameter calls such as getNumParameters, setParameter
// and getParameter, so those warnings are silenced until the end.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
using Messages = std::vector<juce::String>;

/** Both modules, each with the simulated instrument as its saved ports. */
class LiveState : public ::testing::TestWithParam<juce::AudioProcessor::WrapperType>
{
protected:
    // Clearing the settings folder first keeps a preset bank or ports file from an earlier test
    // out of this one. The ports file then makes each new processor open the simulation's ports.
    void SetUp() override
    {
        getSettingsFolder().deleteRecursively();
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
    }

    void TearDown() override { getSettingsFolder().deleteRecursively(); }

    std::unique_ptr<VoxletAudioProcessor> makeProcessor()
    {
        // The scoped module type must be in force while the processor is built. Only then does the
        // processor take the parameter count of the wrapper under test, which the trailer size
        // below checks as 2314 or 4394.
        const ScopedModuleType type (GetParam());
        auto p = std::make_unique<VoxletAudioProcessor>();
        EXPECT_TRUE (p->getState().ports->outputOpen);
        return p;
    }

    static juce::MemoryBlock stateOf (VoxletAudioProcessor& p)
    {
        juce::MemoryBlock block;
        p.getStateInformation (block);
        return block;
    }

    // Collects raw table values rather than normalised ones, so a value that comes back one step
    // off still shows.
    static std::vector<int> valuesOf (VoxletAudioProcessor& p)
    {
        std::vector<int> values;
        for (int i = 0; i < p.getNumParameters(); ++i)
            values.push_back (p.getState().parameterTable.getValue (i));
        return values;
    }

    // Goes through setParameter as a host would, first normalising the raw value for its position.
    static void setRaw (VoxletAudioProcessor& p, int position, int raw)
    {
        p.setParameter (position, p.getState().parameterTable.normalise (position, raw));
    }

    /** A player's session: an arrangement, other channel programs, a louder channel 5. */
    static void playerChanges (VoxletAudioProcessor& p)
    {
        // Positions count 16 per channel, with offset 9 the pan, 10 the level and 11 the program.
        // This session picks slot 3, then sets the programs of channels 2 and 7, sets Level Ch.5
        // to raw 6 and changes one position past 256.
        p.setCurrentProgram (3);
        p.setParameterValue (1 * 16 + 11, 739);
        p.setParameterValue (6 * 16 + 11, 148);
        setRaw (p, 4 * 16 + 10, 6);
        setRaw (p, 256 + 2 * 128 + 7, 99);
        pumpMessages (50);
    }

    /** Every parameter moved by the host, and other channel programs chosen. */
    static void changeEverything (VoxletAudioProcessor& p)
    {
        // Picks slot 9 and new channel programs first, then gives every position a seeded random
        // value. Nearly every value then differs from the saved one, and each run moves the same
        // values.
        p.setCurrentProgram (9);
        for (int ch = 0; ch < 16; ++ch)
            p.setParameterValue (ch * 16 + 11, 100 + ch);

        juce::Random random (1234);
        for (int i = 0; i < p.getNumParameters(); ++i)
            p.setParameter (i, random.nextFloat());
        pumpMessages (50);
    }

    static void expectValues (VoxletAudioProcessor& p, const std::vector<int>& expected, const char* when)
    {
        const auto values = valuesOf (p);
        ASSERT_EQ (values.size(), expected.size());
        // Only the first five mismatches are reported, but the count covers all of them.
        int wrong = 0;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] != expected[i] && ++wrong <= 5)
                ADD_FAILURE() << when << ": position " << i << " is " << values[i] << ", saved " << expected[i];
        EXPECT_EQ (wrong, 0) << when;
    }

    static juce::String programMessage (int channel, int program)
    {
        // Splits the program into two 7-bit bytes: program 1 gives 0 and 1, and program 200 gives
        // 1 and 72.
        return SimulatedZq6::hex ({ 0xF0, 0x07, 0x46, 0x08, 0x00, 0x20, (juce::uint8) channel,
                                    (juce::uint8) (program / 128), (juce::uint8) (program % 128), 0xF7 });
    }

    SimulatedZq6 zq6;
};

std::string moduleName (const ::testing::TestParamInfo<juce::AudioProcessor::WrapperType>& module)
{
    // Names the two instantiations Vst2 and Vst3 in the test output.
    return module.param == juce::AudioProcessor::wrapperType_VST ? "Vst2" : "Vst3";
}

// These are the messages the simulation gets for Level Ch.5 at raw 6; the last byte carries the
// value, 06.
const juce::String levelCh5Block[] = { "B4 6E 01", "B4 6F 00", "B4 70 01", "B4 71 00", "B4 72 14", "B4 76 40", "B4 77 06" };
} // namespace

TEST_P (LiveState, EveryValueComesBackAfterTheHostChangedEverything)
{
    auto p = makeProcessor();
    playerChanges (*p);
    const auto saved = valuesOf (*p);
    const auto state = stateOf (*p);

    changeEverything (*p);
    // Restoring after every value has moved shows that the state overwrites the values, rather
    // than the values surviving from before.
    p->setStateInformation (state.getData(), (int) state.getSize());

    expectValues (*p, saved, "right after the state");
    EXPECT_EQ (p->getCurrentProgram(), 3);
    for (int i = 0; i < p->getNumParameters(); ++i)
        ASSERT_FLOAT_EQ (p->getParameter (i), p->getState().parameterTable.getNormalised (i)) << i;

    pumpMessages (200);
    expectValues (*p, saved, "once the resend went out");

    // A new instance that never saw the changes must reach the same values, and saving it again
    // must give exactly the same bytes.
    auto fresh = makeProcessor();
    fresh->setStateInformation (state.getData(), (int) state.getSize());
    pumpMessages (200);
    expectValues (*fresh, saved, "in a new instance");
    EXPECT_EQ (stateOf (*fresh), state);
}

TEST_P (LiveState, InstrumentGetsTheResendThenOnlyTheDifferingValues)
{
    juce::MemoryBlock state;
    {
        auto first = makeProcessor();
        setRaw (*first, 4 * 16 + 10, 6);
        pumpMessages (50);
        state = stateOf (*first);
    }

    auto second = makeProcessor();
    // Clearing after construction keeps start-up traffic out, so only what the restore sends is
    // compared.
    zq6.clear();
    second->setStateInformation (state.getData(), (int) state.getSize());
    pumpMessages (300);

    // The resend sends every channel's program message first, here all at program 1. After that it
    // sends only the values that differ from start-up, here Level Ch.5's block.
    Messages expected;
    for (int ch = 0; ch < 16; ++ch)
        expected.push_back (programMessage (ch, 1));
    for (const auto& m : levelCh5Block)
        expected.push_back (m);

    EXPECT_EQ (zq6.settledMessages (100), expected);
}

TEST_P (LiveState, RestoredValuesAreLimitedToTheirPositions)
{
    // A damaged project: the state's values lie far outside their ranges.
    auto p = makeProcessor();
    const auto state = stateOf (*p);
    LiveStateTrailer live;
    // The trailer starts right after the 19227-byte bank. The assertion requires read to succeed
    // for this parameter count before the values are changed.
    ASSERT_TRUE (LiveStateTrailer::read (state.begin() + 19227, state.getSize() - 19227, p->getNumParameters(), live));
    live.values[4 * 16 + 10] = 1000;             // Level Ch.5, -96..24
    live.values[2 * 16 + 9] = -1000;             // Pan Ch.3, -64..64
    live.values[2312] = 184549616;               // the multi's bank half, 0..31
    live.values[ParameterTable::multiNumber] = -5;
    // The chunk is rebuilt from the bank plus a trailer written afresh by LiveStateTrailer, so the
    // restore gets past the trailer checks despite the wild values.
    juce::MemoryBlock damaged (state.getData(), 19227);
    live.write (damaged);

    auto fresh = makeProcessor();
    zq6.clear();
    fresh->setStateInformation (damaged.getData(), (int) damaged.getSize());
    pumpMessages (300);

    const auto& table = fresh->getState().parameterTable;
    // Each value is limited to its range: 1000 becomes 24, -1000 becomes -64, the bank half
    // becomes 31, and the multi number -5 ends at 1.
    EXPECT_EQ (table.getValue (4 * 16 + 10), 24);
    EXPECT_EQ (table.getValue (2 * 16 + 9), -64);
    EXPECT_EQ (table.getValue (2312), 31);
    EXPECT_EQ (table.getValue (ParameterTable::multiNumber), 1);

    // The instrument gets the limited values: Level Ch.5 at +24 dB, Pan Ch.3 hard left.
    const auto sent = zq6.settledMessages (100);
    // The level block matches levelCh5Block except for its last byte, 0x18, which is the limited
    // value 24.
    const Messages level { "B4 6E 01", "B4 6F 00", "B4 70 01", "B4 71 00", "B4 72 14", "B4 76 40", "B4 77 18" };
    const Messages pan { "B2 0A 00", "B2 6E 01", "B2 6F 00", "B2 70 01", "B2 71 00", "B2 72 16", "B2 76 3F", "B2 77 40" };
    // std::search looks for each block as one contiguous run, so other messages may come before or
    // after a block but never between its own messages.
    for (const auto* block : { &level, &pan })
        EXPECT_NE (std::search (sent.begin(), sent.end(), block->begin(), block->end()), sent.end()) << (*block)[0];
}

TEST_P (LiveState, EveryRestoreOrderEndsInTheSavedState)
{
    auto p = makeProcessor();
    playerChanges (*p);
    const auto saved = valuesOf (*p);
    const auto state = stateOf (*p);

    auto restoreState = [&] (VoxletAudioProcessor& target) { target.setStateInformation (state.getData(), (int) state.getSize()); };

    // A host may set the program before or after the state, move values before it, or replay the
    // saved values after it. Each order must end in the saved values with program 3.
    const std::pair<const char*, std::function<void (VoxletAudioProcessor&)>> orders[] = {
        { "program, then state", [&] (VoxletAudioProcessor& t) { t.setCurrentProgram (3); restoreState (t); } },
        { "state, then program", [&] (VoxletAudioProcessor& t) { restoreState (t); t.setCurrentProgram (3); } },
        { "values, then state", [&] (VoxletAudioProcessor& t) { setRaw (t, 4 * 16 + 10, -20); setRaw (t, 9, 30); restoreState (t); } },
        { "state, then the saved values", [&] (VoxletAudioProcessor& t)
          {
              restoreState (t);
              for (int i = 0; i < t.getNumParameters(); ++i)
                  t.setParameter (i, t.getState().parameterTable.normalise (i, saved[(size_t) i]));
          } },
    };

    for (const auto& [name, restore] : orders)
    {
        auto target = makeProcessor();
        restore (*target);
        pumpMessages (200);
        expectValues (*target, saved, name);
        EXPECT_EQ (target->getCurrentProgram(), 3) << name;
    }

    // The player's own program change afterwards applies the stored arrangement.
    auto target = makeProcessor();
    restoreState (*target);
    // The "state, then program" order shows that one program change right after the restore keeps
    // the restored values, such as 739 for channel 2's program. Only the second call applies slot
    // 3's stored arrangement, which gives 528.
    target->setCurrentProgram (3);
    target->setCurrentProgram (3);
    EXPECT_EQ (target->getState().parameterTable.getValue (1 * 16 + 11), 528) << "slot 3's program of channel 2";
}

TEST_P (LiveState, ChunksWithoutAWholeTrailerOnlyReplaceTheBank)
{
    juce::MemoryBlock state;
    {
        auto first = makeProcessor();
        playerChanges (*first);
        first->changeProgramName (20, "From The Saved Bank");
        state = stateOf (*first);
    }
    // The trailer size depends on the wrapper's parameter count. Checking it here confirms the
    // state has a whole trailer before the cases below break it.
    const auto trailerSize = state.getSize() - 19227;
    ASSERT_EQ (trailerSize, LiveStateTrailer::sizeFor (GetParam() == juce::AudioProcessor::wrapperType_VST ? 2314 : 4394));

    // Copies the state with one byte replaced and leaves the state itself whole for the other
    // cases.
    auto withByte = [&state] (size_t offset, char value)
    {
        juce::MemoryBlock copy (state);
        static_cast<char*> (copy.getData())[offset] = value;
        return copy;
    };
    juce::MemoryBlock longer (state);
    longer.append ("x", 1);

    // Offsets count from the start of the trailer: the marker lies in its first 16 bytes, the
    // version at 17 and the values further on. One wrong byte, a missing byte or one byte too many
    // must each get the trailer ignored.
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "no trailer", juce::MemoryBlock (state.getData(), 19227) },
        { "cut trailer", juce::MemoryBlock (state.getData(), state.getSize() - 1) },
        { "trailer cut to its marker", juce::MemoryBlock (state.getData(), 19227 + 16) },
        { "foreign marker", withByte (19227 + 3, 'X') },
        { "other version", withByte (19227 + 17, 2) },
        { "changed value", withByte (19227 + 400, 0x55) },
        { "one byte more", longer },
    };

    for (const auto& [name, chunk] : cases)
    {
        auto target = makeProcessor();
        const auto before = valuesOf (*target);
        zq6.clear();

        target->setStateInformation (chunk.getData(), (int) chunk.getSize());
        pumpMessages (100);

        // The name comes back padded with spaces to 24 characters, which shows the bank was still
        // applied.
        EXPECT_EQ (target->getProgramName (20), juce::String ("From The Saved Bank").paddedRight (' ', 24)) << name;
        EXPECT_EQ (target->getCurrentProgram(), 0) << name;
        expectValues (*target, before, name);
        // With the trailer rejected, nothing at all is sent to the instrument.
        EXPECT_TRUE (zq6.settledMessages (50).empty()) << name;
    }
}

TEST_P (LiveState, PresetBankFileKeepsItsFormatAndAppliesNothing)
{
    juce::MemoryBlock state;
    std::vector<int> startUp;
    {
        auto first = makeProcessor();
        startUp = valuesOf (*first);
        playerChanges (*first);
        state = stateOf (*first);
    }
    // The preset bank file holds the bank alone, without the trailer.
    EXPECT_EQ (getPresetBankFile().getSize(), 19227);

    // Even a whole host state in its place is read as a bank only.
    ASSERT_TRUE (writeBlockToFile (state, getPresetBankFile()));
    zq6.clear();
    auto next = makeProcessor();
    expectValues (*next, startUp, "after construction");
    EXPECT_EQ (next->getCurrentProgram(), 0);
    EXPECT_TRUE (zq6.settledMessages (50).empty());
}

TEST_P (LiveState, DefaultsAreTheStartUpValues)
{
    auto p = makeProcessor();
    for (int i = 0; i < p->getNumParameters(); ++i)
        ASSERT_FLOAT_EQ (p->getParameterDefaultValue (i), p->getParameter (i)) << i;

    EXPECT_GT (p->getParameterDefaultValue (10), 0.0f) << "Level Ch.1 is not -96 dB";
    EXPECT_FLOAT_EQ (p->getParameterDefaultValue (9), 0.5f) << "Pan Ch.1 is centred";

    p->setCurrentProgram (2);
    // Defaults stay at the start-up values, where channel 1's program is raw 1, even after slot 2
    // changes the current values.
    EXPECT_FLOAT_EQ (p->getParameterDefaultValue (11), p->getState().parameterTable.normalise (11, 1))
        << "a default does not follow later changes";
}

TEST_P (LiveState, NoValueOutsideZeroToOneAfterAnyArrangement)
{
    auto p = makeProcessor();
    auto& table = p->getState().parameterTable;

    // Walks all 64 slots. For each one it checks that every normalised value lies in 0 to 1 and
    // that the stored raw values need no limiting.
    for (int slot = 0; slot < 64; ++slot)
    {
        p->setCurrentProgram (slot);
        for (int i = 0; i < p->getNumParameters(); ++i)
        {
            const auto x = p->getParameter (i);
            ASSERT_TRUE (x >= 0.0f && x <= 1.0f) << "slot " << slot << ", position " << i << ": " << x;
        }

        // What the arrangement and its programs store lies within each range.
        for (int position = 0; position < 256; ++position)
        {
            // Only the first 12 positions of each channel's 16 are checked here, plus positions
            // 2305 to 2311 below.
            if (position % 16 <= 11)
            {
                ASSERT_EQ (table.limitToRange (position, table.getValue (position)), table.getValue (position))
                    << "slot " << slot << ", position " << position;
            }
        }
        for (int position = 2305; position <= 2311; ++position)
            ASSERT_EQ (table.limitToRange (position, table.getValue (position)), table.getValue (position))
                << "slot " << slot << ", position " << position;
    }
}

TEST_P (LiveState, OneActiveStereoInputAndOutput)
{
    auto p = makeProcessor();
    using Set = juce::AudioChannelSet;

    ASSERT_EQ (p->getBusCount (true), 1);
    ASSERT_EQ (p->getBusCount (false), 1);
    for (bool input : { true, false })
    {
        auto* bus = p->getBus (input, 0);
        EXPECT_TRUE (bus->isEnabled());
        EXPECT_TRUE (bus->isEnabledByDefault());
        EXPECT_EQ (bus->getCurrentLayout(), Set::stereo());
        // What the VST2 wrapper announces as the module's channel count.
        EXPECT_EQ (bus->getMaxSupportedChannels (64), 2);
    }
    EXPECT_EQ (p->getTotalNumInputChannels(), 2);
    EXPECT_EQ (p->getTotalNumOutputChannels(), 2);

    auto layout = p->getBusesLayout();
    EXPECT_TRUE (p->checkBusesLayoutSupported (layout));
    // Only a stereo output is accepted; mono, disabled and 5.1 must each be refused.
    for (const auto& other : { Set::mono(), Set::disabled(), Set::create5point1() })
    {
        auto changed = layout;
        changed.outputBuses.getReference (0) = other;
        EXPECT_FALSE (p->checkBusesLayoutSupported (changed)) << other.getDescription();
    }
}

INSTANTIATE_TEST_SUITE_P (Modules, LiveState,
                          ::testing::Values (juce::AudioProcessor::wrapperType_VST3, juce::AudioProcessor::wrapperType_VST),
                          moduleName);

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
