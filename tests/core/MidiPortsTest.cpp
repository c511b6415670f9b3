/*
 * Exercises the port handling behind MidiCntrState: the ports file, opening devices by saved name,
 * closing on "NONE", following a reordered or shrinking device list, splitting long SysEx and
 * holding back rapid program messages on a timer. Each case starts with the ports file deleted and
 * a simulated device list that holds "ZQ 6". It then adds devices, writes a ports file and
 * constructs a state. Sent messages are read back from the simulated instrument, waiting for
 * delivery where sending runs on another thread. The last case floods the input while ports open
 * and close, guarded by a watchdog thread.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "core/MidiCntrState.h"
#include "storage/FileMan.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

namespace
{
using Messages = std::vector<juce::String>;

juce::MemoryBlock sysExOfSize (int size)
{
    // Builds a complete SysEx of exactly size bytes: 0xF0, filler masked below 0x80, then 0xF7;
    // size must be at least 2.
    juce::MemoryBlock m ((size_t) size, true);
    auto* b = static_cast<juce::uint8*> (m.getData());
    b[0] = 0xF0;
    for (int i = 1; i < size - 1; ++i)
        b[i] = (juce::uint8) (i & 0x7F);
    b[size - 1] = 0xF7;
    return m;
}

juce::MemoryBlock fileBytes()
{
    return readFileToBlock (getPortsFile());
}

int totalOf (const std::vector<int>& sizes, std::mutex& m)
{
    // The output callback adds pieces from the sending thread while the test thread totals them,
    // so both hold this mutex.
    const std::lock_guard<std::mutex> g (m);
    int total = 0;
    for (auto n : sizes)
        total += n;
    return total;
}

/** Runs the message loop until the program timer has fired (at most 5 s). */
void pumpUntilTimerFired (MIDI_PORTS_Control& ports)
{
    // 250 rounds of 20 ms limit the wait to 5 s; the loop ends as soon as the timer stops.
    for (int i = 0; i < 250 && ports.isTimerRunning(); ++i)
        pumpMessages (20);
}

class MidiPorts : public ::testing::Test
{
protected:
    void SetUp() override { getPortsFile().deleteFile(); }

    SimulatedZq6 zq6;
};
} // namespace

TEST_F (MidiPorts, FirstStartWritesTheDefaultFileAndOpensNothing)
{
    MidiCntrState state;

    // The default file is exactly these 15 bytes holding three "NONE" names, and nothing opens for
    // them.
    EXPECT_EQ (fileBytes(), juce::MemoryBlock ("NONE\x0FNONE\x10NONE\x11", 15));
    EXPECT_EQ (state.portNames, juce::StringArray ({ "NONE", "NONE", "NONE" }));
    EXPECT_FALSE (state.ports->inputOpen);
    EXPECT_FALSE (state.ports->outputOpen);
    EXPECT_EQ (zq6.devices().getNumOpenInputs() + zq6.devices().getNumOpenOutputs(), 0);
}

TEST_F (MidiPorts, SavedPortsOpenByName)
{
    // A second input moved to index 0 pushes "ZQ 6" to index 1, so the saved name, not an index,
    // must locate it.
    zq6.devices().addInput ({ "Other In", "other-in" });
    zq6.devices().moveDevice (true, 1, 0);
    SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");

    MidiCntrState state;

    EXPECT_TRUE (state.ports->inputOpen);
    EXPECT_EQ (state.ports->inputIndex, 1);
    EXPECT_TRUE (state.ports->outputOpen);
    EXPECT_EQ (state.ports->outputIndex, 0);
    EXPECT_EQ (zq6.devices().getNumOpenInputs(), 1);
    EXPECT_EQ (zq6.devices().getNumOpenOutputs(), 1);

    // Nothing is sent at load.
    EXPECT_TRUE (zq6.settledMessages().empty());
}

TEST_F (MidiPorts, NamesThatMatchNoDeviceOrAreTooShortOpenNothing)
{
    // Devices named "ZQ" exist, yet a saved "ZQ" opens nothing; "ZQ 7" and "ZQ 6" with a trailing
    // space open nothing either.
    zq6.devices().addInput ({ "ZQ", "short-in" });
    zq6.devices().addOutput ({ "ZQ", "short-out" }, nullptr);

    const std::pair<const char*, const char*> cases[] = { { "NONE", "NONE" }, { "ZQ", "ZQ" }, { "ZQ 7", "ZQ 6 " } };

    for (const auto& [input, output] : cases)
    {
        SCOPED_TRACE (juce::String (input) + " / " + output);
        SimulatedZq6::writePortsFile (input, output);
        MidiCntrState state;

        EXPECT_FALSE (state.ports->inputOpen);
        EXPECT_FALSE (state.ports->outputOpen);
        EXPECT_EQ (zq6.devices().getNumOpenInputs() + zq6.devices().getNumOpenOutputs(), 0);
    }
}

