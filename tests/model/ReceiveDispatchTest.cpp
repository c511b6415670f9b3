/*
 * Drives RN3Class::dispatchSysEx with replies built by SimulatedObjectBank and checks where each
 * one lands: the program and setup banks, a channel's edited program, the edited multi, the master
 * object or the FIFO. The fixture preloads one stored program and one stored multi. Each row of
 * the dispatch table resets the observed state, dispatches one message and compares the snapshot
 * taken by dispatch(). Further tests check where payloads are unpacked from and that change codes
 * stay unique over many replies.
 */
#include <gtest/gtest.h>

#include "model/RN3Class.h"
#include "model/SevenBitPacking.h"
#include "platform/SimulatedObjectBank.h"
#include "BankImageFixture.h"

namespace
{
using Bytes = std::vector<juce::uint8>;

/** An own message as the dispatch gets it: without its 0xF0. */
juce::MemoryBlock body (const Bytes& whole) { return juce::MemoryBlock (whole.data() + 1, whole.size() - 1); }

/** An edit reply (mode 1) whose payload is packed from n bytes counting up. */
juce::MemoryBlock reply (int command, int id, int address, int part, int argument, int payloadBytes)
{
    // Payload bytes count 1, 2, 3 and so on, so the first and last unpacked bytes show nothing was
    // shifted or lost; above 255 bytes the cast wraps.
    Bytes payload ((size_t) payloadBytes);
    for (int i = 0; i < payloadBytes; ++i)
        payload[(size_t) i] = (juce::uint8) (i + 1);
    return body (SimulatedObjectBank::editReply (command, id, address, part, argument, payload));
}

/** A reply padded or cut to an exact number of positions (the last one 0xF7). */
juce::MemoryBlock withLength (juce::MemoryBlock m, int positions)
{
    // setSize with true zero-fills any added positions, while shrinking cuts the packed payload.
    // Precondition: positions is at least 1.
    m.setSize ((size_t) positions, true);
    m[(size_t) positions - 1] = (char) 0xF7;
    return m;
}

// A snapshot of every state dispatch() inspects; zero, empty and false mean untouched.
struct Effects
{
    int programBankCode = 0, programBankId = 0, setupBankId = 0;
    juce::Array<short> channelCodes, multiCodes;
    int masterCode = 0;
    bool replyStored = false;
};

class ReceiveDispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program bank gets an object under 5 and the setup bank one under 4. The
        // stored-object rows below address these numbers, and 6 finds nothing.
        model.programBank->store.parseBank (ObjectType::programs,
                                            makeBankImage (ObjectType::programs, { { 5, makeObject (300, "Prog") } }, 7), 6);
        model.setupBank->store.parseBank (ObjectType::multis, makeBankImage (ObjectType::multis, { { 4, makeObject (900, "Multi") } }, 6), 5);
        model.getEditedProgram (3)->layers.add (new SubObjLayerClass());
    }

    Effects dispatch (const juce::MemoryBlock& message, int channel = 3)
    {
        model.dispatchSysEx (message);
        Effects e;
        e.programBankCode = model.programBank->changeCode;
        e.programBankId = model.programBank->receivedId;
        e.setupBankId = model.setupBank->receivedId;
        e.channelCodes = model.getEditedProgram (channel)->changeCodes;
        // takeChangeCodes empties the multi's list, so each snapshot sees only the codes added
        // since the last take.
        e.multiCodes = model.editedMulti->takeChangeCodes();
        e.masterCode = model.masterObject->changeCode;
        // replyStored is true only while the FIFO is in its reply-waiting state.
        e.replyStored = model.fifo->getStateCode() == FIFO_Class::replyWaiting;
        return e;
    }

    RN3Class model;
};
} // namespace

