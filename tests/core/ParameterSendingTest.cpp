/*
 * Drives MidiCntrState's senders against a SimulatedZq6 and compares what the instrument received,
 * written as hex strings, with expected lists. Each test starts from a ports file that names the
 * simulated instrument for input and output, so the state it constructs opens that instrument.
 * sentBy captures whatever an action sends by following it with a marker note and reading up to
 * that marker. The helpers build the seven-message controller blocks that most send modes produce,
 * and poll the queued StateCodes, which the input thread posts asynchronously.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "storage/FileMan.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

namespace
{
using Messages = std::vector<juce::String>;

// Builds the seven controller messages of a parameter block on one status byte: controllers 0x6E
// to 0x72 carry a0 to a4, then 0x76 and 0x77 carry high and low. In the cases below those two
// follow the value plus 8192 split into seven-bit halves; for example -10 gives 8182 = 0x3F × 128
// + 0x76, hence "3F", "76".
Messages block (const char* status, const char* a0, const char* a1, const char* a2, const char* a3,
                const char* a4, const char* high, const char* low)
{
    const juce::String s (status);
    return { s + " 6E " + a0, s + " 6F " + a1, s + " 70 " + a2, s + " 71 " + a3,
             s + " 72 " + a4, s + " 76 " + high, s + " 77 " + low };
}

// Takes a by value so the caller's list is untouched, and returns a followed by b; it is used to
// put a leading message ahead of a block.
Messages join (Messages a, const Messages& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

class ParameterSending : public ::testing::Test
{
protected:
    // The ports file must exist before the state is constructed, because the state opens its ports
    // from it. Deleting it first keeps an earlier test's file from being read.
    void SetUp() override
    {
        getPortsFile().deleteFile();
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        state = std::make_unique<MidiCntrState>();
        ASSERT_TRUE (state->ports->outputOpen);
    }

    // Releases the state while the simulated instrument is still alive.
    void TearDown() override { state.reset(); }

    /** Everything that reached the instrument up to a marker note sent after the action. */
    Messages sentBy (const std::function<void()>& action)
    {
        // Clears earlier traffic, runs the action, then sends note 127 on channel 16 with velocity
        // 127 as a marker. Whatever the action sent at once reaches the instrument before the
        // marker, so an empty result means the action sent nothing immediate.
        zq6.clear();
        action();
        return zq6.messagesUpToMarker ([this] { state->sendNoteOn (16, 127, 127); });
    }

    SimulatedZq6 zq6;
    std::unique_ptr<MidiCntrState> state;
};

/** The queued StateCodes once the last one expected arrived (the input thread posts
    the on-line code after it sent the level block). */
juce::Array<int> stateCodesUpTo (MidiCntrState& state, int last)
{
    // Polls for up to 400 × 5 ms, about 2 s, taking state.lock for each look. If the code never
    // arrives, it returns whatever was queued, so the failing comparison shows it.
    for (int i = 0; i < 400; ++i)
    {
        {
            const juce::ScopedLock sl (state.lock);
            if (state.stateCodes.contains (last))
                return state.stateCodes;
        }
        juce::Thread::sleep (5);
    }

    const juce::ScopedLock sl (state.lock);
    return state.stateCodes;
}

void clearStateCodes (MidiCntrState& state)
{
    // Clears under the same lock that stateCodesUpTo reads under, so a later poll sees only codes
    // posted after this call.
    const juce::ScopedLock sl (state.lock);
    state.stateCodes.clear();
}

struct SendCase
{
    // what labels the case in SCOPED_TRACE; position and value go to sendParameter; an empty
    // expected list means the position sends nothing.
    const char* what;
    int position, value;
    Messages expected;
};
} // namespace