TEST_F (MidiPorts, ANonAsciiNameOpensAgainFromTheFile)
{
    // A UTF-8 name, so the round trip through the file must keep non-ASCII characters.
    const juce::String name (juce::CharPointer_UTF8 ("Fl\xc3\xbcgel MIDI"));
    zq6.devices().addOutput ({ name, "fluegel" }, nullptr);

    {
        MidiCntrState state;
        // Selection 0 is "NONE" and 1 the "ZQ 6" output, so 2 is the added device, at output index
        // 1 as the later check shows.
        state.selectMidiOutput (2);
        EXPECT_TRUE (state.ports->outputOpen);
        // With argument 1, the current names go to the ports file, and the second state below must
        // read this name back.
        state.loadSavePortsFile (1);
    }

    MidiCntrState state;
    EXPECT_EQ (state.portNames[1], name);
    EXPECT_TRUE (state.ports->outputOpen);
    EXPECT_EQ (state.ports->outputIndex, 1);
}

TEST_F (MidiPorts, ChoosingNoneClosesThePort)
{
    SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
    MidiCntrState state;
    ASSERT_TRUE (state.ports->outputOpen);

    state.selectMidiOutput (0);
    EXPECT_EQ (state.portNames[1], "NONE");
    EXPECT_FALSE (state.ports->outputOpen);
    EXPECT_EQ (zq6.devices().getNumOpenOutputs(), 0);

    // With the output closed, these sends produce no message at the instrument.
    state.sendNoteOn (1, 60, 100);
    state.sendParameter (9, 0, 0, 44100.0);
    state.sendIdentityRequest();
    EXPECT_TRUE (zq6.settledMessages().empty());

    state.selectMidiInput (0);
    EXPECT_EQ (state.portNames[0], "NONE");
    EXPECT_FALSE (state.ports->inputOpen);
    EXPECT_EQ (zq6.devices().getNumOpenInputs(), 0);
}

TEST_F (MidiPorts, AnIndexPastTheListLeavesTheOutputClosed)
{
    zq6.devices().addOutput ({ "B", "b" }, nullptr);
    zq6.devices().addOutput ({ "C", "c" }, nullptr);
    SimulatedZq6::writePortsFile ("NONE", "ZQ 6");
    MidiCntrState state;
    ASSERT_EQ (state.ports->outputs.size(), 3);

    // false chooses the output side; index 5 lies past the three outputs, so nothing opens and the
    // index becomes -1.
    state.openMidiPort (false, 5);
    EXPECT_FALSE (state.ports->outputOpen);
    EXPECT_EQ (state.ports->outputIndex, -1);
}

TEST_F (MidiPorts, AReorderedListKeepsTheOpenEntry)
{
    zq6.devices().addOutput ({ "B", "b" }, nullptr);
    zq6.devices().addOutput ({ "C", "c" }, nullptr);
    SimulatedZq6::writePortsFile ("NONE", "ZQ 6");
    MidiCntrState state;
    ASSERT_EQ (state.ports->outputIndex, 0);
    // Kept to check that the list update moves this same entry object instead of creating a new
    // one.
    auto* openEntry = state.ports->outputs[0].get();

    // Moves the ZQ 6 output from position 0 to 2. hasDeviceListChanged must notice the new order
    // before updateDeviceList rebuilds the list.
    zq6.devices().moveDevice (false, 0, 2);
    EXPECT_TRUE (state.ports->hasDeviceListChanged (zq6.devices().getOutputs(), false));
    state.ports->updateDeviceList (false);

    ASSERT_EQ (state.ports->outputs.size(), 3);
    EXPECT_EQ (state.ports->outputs[2].get(), openEntry);
    EXPECT_EQ (state.ports->outputs[0]->deviceInfo.name, "B");
    // The entry keeps its open device, outputIndex follows it to 2, and a note still reaches the
    // instrument.
    EXPECT_NE (openEntry->outDevice, nullptr);
    EXPECT_TRUE (state.ports->outputOpen);
    EXPECT_EQ (state.ports->outputIndex, 2);

    state.sendNoteOn (1, 60, 100);
    ASSERT_TRUE (zq6.waitForMessages (1));
    EXPECT_EQ (zq6.hexMessages(), Messages { "90 3C 64" });

    // The open device disappears: the output closes instead of naming another device.
    zq6.devices().removeOutput (SimulatedZq6::outputId);
    state.ports->updateDeviceList (false);
    EXPECT_FALSE (state.ports->outputOpen);
    EXPECT_EQ (state.ports->outputIndex, -1);
    EXPECT_EQ (zq6.devices().getNumOpenOutputs(), 0);
}

