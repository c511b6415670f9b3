/*
 * Drives MidiCntrState's MIDI input with messages sent from the simulated instrument. It checks
 * the four queues the handler fills: MIDI for the host, pairs of host parameter position and
 * value, state codes for the editor, and parameter events. The fixture opens both ports on "ZQ 6",
 * zeroes the controller block of the parameter table and empties every queue, so each case sees
 * only what its own message produced. Queue reads and clears hold state->lock, because the
 * messages arrive on the instrument's thread.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "platform/SimulatedObjectBank.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"

namespace
{
using Bytes = std::vector<uint8_t>;

class MidiInputHandling : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        state = std::make_unique<MidiCntrState>();
        // The checks rely on an open output; the ASSERT stops the case before it runs against
        // closed ports.
        ASSERT_TRUE (state->ports->outputOpen);
        // Program 1 may give controllers start values; these tests start from 0.
        for (int p = 256; p < 2304; ++p)
            state->parameterTable.setValue (p, 0);
        // Clearing after construction drops whatever the constructor queued, so each case starts
        // from empty queues.
        clearQueues();
    }

    void TearDown() override { state.reset(); }

    void clearQueues()
    {
        // Held under the state's lock, because the input handler adds to these queues from the
        // instrument's thread.
        const juce::ScopedLock sl (state->lock);
        state->stateCodes.clear();
        state->parameterEvents.clear();
        state->hostChangePositions.clear();
        state->hostChangeValues.clear();
        state->hostMidiOut.clear();
    }

    /** Sends bytes from the instrument's own thread, as the hardware input would. */
    void fromInstrument (const Bytes& bytes)
    {
        zq6.sendToPlugin (juce::MidiMessage (bytes.data(), (int) bytes.size()));
    }

    std::vector<Bytes> hostMidi()
    {
        std::vector<Bytes> out;
        const juce::ScopedLock sl (state->lock);
        // Each queued host message is copied byte by byte while the lock is held, so the result
        // stays valid after the lock is released.
        for (const auto meta : state->hostMidiOut)
            out.emplace_back (meta.data, meta.data + meta.numBytes);
        return out;
    }

    std::vector<std::pair<int, int>> hostPairs()
    {
        std::vector<std::pair<int, int>> pairs;
        const juce::ScopedLock sl (state->lock);
        // Positions and values are parallel arrays; index i of each forms one pair.
        for (int i = 0; i < state->hostChangePositions.size(); ++i)
            pairs.push_back ({ state->hostChangePositions[i], state->hostChangeValues[i] });
        return pairs;
    }

    std::vector<uint32_t> codes()
    {
        std::vector<uint32_t> out;
        const juce::ScopedLock sl (state->lock);
        for (auto c : state->stateCodes)
            out.push_back ((uint32_t) c);
        return out;
    }

    SimulatedZq6 zq6;
    std::unique_ptr<MidiCntrState> state;
};
} // namespace

TEST_F (MidiInputHandling, MessagesUpdateValuesHostAndEditor)
{
    struct Case
    {
        const char* what;
        Bytes message;
        std::vector<Bytes> toHost;
        std::vector<std::pair<int, int>> pairs;
        std::vector<uint32_t> stateCodes;
        int events;
    };
    // Controller positions follow 256 + channel * 128 + controller. For example, controller 7 on
    // channel 0 is 263, modulation on channel 2 is 256 + 256 + 1 = 513, and bank select (32) is
    // 288. Pitch bend sits at 2314 + channel, channel pressure at 2330 + channel, and poly
    // pressure on channel 0 at 2346 + note. Bend bytes 00 40 give 0x40 << 7 = 8192.
    const Case cases[] = {
        { "controller 7", { 0xB0, 0x07, 0x64 }, {}, { { 263, 100 } }, {}, 1 },
        { "modulation ch.3", { 0xB2, 0x01, 0x40 }, { { 0xB2, 0x01, 0x40 } }, { { 513, 64 } }, { 0xB0020140 }, 1 },
        { "bank select", { 0xB0, 0x20, 0x02 }, { { 0xB0, 0x20, 0x02 } }, { { 288, 2 } }, {}, 1 },
        { "controller 0 is kept, not passed on", { 0xB0, 0x00, 0x05 }, {}, { { 256, 5 } }, {}, 1 },
        { "note on", { 0x92, 0x3C, 0x64 }, { { 0x92, 0x3C, 0x64 } }, {}, { 0x90023C64 }, 0 },
        { "note on velocity 0", { 0x90, 0x3C, 0x00 }, { { 0x90, 0x3C, 0x00 } }, {}, { 0x80003C00 }, 0 },
        { "note off", { 0x81, 0x3D, 0x10 }, { { 0x81, 0x3D, 0x10 } }, {}, { 0x80013D00 }, 0 },
        { "all notes off", { 0xB0, 0x7B, 0x00 }, {}, {}, {}, 0 },
        { "pitch bend ch.4", { 0xE3, 0x00, 0x40 }, {}, { { 2317, 8192 } }, { 0xE0032000 }, 0 },
        { "channel pressure", { 0xD1, 0x22 }, {}, { { 2331, 34 } }, {}, 0 },
        { "poly pressure", { 0xA0, 0x3C, 0x11 }, {}, { { 2346 + 60, 17 } }, {}, 0 },
        { "clock", { 0xF8 }, {}, {}, {}, 0 },
    };

    // State codes pack status, channel index and two data bytes; for example, 0xB0020140 is
    // controller 1, value 0x40, on channel index 2. A note on with velocity 0 is coded as a note
    // off, and a note off's velocity becomes 0.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        clearQueues();
        fromInstrument (c.message);
        EXPECT_EQ (hostMidi(), c.toHost);
        EXPECT_EQ (hostPairs(), c.pairs);
        EXPECT_EQ (codes(), c.stateCodes);
        // Only the controller cases other than all notes off add a parameter event.
        EXPECT_EQ (state->parameterEvents.size(), c.events);
    }

    // The last values stay in the table. Sending controller 7 with the same value again gives no
    // host pair, so unchanged values are skipped.
    EXPECT_EQ (state->parameterTable.getValue (263), 100);
    EXPECT_EQ (state->parameterTable.getValue (2317), 8192);
    clearQueues();
    fromInstrument ({ 0xB0, 0x07, 0x64 });
    EXPECT_TRUE (hostPairs().empty());
}

