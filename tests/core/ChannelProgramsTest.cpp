/*
 * Checks how a channel takes a program: the channel block filled from the program's common bytes,
 * controller names and lists built from the program's table and map, host queues, FX chain
 * rebuilds and master part syncing. Fixture programs are built by makeProgram and stored through
 * useProgramBank under the state lock. nameAt and hostPairs read shared state under the same lock.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "core/MidiCntrState.h"
#include "core/VoxletAudioProcessor.h"
#include "model/BankImageFixture.h"
#include "storage/FileMan.h"
#include "support/TestSupport.h"
#include "support/TestThread.h"

namespace
{
// One table entry of a fixture program: its ID, value and name.
struct Entry
{
    int id, value;
    std::string text;
};

/** A program of the given layer count with a table, a map and a tail; common-block
    bytes are set by the caller. */
juce::MemoryBlock makeProgram (const std::vector<Entry>& table, const std::vector<std::array<int, 4>>& map,
                               int layers = 0)
{
    // The table starts after the layer data. For 0 layers that is byte 250, for 1 layer byte 568
    // (250 + 318), and 32 layers use the fixed offset 10425.
    const int v = layers == 32 ? 10425 : 250 + 318 * layers;
    juce::MemoryOutputStream out;
    out.write ("Fixture program     RN3", 23);
    out.writeRepeatedByte (0, (size_t) (v - 23));
    out.writeShortBigEndian (0x0102);
    out.writeShortBigEndian ((short) table.size());
    for (const auto& e : table)
    {
        out.writeShortBigEndian (0);
        out.writeShortBigEndian ((short) e.id);
        out.writeShortBigEndian ((short) e.value);
        // Each entry is a zero word, the ID, the value, and the text length counting the closing
        // zero byte, followed by the text and that zero.
        out.writeShortBigEndian ((short) (e.text.size() + 1));
        out.write (e.text.data(), e.text.size());
        out.writeByte (0);
    }
    out.writeShortBigEndian (3);
    out.writeShortBigEndian ((short) map.size());
    // Each map row is four bytes. Going by the assignment test, these are the list, the ID, the
    // value and the controller.
    for (const auto& row : map)
        for (int b : row)
            out.writeByte ((char) b);
    out.writeRepeatedByte (0x55, 40);

    auto block = out.getMemoryBlock();
    // Byte 60 holds the layer count. It falls inside the zeros written before the table, so the
    // offsets stay as written.
    block[60] = (char) layers;
    return block;
}

void setBytes (juce::MemoryBlock& block, std::initializer_list<std::pair<int, int>> bytes)
{
    for (auto [pos, value] : bytes)
        block[(size_t) pos] = (char) (uint8_t) value;
}

/** Replaces the state's program bank by fixture programs (IDs up to lastId). */
void useProgramBank (MidiCntrState& state, const std::map<int, juce::MemoryBlock>& programs, int lastId = 400)
{
    const juce::ScopedLock sl (state.lock);
    // lastId + 1 is passed to makeBankImage together with lastId.
    state.model.programBank->store.parseBank (ObjectType::programs,
                                              makeBankImage (ObjectType::programs, programs, lastId + 1), lastId);
}

juce::String nameAt (MidiCntrState& state, int position)
{
    const juce::ScopedLock sl (state.lock);
    return state.parameterTable.name[position];
}

std::vector<std::pair<int, int>> hostPairs (MidiCntrState& state)
{
    std::vector<std::pair<int, int>> pairs;
    const juce::ScopedLock sl (state.lock);
    for (int i = 0; i < state.hostChangePositions.size(); ++i)
        pairs.emplace_back (state.hostChangePositions[i], state.hostChangeValues[i]);
    return pairs;
}

int controllerPosition (int channel, int cc) { return ParameterTable::controller (channel, cc); }

// programOneNames and programOneControllers run in parallel: name i goes on controller i.
const juce::StringArray programOneNames { "Reverb Amount", "Chorus Depth", "Tone", "Brightness", "Attack", "Release",
                                          "Hammer Noise", "Lid Position", "String Res", "Damper Res", "Tremolo Rate",
                                          "Tremolo Depth", "Filter Cutoff", "Resonance", "Detune", "Stereo Width" };
