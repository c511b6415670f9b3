/*
 * Checks the SysEx that MidiCntrState sends to request, store and write objects on the instrument,
 * and how replies reach the object model. The fixture opens both ports on "ZQ 6" and clears
 * captured messages, so each case sees only its own traffic. Model reads hold state->lock. waitFor
 * polls a condition under that lock while pumping messages, because replies arrive from the
 * instrument's side.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "model/ObjectTransferMessages.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

namespace
{
using Bytes = std::vector<juce::uint8>;

class ObjectTransferSending : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        state = std::make_unique<MidiCntrState>();
        ASSERT_TRUE (state->ports->outputOpen);
        zq6.clear();
    }

    void TearDown() override { state.reset(); }

    /** Waits until the condition holds under the controller's lock. */
    bool waitFor (std::function<bool()> condition, int timeoutMs = 2000)
    {
        // The condition is tested before the deadline, so one last look happens after a late
        // reply.
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
        for (;;)
        {
            {
                const juce::ScopedLock sl (state->lock);
                if (condition())
                    return true;
            }
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            pumpMessages (2);
        }
    }

    int firstProgram()
    {
        const juce::ScopedLock sl (state->lock);
        // The first id the program bank lists as existing, used below as a known program.
        return state->model.programBank->store.getIdList (ObjectStore::existingIds, 0)[0];
    }

    SimulatedZq6 zq6;
    std::unique_ptr<MidiCntrState> state;
};
} // namespace

TEST_F (ObjectTransferSending, WireBytesOfTheSenders)
{
    // Four senders in a row; the instrument receives their messages in call order.
    state->requestObjectDump (2, 4096);
    state->requestObjectDump (11, 200);
    state->sendStoreUnderId (2, 4101, 5, "Grand");
    state->sendVptToChannel (3);
    ASSERT_TRUE (zq6.waitForMessages (4));

    const auto m = zq6.settledMessages();
    ASSERT_EQ (m.size(), 4u);
    EXPECT_EQ (m[0], "F0 07 46 08 00 5A 20 00 0A 01 00 20 F7");
    EXPECT_EQ (m[1], "F0 07 46 08 00 5A 20 00 1B 01 48 01 F7");
    EXPECT_EQ (m[2], "F0 07 46 08 00 02 20 05 05 00 00 11 47 72 61 6E 64 20 20 20 20 20 20 20 20 20 20 20 00 00 F7");
    // Program 0 never holds an object: the table write is empty.
    EXPECT_EQ (m[3], "F0 07 46 08 00 02 00 00 03 04 00 03 F7");

    // The read-back request set the transfer state for its one object.
    const auto& t = *state->model.fifo;
    EXPECT_TRUE (t.running);
    EXPECT_EQ (t.mode, TransferState::receiveOne);
    EXPECT_EQ (t.type, 155);
    EXPECT_EQ (t.currentId, 200);
    EXPECT_EQ (t.firstId, 200);
    EXPECT_EQ (t.lastId, 200);
}

TEST_F (ObjectTransferSending, NothingGoesOutForAnIdOfZeroOrAnotherKind)
{
    // An id of 0 and kind 4 are both refused: no message leaves and no transfer starts.
    state->requestObjectDump (2, 0);
    state->requestObjectDump (4, 4096);
    state->sendStoreUnderId (2, 0, 1, "Name");
    EXPECT_TRUE (zq6.settledMessages().empty());
    EXPECT_FALSE (state->model.fifo->running);
}