TEST_F (MidiInputHandling, ProgramChangesUseTheLastBankAndSkipRepeats)
{
    // Bank 2, then program 5 on channel index 0, give id 2 * 128 + 5 = 261, which is stored in
    // channelProgram and at parameter 0 * 16 + 11. The host gets the bank at 14 and the program at
    // 15.
    fromInstrument ({ 0xB0, 0x20, 0x02 });
    fromInstrument ({ 0xC0, 0x05 });
    EXPECT_EQ (state->channelProgram[0], 261);
    EXPECT_EQ (state->parameterTable.getValue (11), 261);
    EXPECT_EQ (hostMidi().back(), (Bytes { 0xC0, 0x05 }));
    const auto pairs = hostPairs();
    ASSERT_GE (pairs.size(), 2u);
    EXPECT_EQ (pairs[pairs.size() - 2], (std::pair<int, int> { 14, 2 }));
    EXPECT_EQ (pairs.back(), (std::pair<int, int> { 15, 5 }));

    clearQueues();
    // The same program again still reaches the host as MIDI, but adds no parameter pairs.
    fromInstrument ({ 0xC0, 0x05 });
    EXPECT_TRUE (hostPairs().empty());
    EXPECT_EQ (hostMidi(), (std::vector<Bytes> { { 0xC0, 0x05 } }));

    // The first program change of a channel with no bank before it gives id 0: nothing.
    clearQueues();
    fromInstrument ({ 0xC5, 0x00 });
    EXPECT_TRUE (hostPairs().empty());
    EXPECT_EQ (state->parameterEvents.size(), 0);
}

TEST_F (MidiInputHandling, SysExIsGatheredAndRouted)
{
    // Another maker's message is dropped; an identity reply goes on line.
    fromInstrument ({ 0xF0, 0x41, 0x10, 0x42, 0x12, 0xF7 });
    EXPECT_TRUE (codes().empty());

    // A message split over two deliveries is gathered until its end: the echoed
    // identity request counts as a reply and brings the device on line.
    fromInstrument ({ 0xF0, 0x7E, 0x7F, 0x06, 0x01 });
    // The unfinished message waits in sysexGather until its 0xF7 arrives; no state code appears
    // before then.
    EXPECT_FALSE (state->sysexGather.isEmpty());
    EXPECT_TRUE (codes().empty());
    fromInstrument ({ 0xF7 });
    EXPECT_TRUE (state->sysexGather.isEmpty());
    EXPECT_EQ (codes(), (std::vector<uint32_t> { 0x03000000 }));
}