const int programOneControllers[] = { 1, 2, 11, 12, 13, 16, 19, 20, 22, 23, 24, 25, 64, 71, 72, 73 };
} // namespace

TEST (ChannelPrograms, StartUpPutsProgramOneIntoEveryChannelWithoutSending)
{
    MidiCntrState state;
    const auto& table = state.parameterTable;

    EXPECT_TRUE (state.hostChangePositions.isEmpty());
    EXPECT_TRUE (state.parameterEvents.isEmpty());

    // The state lock is held for the per-channel reads that follow.
    const juce::ScopedLock sl (state.lock);
    for (int ch = 0; ch < 16; ++ch)
    {
        SCOPED_TRACE (ch);
        EXPECT_EQ (state.channelProgram[ch], 1);
        EXPECT_EQ (table.getValue (ch * 16 + 11), 1);
        EXPECT_EQ (table.getValue (ch * 16 + 14), 0);
        EXPECT_EQ (table.getValue (ch * 16 + 15), 1);
        EXPECT_EQ (table.getValue (ch * 16 + 0), 1) << "Insert chain";
        EXPECT_EQ (table.getValue (ch * 16 + 3), 2) << "AUX 1 chain";
        EXPECT_EQ (table.getValue (ch * 16 + 6), 3) << "AUX 2 chain";
        EXPECT_EQ (table.getValue (ch * 16 + 4), 40);
        EXPECT_EQ (table.getValue (ch * 16 + 5), 1);
        EXPECT_EQ (table.getValue (ch * 16 + 7), 20);
        EXPECT_EQ (table.getValue (ch * 16 + 8), 0);
        EXPECT_EQ (state.model.getEditedProgram (ch)->getName().trimEnd(), "Voxlet Grand");
    }

    const auto& vpt = *state.model.getEditedProgram (0)->vptData;
    ASSERT_EQ (vpt.programList.count, 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (vpt.programList.getName (i), programOneNames[i]);
    for (int i = 16; i < 39; ++i)
        EXPECT_EQ (vpt.programList.getName (i), "");
    // 39 map entries and 39 rows, of which only the first 16 names of the program list are set.
    EXPECT_EQ (vpt.mapCount, 39);
    EXPECT_EQ (vpt.rowCount, 39);

    // Chain 1 closes with one parameter, " Wet/Dry".
    EXPECT_EQ (vpt.insertList.count, 1);
    EXPECT_EQ (vpt.insertList.getName (0), " Wet/Dry");
}

TEST (ChannelPrograms, ProgramOneNamesItsControllers)
{
    MidiCntrState state;
    const auto& table = state.parameterTable;

    for (int ch : { 0, 15 })
    {
        for (int i = 0; i < 16; ++i)
        {
            const int position = controllerPosition (ch, programOneControllers[i]);
            EXPECT_EQ (nameAt (state, position), programOneNames[i]) << position;
            // Every fifth entry (i = 4, 9, 14) starts at 0, and the others at 64 + i. For example,
            // Attack on controller 13 is 0 and Tone on controller 11 is 66.
            EXPECT_EQ (table.getValue (position), i % 5 == 4 ? 0 : 64 + i) << position;
        }

        // The Insert, AUX 1 and AUX 2 rows on controllers 26, 27, 28; the bank select
        // controller and a controller that a parameter already plays stay as they were.
        EXPECT_EQ (nameAt (state, controllerPosition (ch, 26)), " Wet/Dry");
        EXPECT_EQ (table.getValue (controllerPosition (ch, 26)), 64);
        EXPECT_NE (nameAt (state, controllerPosition (ch, 27)), "");
        EXPECT_NE (nameAt (state, controllerPosition (ch, 28)), "");
        EXPECT_EQ (nameAt (state, controllerPosition (ch, 0)), "");
        EXPECT_EQ (nameAt (state, controllerPosition (ch, 71)), "Resonance");
        EXPECT_EQ (nameAt (state, controllerPosition (ch, 7)), "") << "global rows assign nothing";

        const juce::ScopedLock sl (state.lock);
        const auto& lists = state.controllerLists;
        // Lists 1 to 4 hold the program, AUX 1, AUX 2 and Insert controllers, the last on
        // controller 26.
        EXPECT_EQ (lists.getCount (1, ch), 16);
        EXPECT_EQ (lists.getController (1, ch, 6), 19);
        EXPECT_EQ (lists.getCount (4, ch), 1);
        EXPECT_EQ (lists.getController (4, ch, 0), 26);
        EXPECT_EQ (lists.getCount (2, ch), 1);
        EXPECT_EQ (lists.getController (2, ch, 0), 27);
        EXPECT_EQ (lists.getCount (3, ch), 1);
        EXPECT_EQ (lists.getController (3, ch, 0), 28);
    }

    EXPECT_EQ (state.getHostParameterName (controllerPosition (0, 19)), "Hammer Noise Ch.1");
    // A controller without an assigned name shows as "MIDI" with its number and the channel
    // counted from 1.
    EXPECT_EQ (state.getHostParameterName (controllerPosition (3, 5)), "MIDI 5 Ch.4");
}

TEST (ChannelPrograms, HostSeesTheAssignedNamesInBothModules)
{
    for (auto type : { juce::AudioProcessor::wrapperType_VST, juce::AudioProcessor::wrapperType_VST3 })
    {
        ScopedModuleType t (type);
        VoxletAudioProcessor processor;
        // 256 + 19 and 256 + 128 + 64 carry the names of the controllers at channel 0, controller
        // 19 and channel 1, controller 64.
        EXPECT_EQ (processor.getParameterName (256 + 19), "Hammer Noise Ch.1");
        EXPECT_EQ (processor.getParameterName (256 + 128 + 64), "Filter Cutoff Ch.2");
    }
}

TEST (ChannelPrograms, ChannelBlockFromTheProgramsCommonBlock)
{
    auto first = makeProgram ({}, {});
    // Byte 111 = 0x85 gives level 5 (k = 4) from bits 0 to 6 and switch 1 (k = 5) from bit 7. Byte
    // 80 = 0xF4 is -12 as a signed byte (k = 10).
    setBytes (first, { { 108, 0x03 }, { 109, 0x01 }, { 110, 0x02 }, { 111, 0x85 }, { 112, 0xC0 }, { 121, 0 },
                       { 122, 5 }, { 133, 0 }, { 134, 7 }, { 80, 0xF4 }, { 83, 0x40 } });
    auto second = makeProgram ({}, {});
    setBytes (second, { { 83, 0xF6 }, { 80, 0x06 }, { 111, 0x7F }, { 112, 0x00 } });

    ScopedUserBankFiles userFiles;
    MidiCntrState state;
    useProgramBank (state, { { 133, first }, { 300, second } });
    const auto& table = state.parameterTable;

    state.loadChannelProgram (133, 0);
    const std::pair<int, int> expected[] = { { 0, 258 }, { 1, 1 }, { 3, 5 },  { 4, 5 },   { 5, 1 },  { 6, 7 },
                                             { 7, 64 },  { 8, 1 }, { 9, 64 }, { 10, -12 }, { 11, 133 }, { 14, 1 },
                                             { 15, 5 } };
    for (auto [k, value] : expected)
        EXPECT_EQ (table.getValue (k), value) << "k = " << k;

    state.loadChannelProgram (300, 0);
    // Byte 83 = 0xF6 reads as -10, and byte 80 = 0x06 as 6.
    EXPECT_EQ (table.getValue (9), -10) << "a left pan is a signed byte";
    EXPECT_EQ (table.getValue (10), 6);
    EXPECT_EQ (table.getValue (4), 100) << "an Aux 1 level of 127 is limited to the range 0..100";
    EXPECT_EQ (table.getValue (5), 0);
    EXPECT_EQ (table.getValue (0), 0);

    // A program the store does not hold: the channel takes its ID, the rest comes again
    // from the edited program it had.
    state.parameterTable.setValue (5 * 16 + 9, 99);
    state.loadChannelProgram (300, 5);
    state.loadChannelProgram (4200, 5);
    EXPECT_EQ (state.channelProgram[5], 4200);
    EXPECT_EQ (table.getValue (91), 4200);
    EXPECT_EQ (table.getValue (94), 32);
    EXPECT_EQ (table.getValue (95), 104);
    EXPECT_EQ (table.getValue (5 * 16 + 9), -10);
    EXPECT_EQ (state.model.getEditedProgram (5)->data, second);
}

TEST (ChannelPrograms, LoadsThatDoNothing)
{
    ScopedUserBankFiles userFiles;
    MidiCntrState state;
    useProgramBank (state, { { 133, makeProgram ({}, {}) } });
    auto& table = state.parameterTable;

    // Program numbers 0 and below are ignored, so channel 3 keeps program 1.
    for (int program : { 0, -5 })
    {
        state.loadChannelProgram (program, 3);
        EXPECT_EQ (state.channelProgram[3], 1);
        EXPECT_EQ (table.getValue (3 * 16 + 11), 1);
    }
    // Channels 16 and -1 are outside 0..15. The checks that follow show nothing was queued or
    // sent.
    state.loadChannelProgram (133, 16);
    state.loadChannelProgram (133, -1);

    state.loadChannelProgram (133, 0);
    table.setValue (9, 33);
    state.model.getEditedProgram (0)->data[0] = 'X';
    // The channel already holds program 133, so this load neither reapplies the values nor
    // replaces the edited data.
    state.loadChannelProgram (133, 0);
    EXPECT_EQ (table.getValue (9), 33) << "the same program again does not refresh the channel";
    EXPECT_EQ (state.model.getEditedProgram (0)->data[0], 'X') << "nor replace edits made to it";

    EXPECT_TRUE (state.hostChangePositions.isEmpty());
    EXPECT_TRUE (state.parameterEvents.isEmpty());
}

TEST (ChannelPrograms, ApplyQueuesBankAndNumberForTheHost)
{
    MidiCntrState state;
    // Position 27 is 16 + 11, the program of channel 1. 300 = 2 * 128 + 44, so bank 2 goes to
    // position 30 and number 44 to position 31. The first flag queues them for the host, and the
    // second, left unset, sends no parameter event.
    state.applyChannelProgram (27, 300, true, false);
    EXPECT_EQ (state.channelProgram[1], 300);
    EXPECT_EQ (hostPairs (state), (std::vector<std::pair<int, int>> { { 30, 2 }, { 31, 44 } }));
    EXPECT_TRUE (state.parameterEvents.isEmpty());

    // Position 43 is the program of channel 2. Here only a parameter event is made and nothing is
    // queued.
    state.applyChannelProgram (43, 5, false, true);
    EXPECT_EQ (state.channelProgram[2], 5);
    EXPECT_EQ (hostPairs (state).size(), 2u);
    ASSERT_EQ (state.parameterEvents.size(), 1);
}

TEST (ChannelPrograms, SettingAnFxChainRebuildsTheChannelsParameters)
{
    MidiCntrState state;
    // Position 3 is channel 0's AUX 1 chain, which takes send mode 13.
    ASSERT_EQ (state.parameterTable.sendMode[3], 13);

    state.setParameterFromInstrument (3, 9, false, true);
    EXPECT_EQ (state.parameterTable.getValue (3), 9);
    EXPECT_TRUE (state.hostChangePositions.isEmpty());
    ASSERT_EQ (state.parameterEvents.size(), 1);

    const juce::ScopedLock sl (state.lock);
    auto& chains = *state.model.fxChainBank;
    // The expected AUX 1 list is parsed from chain 9's parameter range in the same way the rebuild
    // reads it.
    chains.indexChainEffects (9);
    VptData expected;
    VptData::parseList (expected.aux1List,
                        chains.store.extractRange (9, chains.endOffset, chains.getChainParamListSize (9)));
    const auto& vpt = *state.model.getEditedProgram (0)->vptData;
    ASSERT_EQ (vpt.aux1List.count, expected.aux1List.count);
    ASSERT_GT (expected.aux1List.count, 0);
    for (int i = 0; i < expected.aux1List.count; ++i)
    {
        EXPECT_EQ (vpt.aux1List.getId (i), expected.aux1List.getId (i));
        EXPECT_EQ (vpt.aux1List.getName (i), expected.aux1List.getName (i));
    }
    EXPECT_EQ (vpt.insertList.getName (0), " Wet/Dry") << "the other chains stay";
}

TEST (ChannelPrograms, ControllerAssignmentRules)
{
    auto program = makeProgram ({ { 5, 10, "Five" }, { 6, 10, "Six" }, { 7, 10, "Seven" }, { 8, 10, "Eight" } },
                                { { 1, 5, 11, 0 },     // bank select: never assigned
                                  { 1, 6, 12, 32 },    // nor its pair
                                  { 1, 7, 13, 40 },
                                  { 2, 8, 14, 40 },    // a controller already given
                                  { 3, 99, 15, 41 },   // an ID no list holds
                                  { 0, 5, 16, 42 },    // a global row
                                  { 4, 6, 17, 0x90 },  // no controller
                                  { 12, 8, 18, 43 } }); // a layer insert row
    ScopedUserBankFiles userFiles;
    MidiCntrState state;
    useProgramBank (state, { { 2, program } });
    // The value 77 marks controllers that the load must leave untouched.
    for (int cc : { 0, 32, 40, 41, 42, 43 })
        state.parameterTable.setValue (controllerPosition (4, cc), 77);

    state.loadChannelProgram (2, 4);

    EXPECT_EQ (nameAt (state, controllerPosition (4, 0)), "");
    EXPECT_EQ (nameAt (state, controllerPosition (4, 32)), "");
    EXPECT_EQ (state.parameterTable.getValue (controllerPosition (4, 32)), 77);
    EXPECT_EQ (nameAt (state, controllerPosition (4, 40)), "Seven");
    // A row taken from list 1 sets both the name and the value 13 on controller 40.
    EXPECT_EQ (state.parameterTable.getValue (controllerPosition (4, 40)), 13);
    EXPECT_EQ (nameAt (state, controllerPosition (4, 41)), "");
    // An ID that no list holds still sets the value 15, but no name.
    EXPECT_EQ (state.parameterTable.getValue (controllerPosition (4, 41)), 15);
    EXPECT_EQ (state.parameterTable.getValue (controllerPosition (4, 42)), 77);
    EXPECT_EQ (state.parameterTable.getValue (controllerPosition (4, 43)), 77);
    EXPECT_EQ (nameAt (state, controllerPosition (4, 19)), "Hammer Noise") << "positions the map leaves keep their names";

    const juce::ScopedLock sl (state.lock);
    // Only controllers 40 and 41 enter lists. Row 2's controller is already given, and 0x90 names
    // no controller.
    EXPECT_EQ (state.controllerLists.getCount (1, 4), 1);
    EXPECT_EQ (state.controllerLists.getCount (2, 4), 0);
    EXPECT_EQ (state.controllerLists.getCount (3, 4), 1);
    EXPECT_EQ (state.controllerLists.getCount (4, 4), 0);
    EXPECT_EQ (state.controllerLists.getCount (1, 3), 16) << "other channels keep their lists";
}

TEST (ChannelPrograms, ThirtyTwoLayerProgramAndSmallTables)
{
    auto big = makeProgram ({ { 1, 1, "Deep parameter" }, { 2, 1, "Second one" } },
                            { { 1, 1, 5, 50 }, { 1, 2, 6, 51 }, { 1, 1, 7, 52 }, { 1, 2, 8, 53 } }, 32);
    auto tiny = makeProgram ({}, { { 1, 1, 1, 60 } });

    ScopedUserBankFiles userFiles;
    MidiCntrState state;
    useProgramBank (state, { { 10, big }, { 11, tiny } });
    // With 32 layers the table begins at byte 10425, and its names still reach controllers 50 and
    // 53.
    state.loadChannelProgram (10, 2);
    EXPECT_EQ (nameAt (state, controllerPosition (2, 50)), "Deep parameter");
    EXPECT_EQ (nameAt (state, controllerPosition (2, 53)), "Second one");

    // A table without entries leaves the program list and the map as they were.
    state.loadChannelProgram (11, 2);
    const juce::ScopedLock sl (state.lock);
    const auto& vpt = *state.model.getEditedProgram (2)->vptData;
    // The counts are those left by the 32-layer program, and the tiny program's map row gives
    // controller 60 no name.
    EXPECT_EQ (vpt.programList.count, 2);
    EXPECT_EQ (vpt.mapCount, 4);
    EXPECT_EQ (nameAt (state, controllerPosition (2, 60)), "");
}

TEST (ChannelPrograms, ChainWithoutParameterListKeepsTheOldList)
{
    MidiCntrState state;
    const juce::ScopedLock sl (state.lock);
    auto& chains = *state.model.fxChainBank;

    // An ID without a chain gives no list bytes: the AUX 2 list of chain 3 stays.
    const auto before = state.model.getEditedProgram (0)->vptData->aux2List.names;
    // ID 8190 has no chain, so rebuilding from it yields no list bytes.
    ASSERT_FALSE (chains.store.hasObject (8190));
    state.rebuildChannelParameterData (0, 1, 2, 8190);
    EXPECT_EQ (state.model.getEditedProgram (0)->vptData->aux2List.names, before);
}

TEST (ChannelPrograms, MasterEditSyncsTheChannelPrograms)
{
    MidiCntrState state;
    juce::MemoryBlock part (12, true);
    // Each channel has 8 bytes in the part, with its program big-endian at offsets 2 and 3. Bytes
    // 10 and 11 are channel 1's program, 300, and a 12-byte part reaches only channels 0 and 1.
    setBytes (part, { { 2, 0 }, { 3, 1 }, { 10, 300 >> 8 }, { 11, 300 & 0xFF } });
    state.model.masterObject->setPart (4, part);
    state.parameterTable.setValue (11, 0);

    state.syncChannelProgramsFromMaster();
    EXPECT_EQ (state.parameterTable.getValue (11), 0) << "0 counts as program 1: channel 1 is left alone";
    EXPECT_EQ (state.channelProgram[1], 300);
    // Channel 1's change is queued as bank 2 and number 44, bracketed by the whole-change markers.
    // No parameter event is made.
    EXPECT_EQ (hostPairs (state), (std::vector<std::pair<int, int>> { { MidiCntrState::wholeChangeBegins, 0 }, { 30, 2 }, { 31, 44 }, { MidiCntrState::wholeChangeEnds, 0 } }));
    EXPECT_TRUE (state.parameterEvents.isEmpty());
    for (int ch = 2; ch < 16; ++ch)
        EXPECT_EQ (state.channelProgram[ch], 1) << "a part too short to name channel " << ch;

    // A whole part names every channel.
    juce::MemoryBlock whole (200, true);
    // A 200-byte part covers all 16 channels at 8 bytes each, and channel ch takes program 20 +
    // ch.
    for (int ch = 0; ch < 16; ++ch)
        setBytes (whole, { { ch * 8 + 2, 0 }, { ch * 8 + 3, 20 + ch } });
    state.model.masterObject->setPart (4, whole);
    state.syncChannelProgramsFromMaster();
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ (state.parameterTable.getValue (ch * 16 + 11), 20 + ch);
}

TEST (ChannelPrograms, HostNameQueriesSeeWholeNamesWhileProgramsChange)
{
    // Program 2 names controller 19 with a long name. Loading programs 2 and 1 in turn swaps that
    // name while the host reads it.
    auto program = makeProgram ({ { 19, 1, "A rather long parameter name for the race" } }, { { 1, 19, 1, 19 } });
    ScopedUserBankFiles userFiles;
    MidiCntrState state;
    useProgramBank (state, { { 2, program } });

    std::atomic<bool> done { false };
    TestThread loader ([&]
    {
        for (int i = 0; i < 200; ++i)
            state.loadChannelProgram (i % 2 == 0 ? 2 : 1, 0);
        done = true;
    });

    const juce::StringArray allowed { "Hammer Noise Ch.1", "A rather long parameter name for the race Ch.1" };
    // The reads stop when the loader ends or after 30 s. Each name read must be one of the two
    // whole names.
    const auto end = juce::Time::getMillisecondCounter() + 30000;
    while (! done && juce::Time::getMillisecondCounter() < end)
        EXPECT_TRUE (allowed.contains (state.getHostParameterName (controllerPosition (0, 19))));
    EXPECT_TRUE (done) << "the loads do not end";
    loader.join();
}