TEST_F (ObjectTransferSending, AProgramWrittenIntoAChannelAndStoredOnTheInstrument)
{
    const int id = firstProgram();
    // Each call sends three messages, with the channel at byte 8 and parts 4, 5 and 0 at byte 9.
    // The missing id 9000 still sends all three, with empty bodies of 13 bytes each.
    state->sendProgramToChannel (id, 6, "unused");
    state->sendProgramToChannel (9000, 7, "missing");
    ASSERT_TRUE (zq6.waitForMessages (6));

    const auto messages = zq6.instrument().getReceivedMessages();
    ASSERT_EQ (messages.size(), 6u);
    const int parts[] = { 4, 5, 0 };
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ (messages[i][8], i < 3 ? 6 : 7);
        EXPECT_EQ (messages[i][9], parts[i % 3]);
        if (i >= 3)
        {
            EXPECT_EQ (messages[i].size(), 13u); // 0xF7 right after position 10
        }
    }

    // The instrument keeps what was written: the common part with the stored name.
    juce::MemoryBlock common, name;
    {
        const juce::ScopedLock sl (state->lock);
        state->model.programBank->getCommonBlock (id, common);
        state->model.programBank->getNameBytes (id, name);
    }
    // Channel 6's buffer holds 153 bytes: the bank's 133-byte common block followed by 20 name
    // bytes.
    const auto buffer = zq6.instrument().objects().getChannelBuffer (6);
    ASSERT_EQ (buffer.common.size(), 153u);
    EXPECT_EQ (juce::MemoryBlock (buffer.common.data(), 133), common);
    EXPECT_EQ (juce::MemoryBlock (buffer.common.data() + 133, 20), name);
}

TEST_F (ObjectTransferSending, EditRepliesOutsideATransferReachTheObjects)
{
    const int id = firstProgram();
    juce::MemoryBlock table;
    {
        const juce::ScopedLock sl (state->lock);
        state->model.programBank->getVptBlock (id, table);
    }
    ASSERT_GT (table.getSize(), 0u);

    // Writes the program to channel 4, then requests an edit of it. The reply must put the bank's
    // table bytes into the edited program and add change code 33.
    state->sendProgramToChannel (id, 4, {});
    state->sendSysExBody (ObjectTransferMessages::buildEditRequest (0, 2, 4, 4, 0));
    ASSERT_TRUE (waitFor ([&] { return state->model.getEditedProgram (4)->vptBlock == table; }));
    EXPECT_TRUE (state->model.getEditedProgram (4)->changeCodes.contains (33));

    // A stored multi's information reaches the setup bank's received block.
    zq6.instrument().objects().setMultiInfo (4099, Bytes (12, 1));
    // A multi stored at 4099 with 12 bytes of information; the edit request must bring them into
    // the setup bank.
    state->sendSysExBody (ObjectTransferMessages::buildEditRequest (4099, 11, 32, 51, 0));
    ASSERT_TRUE (waitFor ([&] { return state->model.setupBank->receivedId == 4099; }));
    EXPECT_EQ (state->model.setupBank->receivedBlock.getSize(), 12u);
}

TEST_F (ObjectTransferSending, AShortMasterProgramPartChangesNoChannel)
{
    juce::Array<int> before;
    // ch * 16 + 11 holds each channel's program id, recorded before the short parts arrive.
    for (int ch = 0; ch < 16; ++ch)
        before.add (state->parameterTable.getValue (ch * 16 + 11));

    for (int n : { 1, 2, 5, 9 })
    {
        // Master part 3 replies of 1, 2, 5 and 9 bytes. waitFor confirms each is stored at its own
        // length, yet no channel may move, even with 9 bytes, which cover channel 0's eight.
        const auto reply = SimulatedObjectBank::editReply (4, 0, 0, 0, 0, Bytes ((size_t) n, 0x7F));
        zq6.sendToPlugin (juce::MidiMessage (reply.data(), (int) reply.size()));
        ASSERT_TRUE (waitFor ([&] { return state->model.masterObject->getPart (3).getSize() == (size_t) n; }));
    }

    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ (state->parameterTable.getValue (ch * 16 + 11), before[ch]) << ch;
}

TEST_F (ObjectTransferSending, WhileRoutedEveryOwnMessageGoesToTheTransferState)
{
    // With transferRouting on, the reply goes to the transfer state instead of the master object.
    state->transferRouting = true;
    const auto reply = SimulatedObjectBank::editReply (4, 0, 0, 3, 0, Bytes (40, 1));
    zq6.sendToPlugin (juce::MidiMessage (reply.data(), (int) reply.size()));
    state->transferRouting = false;

    const juce::ScopedLock sl (state->lock);
    EXPECT_EQ (state->model.fifo->getStateCode(), FIFO_Class::replyWaiting);
    // The stored reply drops the leading 0xF0 and keeps the rest, 0xF7 included; the master
    // object's change code stays 0.
    EXPECT_EQ (state->model.fifo->replyBlock, juce::MemoryBlock (reply.data() + 1, reply.size() - 1));
    EXPECT_EQ (state->model.masterObject->changeCode, 0);
}