TEST_F (MidiInputHandling, MasterEditOfProgramsMovesTheChannelPrograms)
{
    // The master part that names each channel's program: 8 bytes per channel, the
    // program ID big-endian at bytes 2 and 3.
    auto programsPart = [] (std::initializer_list<std::pair<int, int>> programs)
    {
        // Every channel starts at program id 1 (byte 3 = 1), so channels not in the list read
        // program 1.
        Bytes part (16 * 8, 0);
        for (int ch = 0; ch < 16; ++ch)
            part[(size_t) ch * 8 + 3] = 1;
        for (const auto& [ch, id] : programs)
        {
            part[(size_t) ch * 8 + 2] = (uint8_t) (id >> 8);
            part[(size_t) ch * 8 + 3] = (uint8_t) (id & 0xFF);
        }
        return part;
    };
    // Command numbers for editReply: 4 edits the master object, 2 an edited program.
    constexpr int editMaster = 4, editProgram = 2;

    // A master object that already names program 400 for channel index 2: only an edit
    // of the programs part makes the channels follow it.
    {
        const juce::ScopedLock sl (state->lock);
        const auto part = programsPart ({ { 2, 400 } });
        // setPart fills the master object directly under the lock, with no incoming MIDI, so no
        // channel moves yet.
        state->model.masterObject->setPart (4, juce::MemoryBlock (part.data(), part.size()));
    }
    // Edits to master parts 0 and 2, and to part 3 of a program, carry a programs part, yet none
    // may move a channel or give host pairs.
    for (const auto& [command, part] : { std::pair<int, int> { editMaster, 0 }, { editMaster, 2 }, { editProgram, 3 } })
    {
        SCOPED_TRACE (juce::String (command) + " part " + juce::String (part));
        fromInstrument (SimulatedObjectBank::editReply (command, 0, 0, part, 0, programsPart ({ { 5, 9 } })));
        EXPECT_EQ (state->channelProgram[2], 1);
        EXPECT_TRUE (hostPairs().empty());
    }

    // Only master part 3 moves channels: channel index 1 goes to 300, and parameter 1 * 16 + 11 =
    // 27 follows it.
    fromInstrument (SimulatedObjectBank::editReply (editMaster, 0, 0, 3, 0, programsPart ({ { 1, 300 } })));
    EXPECT_EQ (state->channelProgram[1], 300);
    EXPECT_EQ (state->parameterTable.getValue (27), 300);
    EXPECT_EQ (state->channelProgram[2], 1) << "the edit replaced the part that named 400";
    // 300 splits into bank 2 and program 44 (2 * 128 + 44), sent at positions 1 * 16 + 14 and 1 *
    // 16 + 15 between the whole-change markers.
    EXPECT_EQ (hostPairs(), (std::vector<std::pair<int, int>> { { MidiCntrState::wholeChangeBegins, 0 }, { 30, 2 }, { 31, 44 }, { MidiCntrState::wholeChangeEnds, 0 } }));
    EXPECT_EQ (state->parameterEvents.size(), 0);
}

TEST_F (MidiInputHandling, UnendingSysExDoesNotGrowWithoutBound)
{
    // 1000 bytes that open a SysEx but never close it, passed straight to
    // handleIncomingMidiMessage with no source device.
    Bytes start (1000, 0x11);
    start[0] = 0xF0;
    state->handleIncomingMidiMessage (nullptr, juce::MidiMessage (start.data(), (int) start.size()));

    const Bytes more (3, 0x22);
    // The loop stops early once the buffer is dropped; either way, its size must stay within
    // maxGatheredSysEx.
    for (int i = 0; i < MidiCntrState::maxGatheredSysEx / 2; ++i)
    {
        state->handleIncomingMidiMessage (nullptr, juce::MidiMessage (0xA0, 0x22, 0x22));
        if (state->sysexGather.isEmpty())
            break;
    }
    EXPECT_LE (state->sysexGather.size(), MidiCntrState::maxGatheredSysEx);
}

TEST (MidiInputHandlingVst2, PassesEverythingButSysExAndClockWhileTheOptionIsOn)
{
    SimulatedZq6 zq6;
    SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
    MidiCntrState state (ModuleKind::vst2);
    // instrumentToHost is the option that passes the instrument's MIDI on to the host in the VST2
    // module.
    state.instrumentToHost = true;

    const std::vector<Bytes> messages = { { 0xB0, 0x07, 0x10 }, { 0xB0, 0x01, 0x10 }, { 0xB0, 0x00, 0x01 },
                                          { 0xE0, 0x00, 0x40 }, { 0xD0, 0x10 }, { 0xF8 }, { 0xC0, 0x02 } };
    for (const auto& m : messages)
        zq6.sendToPlugin (juce::MidiMessage (m.data(), (int) m.size()));

    std::vector<Bytes> passed;
    {
        const juce::ScopedLock sl (state.lock);
        for (const auto meta : state.hostMidiOut)
            passed.emplace_back (meta.data, meta.data + meta.numBytes);
        // Pitch bend and pressure give no host parameter changes in this module.
        for (auto p : state.hostChangePositions)
            EXPECT_LT (p, 2314);
    }
    // The expected list leaves out controller 7 and the 0xF8 clock; the other five pass in their
    // order of arrival.
    EXPECT_EQ (passed, (std::vector<Bytes> { { 0xB0, 0x01, 0x10 }, { 0xB0, 0x00, 0x01 }, { 0xE0, 0x00, 0x40 },
                                             { 0xD0, 0x10 }, { 0xC0, 0x02 } }));

    // With the option off, even a note on adds nothing to hostMidiOut.
    state.instrumentToHost = false;
    {
        const juce::ScopedLock sl (state.lock);
        state.hostMidiOut.clear();
    }
    zq6.sendToPlugin (juce::MidiMessage (0x90, 60, 100));
    const juce::ScopedLock sl (state.lock);
    EXPECT_TRUE (state.hostMidiOut.isEmpty());
}