TEST_F (MidiPorts, LongSysExGoesOutInPiecesOf256Bytes)
{
    SimulatedZq6::writePortsFile ("NONE", "ZQ 6");
    MidiCntrState state;

    std::vector<int> pieces;
    std::mutex piecesMutex;
    // A second output that records the size of every block it receives, called on the sending
    // thread.
    zq6.devices().addOutput ({ "Pieces", "pieces" }, [&] (const juce::uint8*, int size)
    {
        const std::lock_guard<std::mutex> g (piecesMutex);
        pieces.push_back (size);
    });
    state.selectMidiOutput (2);
    ASSERT_TRUE (state.ports->outputOpen);

    // Each size and the pieces it must arrive in; for example, 700 is 256 + 256 + 188.
    const std::pair<int, std::vector<int>> cases[] = { { 256, { 256 } }, { 257, { 256, 1 } }, { 512, { 256, 256 } }, { 700, { 256, 256, 188 } } };

    for (const auto& [size, expected] : cases)
    {
        SCOPED_TRACE (size);
        {
            const std::lock_guard<std::mutex> g (piecesMutex);
            pieces.clear();
        }
        // Block records count messages that went through the timed queue; clearing them limits the
        // count to this size.
        zq6.devices().clearBlockRecords();

        state.ports->sendSysExMessage (sysExOfSize (size));
        // Waits up to 400 * 5 ms = 2 s for all the bytes.
        for (int i = 0; i < 400 && totalOf (pieces, piecesMutex) < size; ++i)
            juce::Thread::sleep (5);

        const std::lock_guard<std::mutex> g (piecesMutex);
        EXPECT_EQ (pieces, expected);
        // Only a short message passes through the timed queue.
        EXPECT_EQ (zq6.devices().getBlockRecords().size(), size <= 256 ? 1u : 0u);
    }

    // The timed queue runs again after a long message.
    state.ports->sendSysExMessage (sysExOfSize (10));
    // 710 is the 700 bytes of the last case plus this 10-byte message, since pieces is not cleared
    // here.
    for (int i = 0; i < 400 && totalOf (pieces, piecesMutex) < 710; ++i)
        juce::Thread::sleep (5);
    const std::lock_guard<std::mutex> g (piecesMutex);
    EXPECT_EQ (pieces.back(), 10);
}

TEST_F (MidiPorts, TheSimulatedInstrumentReassemblesPieces)
{
    SimulatedZq6::writePortsFile ("NONE", "ZQ 6");
    MidiCntrState state;

    const auto message = sysExOfSize (600);
    // 600 bytes leave in 256-byte pieces, yet the instrument must store them as one message equal
    // to the original.
    state.ports->sendSysExMessage (message);
    ASSERT_TRUE (zq6.waitForMessages (1));

    const auto received = zq6.instrument().getReceivedMessages();
    ASSERT_EQ (received.size(), 1u);
    EXPECT_EQ (juce::MemoryBlock (received[0].data(), received[0].size()), message);
}