TEST_F (ReceiveDispatch, EachRowOfTheDispatch)
{
    // A negative reply to an object request, with 0x5A at position 4 of the body; altReply changes
    // that position to 0x5B.
    const auto objectReply = body (SimulatedObjectBank::nackReply (138, 4096, 4));
    auto altReply = objectReply;
    altReply[4] = 0x5B;

    struct Row
    {
        const char* what;
        juce::MemoryBlock message;
        int programBankId = 0, setupBankId = 0;
        std::vector<short> channelCodes {}, multiCodes {};
        int masterCode = 0;
        bool replyStored = false;
    };
    // Unset fields mean no effect. The mode sits at position 10; reply() sets mode 1, and modes 0
    // and 3 are dropped, as is a 12-position reply. A stored reply with ID 5 reaches the program
    // bank with code 33. Master parts 0 to 3 give codes 3, 2, 1 and 4, and part 4 gives nothing.
    // Multi settings need 463 positions, so 462 is dropped. Programs on channel 16 and up, and
    // part 0 at 184 positions, are dropped too.
    const Row rows[] = {
        { "shorter than 5 positions", SevenBitPacking::copyRange (objectReply, 0, 4) },
        { "0x5A goes to the transfer state", objectReply, 0, 0, {}, {}, 0, true },
        { "0x5B is dropped", altReply },
        { "12 positions", withLength (reply (2, 0, 3, 4, 0, 20), 12) },
        { "mode 0", [] { auto m = reply (2, 0, 3, 4, 0, 20); m[10] = 0; return m; }() },
        { "mode 3", [] { auto m = reply (2, 0, 3, 4, 0, 20); m[10] = 3; return m; }() },
        { "stored program table", reply (2, 5, 32, 4, 0, 40), 5 },
        { "stored program table, program missing", reply (2, 6, 32, 4, 0, 40) },
        { "stored multi part 51", reply (11, 4, 32, 51, 0, 30), 0, 4 },
        { "stored object, other part", reply (2, 5, 32, 6, 0, 40) },
        { "program layer, 376 positions", withLength (reply (2, 0, 3, 1, 0, 318), 376), 0, 0, { 0 } },
        { "program part 2, 118 positions", withLength (reply (2, 0, 3, 2, 0, 90), 118), 0, 0, { 35 } },
        { "program table", reply (2, 0, 3, 4, 0, 50), 0, 0, { 33 } },
        { "program part 6", reply (2, 0, 3, 6, 0, 50), 0, 0, { 36 } },
        { "program part 0, 184 positions", withLength (reply (2, 0, 3, 0, 0, 150), 184) },
        { "program on channel 16 and up", reply (2, 0, 16, 4, 0, 50) },
        { "master part 0", reply (4, 0, 0, 0, 0, 80), 0, 0, {}, {}, 3 },
        { "master part 1", reply (4, 0, 0, 1, 0, 80), 0, 0, {}, {}, 2 },
        { "master part 2", reply (4, 0, 0, 2, 0, 80), 0, 0, {}, {}, 1 },
        { "master part 3", reply (4, 0, 0, 3, 0, 80), 0, 0, {}, {}, 4 },
        { "master part 4", reply (4, 0, 0, 4, 0, 80) },
        { "multi head, 84 positions", withLength (reply (11, 0, 0, 0, 0, 62), 84), 0, 0, {}, { 16 } },
        { "multi settings, 463 positions", withLength (reply (11, 0, 0, 1, 0, 396), 463), 0, 0, {}, { 17 } },
        { "multi settings, 462 positions", withLength (reply (11, 0, 0, 1, 0, 396), 462) },
        { "multi zone 0", reply (11, 0, 0, 2, 0, 100), 0, 0, {}, { 0 } },
        { "multi part 51", reply (11, 0, 0, 51, 0, 30), 0, 0, {}, { 200 } },
        { "multi part 5", reply (11, 0, 0, 5, 0, 30) },
        { "command 5, 40 positions", withLength (reply (5, 0, 0, 0, 0, 24), 40) },
        { "command 13", reply (13, 0, 0, 0, 0, 24) },
        { "unknown command", reply (0x30, 0, 0, 4, 0, 24) },
    };

    // The fixture's model persists across rows, so every observed field is reset before each
    // dispatch, while the bank objects loaded in SetUp stay.
    for (const auto& row : rows)
    {
        model.programBank->changeCode = 0;
        model.programBank->receivedId = 0;
        model.setupBank->receivedId = 0;
        model.getEditedProgram (3)->changeCodes.clear();
        model.editedMulti->takeChangeCodes();
        model.masterObject->changeCode = 0;
        model.fifo->stateCode = 0;

        const auto e = dispatch (row.message);
        EXPECT_EQ (e.programBankId, row.programBankId) << row.what;
        // The program bank's change code must be 33 exactly when the row expects a stored program
        // ID.
        EXPECT_EQ (e.programBankCode, row.programBankId != 0 ? 33 : 0) << row.what;
        EXPECT_EQ (e.setupBankId, row.setupBankId) << row.what;
        EXPECT_EQ (std::vector<short> (e.channelCodes.begin(), e.channelCodes.end()), row.channelCodes) << row.what;
        EXPECT_EQ (std::vector<short> (e.multiCodes.begin(), e.multiCodes.end()), row.multiCodes) << row.what;
        EXPECT_EQ (e.masterCode, row.masterCode) << row.what;
        EXPECT_EQ (e.replyStored, row.replyStored) << row.what;
    }
}