TEST_F (ParameterSending, EverySendModeSendsItsBytes)
{
    // Positions follow the table layout. Channel entries sit at channel × 16 + entry (pan 9, level
    // 10, program 11), globals start at 2304, and controllers at 256 + channel × 128 + controller.
    // For example, 133 splits into 01 05 (1 × 128 + 5), 4101 into 20 05 (0x20 × 128 + 5), and
    // controller value 200 arrives as 0x48, its low seven bits.
    const SendCase cases[] = {
        { "pan ch.1 centre", 9, 0, join ({ "B0 0A 3F" }, block ("B0", "01", "00", "01", "00", "16", "40", "00")) },
        { "pan ch.3 -10", 2 * 16 + 9, -10, join ({ "B2 0A 35" }, block ("B2", "01", "00", "01", "00", "16", "3F", "76")) },
        { "pan ch.1 -64", 9, -64, join ({ "B0 0A 00" }, block ("B0", "01", "00", "01", "00", "16", "3F", "40")) },
        { "pan ch.1 +64", 9, 64, join ({ "B0 0A 7F" }, block ("B0", "01", "00", "01", "00", "16", "40", "40")) },
        { "level ch.1 -96", 10, -96, block ("B0", "01", "00", "01", "00", "14", "3F", "20") },
        { "level ch.5 +6", 4 * 16 + 10, 6, block ("B4", "01", "00", "01", "00", "14", "40", "06") },
        { "insert out ch.2 on", 16 + 1, 1, block ("B1", "01", "00", "05", "00", "00", "40", "01") },
        { "aux 1 level ch.1 50", 4, 50, block ("B0", "01", "00", "05", "00", "02", "40", "32") },
        { "aux 2 level ch.16 120", 15 * 16 + 7, 120, block ("BF", "01", "00", "05", "00", "03", "40", "78") },
        { "fx alloc", 2, 1, {} },
        { "aux 1 out", 5, 1, {} },
        { "aux 2 out", 8, 1, {} },
        { "solo", 12, 1, {} },
        { "insert fx chain", 0, 5, {} },
        { "program ch.1 133", 11, 133, { "F0 07 46 08 00 20 00 01 05 F7" } },
        { "multi 4101", 2304, 4101, { "F0 07 46 08 00 11 20 05 F7" } },
        { "play mode 2", 2305, 2, block ("B0", "0C", "00", "00", "00", "0B", "40", "02") },
        { "play mode 1", 2305, 1, block ("B0", "0C", "00", "00", "00", "0B", "40", "01") },
        { "play mode 0", 2305, 0, {} },
        { "controller 7 ch.2 200", 256 + 128 + 7, 200, { "B1 07 48" } },
        { "controller 74 ch.16 64", 256 + 15 * 128 + 74, 64, { "BF 4A 40" } },
        { "pitch bend position", 2314, 100, {} },
        { "channel pressure position", 2330, 100, {} },
        { "program bank", 14, 3, {} },
        { "program number", 15, 3, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Latency 0, so each case is sent at once.
        EXPECT_EQ (sentBy ([&] { state->sendParameter (c.position, c.value, 0, 44100.0); }), c.expected);
    }
}

TEST_F (ParameterSending, APendingProgramWaitsForTheTimer)
{
    // The first two program changes go out at once. The third, coming straight after, is held, so
    // nothing reaches the instrument before the marker.
    EXPECT_EQ (sentBy ([&] { state->sendParameter (11, 133, 0, 44100.0); }), Messages { "F0 07 46 08 00 20 00 01 05 F7" });
    EXPECT_EQ (sentBy ([&] { state->sendParameter (11, 134, 0, 44100.0); }), Messages { "F0 07 46 08 00 20 00 01 06 F7" });
    EXPECT_EQ (sentBy ([&] { state->sendParameter (11, 135, 0, 44100.0); }), Messages {});
    zq6.clear();
    // Pumps the message loop in 20 ms steps, for up to about 5 s, until the ports' timer stops.
    // The held change then goes out with the last value, 135 = 1 × 128 + 7, giving 01 07.
    for (int i = 0; i < 250 && state->ports->isTimerRunning(); ++i)
        pumpMessages (20);
    ASSERT_TRUE (zq6.waitForMessages (1));
    EXPECT_EQ (zq6.settledMessages(), Messages { "F0 07 46 08 00 20 00 01 07 F7" });
}

TEST_F (ParameterSending, LatencyShiftsTheControllerMessages)
{
    // Mode 0 with index 1 selects latencyTable[1], which is 20 ms, at 48 kHz.
    state->latencyMode = 0;
    state->sampleRateIndex = 1;
    state->sampleRate = 48000.0;
    state->latencyTable = { 0, 20, 0, 0, 0, 0, 0 };

    zq6.devices().clearBlockRecords();
    // The block is due 20 ms after the call, however late the sender thread hands it on.
    const auto before = juce::Time::getMillisecondCounterHiRes();
    state->sendParameterWithLatency (256 + 7, 100);
    const auto after = juce::Time::getMillisecondCounterHiRes();
    ASSERT_TRUE (zq6.waitForMessages (1));

    const auto records = zq6.devices().getBlockRecords();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_GE (records[0].startMs, before + 20.0 - 1.0);
    EXPECT_LE (records[0].startMs, after + 20.0 + 1.0);
    EXPECT_EQ (records[0].samplesPerSecond, 48000.0);
    EXPECT_EQ (zq6.hexMessages(), Messages { "B0 07 64" });

    // Mode 100 and above sends without latency; so does an index past the table.
    for (auto [mode, index] : { std::pair<int, int> { 100, 1 }, { 0, 9 } })
    {
        state->latencyMode = mode;
        state->sampleRateIndex = index;
        zq6.devices().clearBlockRecords();
        state->sendParameterWithLatency (256 + 7, 101);
        const auto r = zq6.devices().getBlockRecords();
        ASSERT_EQ (r.size(), 1u);
        // Both cases still record one timed block, but at a rate of 1000 rather than 48000.
        EXPECT_EQ (r[0].samplesPerSecond, 1000.0);
    }
}

TEST_F (ParameterSending, ChannelSenders)
{
    // Channels are 1-based: 16 gives status 9F, 17 sends nothing, and 0 is sent like 1. Velocity
    // 200 is sent as 0x7F, but note 128 sends nothing. Pitch bend 8192 splits into low 00 and high
    // 40.
    EXPECT_EQ (sentBy ([&] { state->sendNoteOn (16, 60, 100); }), Messages { "9F 3C 64" });
    EXPECT_EQ (sentBy ([&] { state->sendNoteOn (17, 60, 100); }), Messages {});
    EXPECT_EQ (sentBy ([&] { state->sendNoteOn (1, 60, 200); }), Messages { "90 3C 7F" });
    EXPECT_EQ (sentBy ([&] { state->sendNoteOn (0, 60, 100); }), Messages { "90 3C 64" });
    EXPECT_EQ (sentBy ([&] { state->sendNoteOn (1, 128, 100); }), Messages {});
    EXPECT_EQ (sentBy ([&] { state->sendNoteOff (3, 60); }), Messages { "82 3C 00" });
    EXPECT_EQ (sentBy ([&] { state->sendPitchBend (2, 8192, false); }), Messages { "E1 00 40" });
    EXPECT_EQ (sentBy ([&] { state->sendCategoryParameter (4, 9, 3); }), block ("B4", "01", "00", "00", "00", "09", "40", "03"));
    // None of the senders above records a host change.
    EXPECT_TRUE (state->hostChangePositions.isEmpty());

    // The mod wheel on channel 3 records position 513 = 256 + 2 × 128 + 1, which is controller 1
    // of that channel, with value 90.
    EXPECT_EQ (sentBy ([&] { state->sendModWheel (3, 90); }), Messages { "B2 01 5A" });
    EXPECT_EQ (state->hostChangePositions, juce::Array<int> ({ 513 }));
    EXPECT_EQ (state->hostChangeValues, juce::Array<int> ({ 90 }));

    // With true, pitch bend on channel 16 records 2329 = 2314 + 15.
    EXPECT_EQ (sentBy ([&] { state->sendPitchBend (16, 16383, true); }), Messages { "EF 7F 7F" });
    EXPECT_EQ (state->hostChangePositions.getLast(), 2329);

    // A channel past 16 neither sends nor names another parameter's position.
    EXPECT_EQ (sentBy ([&] { state->sendModWheel (17, 5); state->sendPitchBend (17, 5, true); }), Messages {});
    // Only the mod wheel and pitch bend entries are recorded, so the count is still two.
    EXPECT_EQ (state->hostChangePositions.size(), 2);
}

TEST_F (ParameterSending, ParameterBlocks)
{
    // Each of the seven entries is status byte 3 followed by controller 110 to 114, 118 or 119 and
    // its data byte. The value -1 becomes 8191 = 63 × 128 + 127.
    const auto bytes = MidiCntrState::buildParameterBlock (3, 1, 0, 1, 0, 20, -1);
    const juce::uint8 expected[] = { 3, 110, 1, 3, 111, 0, 3, 112, 1, 3, 113, 0, 3, 114, 20, 3, 118, 63, 3, 119, 127 };
    EXPECT_EQ (bytes, juce::MemoryBlock (expected, sizeof (expected)));

    // Position 16 + 9 is the second channel's pan, so its block equals a hand-built block for
    // channel index 1 with 22 in the fifth slot. Position 16 + 2 (FX Alloc) builds an empty block.
    EXPECT_EQ (MidiCntrState::buildPositionBlock (16 + 9, 1, 0), MidiCntrState::buildParameterBlock (1, 1, 0, 1, 0, 22, 0));
    EXPECT_EQ (MidiCntrState::buildPositionBlock (16 + 2, 1, 0).getSize(), 0u);

    // These arguments give the same bytes as the aux 1 level case with value 50, but on status B2.
    EXPECT_EQ (sentBy ([&] { state->sendParameterBlock (0, 1, 2, 0, 5, 0, 2, 50); }),
               block ("B2", "01", "00", "05", "00", "02", "40", "32"));
}

TEST_F (ParameterSending, AnEditOfTheAuxSendChangesTheChannelProgramFirst)
{
    juce::MemoryBlock program (200, true);
    // Byte 111 starts as 0x85, which has bit 7 set.
    static_cast<juce::uint8*> (program.getData())[111] = 0x85;
    state->model.getEditedProgram (2)->setData (program);

    // Code 1 puts the level into bits 0-6 and sends the whole byte, 0xB2 = 178.
    EXPECT_EQ (sentBy ([&] { state->sendParameterBlock (1, 1, 2, 0, 5, 0, 2, 50); }),
               block ("B2", "01", "00", "05", "00", "02", "41", "32"));
    // Bit 7 of 0x85 is kept and 50 = 0x32 fills bits 0 to 6, giving 0xB2. In the block, 178 + 8192
    // = 8370 = 0x41 × 128 + 0x32, which is the "41", "32" expected above.
    EXPECT_EQ (state->model.getEditedProgram (2)->getByte (111), 0xB2);
}

TEST_F (ParameterSending, SysExFraming)
{
    // sendSysEx wraps the body between F0 07 46 08 00 and F7.
    EXPECT_EQ (sentBy ([&] { state->ports->sendSysEx (juce::MemoryBlock ("\x11\x20\x05", 3)); }),
               Messages { "F0 07 46 08 00 11 20 05 F7" });

    // sendSysExBody sends the bytes from index 4 through the closing F7 after the same five-byte
    // head, so the zeroed first four bytes never appear.
    juce::MemoryBlock body (12, true);
    auto* b = static_cast<juce::uint8*> (body.getData());
    b[4] = 0x5A;
    for (int i = 5; i < 11; ++i)
        b[i] = (juce::uint8) i;
    b[11] = 0xF7;
    EXPECT_EQ (sentBy ([&] { state->sendSysExBody (body); }), Messages { "F0 07 46 08 00 5A 05 06 07 08 09 0A F7" });

    // A zeroed three-byte body sends nothing.
    EXPECT_EQ (sentBy ([&] { state->sendSysExBody (juce::MemoryBlock (3, true)); }), Messages {});
}

TEST_F (ParameterSending, IdentityReplyNamesTheInstrumentAndGoesOnLine)
{
    // The channel 16 level block with value -1 (3F 7F), which follows each accepted identity
    // answer.
    const auto levelBlock = block ("BF", "01", "00", "01", "00", "14", "3F", "7F");

    clearStateCodes (*state);
    zq6.clear();
    state->sendIdentityRequest();
    // Eight messages: the request and the seven block messages. After the block, StateCodes 4 <<
    // 24 and then 3 << 24 are queued.
    ASSERT_TRUE (zq6.waitForMessages (8));
    EXPECT_EQ (zq6.hexMessages(), join ({ "F0 7E 7F 06 01 F7" }, levelBlock));
    EXPECT_EQ (state->deviceName, "TALMAREN ZQ 6");
    EXPECT_TRUE (state->rightDevice);
    EXPECT_EQ (stateCodesUpTo (*state, 3 << 24), juce::Array<int> ({ 4 << 24, 3 << 24 }));
    // Position 250, Level Ch.16, reads 0 afterwards.
    EXPECT_EQ (state->parameterTable.getValue (250), 0);

    // Another model: the name follows it, rightDevice stays as the request left it.
    zq6.instrument().setIdentity ({ 70, 0, 2, 0 });
    // Waiting inside the action lets the reply and the block arrive before the marker.
    EXPECT_EQ (sentBy ([&] { state->sendIdentityRequest(); zq6.waitForMessages (8); }), join ({ "F0 7E 7F 06 01 F7" }, levelBlock));
    EXPECT_EQ (state->deviceName, "TALMAREN V9150");
    EXPECT_FALSE (state->rightDevice);

    // The own request echoed back counts as an answer without a name.
    clearStateCodes (*state);
    const juce::uint8 echo[] = { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
    // The echo is fed in as if it came from the instrument. The level block is still sent and only
    // 3 << 24 is queued, while the name stays as before.
    EXPECT_EQ (sentBy ([&] { zq6.sendToPlugin (juce::MidiMessage (echo, 6)); }), levelBlock);
    EXPECT_EQ (state->deviceName, "TALMAREN V9150");
    EXPECT_EQ (stateCodesUpTo (*state, 3 << 24), juce::Array<int> ({ 3 << 24 }));

    // Another maker's message is not an answer.
    clearStateCodes (*state);
    const juce::uint8 other[] = { 0xF0, 0x41, 0x10, 0x42, 0x06, 0xF7 };
    // Nothing is sent and no code is queued; the queue is read under the lock.
    EXPECT_EQ (sentBy ([&] { zq6.sendToPlugin (juce::MidiMessage (other, 6)); }), Messages {});
    const juce::ScopedLock sl (state->lock);
    EXPECT_TRUE (state->stateCodes.isEmpty());
}