TEST_F (MidiPorts, ProgramMessagesAreCoalescedOver100Ms)
{
    SimulatedZq6::writePortsFile ("NONE", "ZQ 6");
    MidiCntrState state;

    // Three messages for channel 2 in a row; the expected bytes carry channel, bank and program as
    // "02 00 05".
    state.ports->sendChannelProgram (2, 0, 5);
    state.ports->sendChannelProgram (2, 0, 6);
    state.ports->sendChannelProgram (2, 0, 7);

    // The first two go out at once; the third waits for the timer.
    ASSERT_TRUE (zq6.waitForMessages (2));
    EXPECT_EQ (zq6.settledMessages(), (Messages { "F0 07 46 08 00 20 02 00 05 F7", "F0 07 46 08 00 20 02 00 06 F7" }));
    EXPECT_TRUE (state.ports->isTimerRunning());

    // The timer fires only while messages are pumped, so the held message leaves during this loop.
    pumpUntilTimerFired (*state.ports);
    EXPECT_FALSE (state.ports->isTimerRunning());
    ASSERT_TRUE (zq6.waitForMessages (3));
    EXPECT_EQ (zq6.settledMessages(), (Messages { "F0 07 46 08 00 20 02 00 05 F7", "F0 07 46 08 00 20 02 00 06 F7",
                                                  "F0 07 46 08 00 20 02 00 07 F7" }));

    // Idle again: the next one goes out at once, and another channel is independent.
    zq6.clear();
    // A different bank on channel 2 and a message for channel 15 both leave at once and start no
    // timer.
    state.ports->sendChannelProgram (2, 1, 8);
    state.ports->sendChannelProgram (15, 0, 1);
    EXPECT_FALSE (state.ports->isTimerRunning());
    ASSERT_TRUE (zq6.waitForMessages (2));
    EXPECT_EQ (zq6.settledMessages(), (Messages { "F0 07 46 08 00 20 02 01 08 F7", "F0 07 46 08 00 20 0F 00 01 F7" }));

    // When the timer fires, every pending channel is sent once more.
    zq6.clear();
    // A further message for channel 2 leaves at once but starts the timer; when it fires, the last
    // message of channel 2 and of channel 15 are each sent again.
    state.ports->sendChannelProgram (2, 1, 9);
    EXPECT_TRUE (state.ports->isTimerRunning());
    pumpUntilTimerFired (*state.ports);
    ASSERT_TRUE (zq6.waitForMessages (3));
    EXPECT_EQ (zq6.settledMessages(), (Messages { "F0 07 46 08 00 20 02 01 09 F7", "F0 07 46 08 00 20 02 01 09 F7",
                                                  "F0 07 46 08 00 20 0F 00 01 F7" }));
}

TEST_F (MidiPorts, OpeningAndClosingWhileTheInstrumentFloodsTheInputNeverDeadlocks)
{
    SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
    MidiCntrState state;
    ASSERT_TRUE (state.ports->inputOpen && state.ports->outputOpen);

    // A stuck test aborts instead of hanging the run.
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    // Waits up to 120 s for done; on timeout, std::abort ends the whole test run.
    std::thread watchdog ([&]
    {
        std::unique_lock<std::mutex> g (doneMutex);
        if (! doneSignal.wait_for (g, std::chrono::seconds (120), [&] { return done; }))
            std::abort();
    });

    // Every identity reply makes the input thread send the level block to the output.
    const auto reply = SimulatedInstrument::identityReply ({});
    // The flood runs on the instrument's thread while the loop below reopens ports, so opening and
    // closing overlap with input handling and the sends it triggers.
    zq6.startFlooding (juce::MidiMessage (reply.data(), (int) reply.size()));

    for (int i = 0; i < 60; ++i)
    {
        // Selection 0 closes and 1 reopens "ZQ 6"; inputs cycle every third round, and captured
        // messages are cleared every tenth.
        state.selectMidiOutput (0);
        state.selectMidiOutput (1);
        if (i % 3 == 0)
        {
            state.selectMidiInput (0);
            state.selectMidiInput (1);
        }
        if (i % 10 == 0)
            zq6.clear();
    }

    // stopFlooding returns how many messages were delivered. done is set under the mutex before
    // notifying, so the watchdog's wait sees it.
    const auto delivered = zq6.stopFlooding();
    {
        const std::lock_guard<std::mutex> g (doneMutex);
        done = true;
    }
    doneSignal.notify_all();
    watchdog.join();

    EXPECT_GT (delivered, 0);
    EXPECT_TRUE (state.ports->inputOpen);
    EXPECT_TRUE (state.ports->outputOpen);
    EXPECT_EQ (zq6.devices().getNumOpenInputs(), 1);
    EXPECT_EQ (zq6.devices().getNumOpenOutputs(), 1);
    // deviceName is set from the identity replies, which shows that input was still handled during
    // the loop.
    EXPECT_EQ (state.deviceName, "TALMAREN ZQ 6");

    // The link still works both ways.
    zq6.clear();
    state.sendIdentityRequest();
    // One identity request must bring eight messages to the instrument, which needs the output as
    // well as the reply coming back through the input.
    ASSERT_TRUE (zq6.waitForMessages (8));
}