TEST_F (ReceiveDispatch, PayloadsAreUnpackedFromPosition11)
{
    // Master part 0 fills part 3 of the master object, the same number as its change code in the
    // table above; its 80 payload bytes come back as 1 to 80.
    model.dispatchSysEx (reply (4, 0, 0, 0, 0, 80));
    const auto& part = model.masterObject->getPart (3);
    ASSERT_EQ (part.getSize(), 80u);
    EXPECT_EQ ((int) (uint8_t) part[0], 1);
    EXPECT_EQ ((int) (uint8_t) part[79], 80);

    // 364 septets give the 318-byte layer.
    model.dispatchSysEx (withLength (reply (2, 0, 3, 4, 0, 318), 376));
    // 376 − 11 − 1 = 364; 364 × 7 = 2548 bits, which hold 318 whole bytes.
    EXPECT_EQ (model.getEditedProgram (3)->vptBlock.getSize(), 318u);

    // The stored program itself is left as it was.
    const auto before = model.programBank->store.copyObject (5);
    model.dispatchSysEx (reply (2, 5, 32, 4, 0, 40));
    EXPECT_EQ (model.programBank->store.copyObject (5), before);
    // The stored reply's 40 unpacked bytes are kept in receivedBlock, not in the bank's copy.
    EXPECT_EQ (model.programBank->receivedBlock.getSize(), 40u);
}

TEST_F (ReceiveDispatch, ALongRunOfEditRepliesKeepsEachChangeCodeOnce)
{
    // One reply for each change-code source: the program's table, part 6, part 2 and layer, and
    // the multi's zone, settings and part 51.
    const juce::MemoryBlock replies[] = {
        reply (2, 0, 3, 4, 0, 50),
        reply (2, 0, 3, 6, 0, 50),
        withLength (reply (2, 0, 3, 2, 0, 90), 118),
        withLength (reply (2, 0, 3, 1, 0, 318), 376),
        reply (11, 0, 0, 2, 0, 100),
        withLength (reply (11, 0, 0, 1, 0, 396), 463),
        reply (11, 0, 0, 51, 0, 30),
    };

    // Nothing takes the codes meanwhile, as when no page listens.
    for (int round = 0; round < 3000; ++round)
        for (const auto& message : replies)
            model.dispatchSysEx (message);

    // After 21000 dispatches each code is still listed once, in the order it was first added.
    EXPECT_EQ (model.getEditedProgram (3)->changeCodes, juce::Array<short> ({ 33, 36, 35, 0 }));
    EXPECT_EQ (model.editedMulti->takeChangeCodes(), juce::Array<short> ({ 0, 17, 200 }));

    model.dispatchSysEx (replies[6]);
    EXPECT_EQ (model.editedMulti->takeChangeCodes(), juce::Array<short> ({ 200 })) << "taken codes are announced again";
}
