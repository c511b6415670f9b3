/*
 * Drives BulkTransferEngine directly over an RN3Class model, with its send function capturing
 * every message body. Replies built by SimulatedObjectBank are fed in after dropping their leading
 * byte. Before each test, a program bank with records for IDs 1 to 8 is parsed with a count of 7,
 * with a 200-byte program at ID 2. The tests cover how startPressed normalises the range fields
 * for each type and what the dialog shows. They also cover empty objects and parts, short or
 * oversized replies, the store's last ID, the read-back form, progress geometry, and repeated
 * change callbacks that must not decode a reply twice.
 */
#include <gtest/gtest.h>

#include "model/BulkTransferEngine.h"
#include "model/ObjectTransferMessages.h"
#include "model/RN3Class.h"
#include "platform/SimulatedObjectBank.h"
#include "BankImageFixture.h"

namespace
{
using Bytes = std::vector<juce::uint8>;
using namespace ObjectTransferMessages;

// Drops the first byte of a wire message, because the engine works on message bodies.
juce::MemoryBlock received (const Bytes& whole) { return juce::MemoryBlock (whole.data() + 1, whole.size() - 1); }

// Fills n bytes with i * 13 + 1 cut to 8 bits, so a shifted or misplaced byte shows up in
// comparisons.
Bytes countingBytes (int n)
{
    Bytes b ((size_t) n);
    for (int i = 0; i < n; ++i)
        b[(size_t) i] = (juce::uint8) (i * 13 + 1);
    return b;
}

/** The engine over a small object model: programs with records for IDs 1 to 8 (8 only
    closes 7), and a program at ID 2; every message it sends is kept. */
class BulkTransferEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The image holds records up to ID 8, but 7 is passed as the count, which the last-ID test
        // relies on.
        model.programBank->store.parseBank (ObjectType::programs,
                                            makeBankImage (ObjectType::programs, { { 2, makeObject (200, "Old") } }, 8), 7);
        engine.onFinished = [this] { ++finished; };
    }

    // Sets the engine up as the receive dialog does, types the two range fields, then presses
    // start.
    void start (int type, const char* from, const char* to)
    {
        engine.setUp (type, BulkTransferEngine::receive, BulkTransferEngine::dialogForm);
        engine.fromText = from;
        engine.toText = to;
        engine.startPressed();
    }

    void reply (const Bytes& whole) { engine.handleReply (received (whole)); }

    /** (kind, ID, offset, length) of a sent request: kind 'o' object, 'p' part, 'e' edit. */
    struct Request { char kind; int id, offset, length; };
    // Decodes a captured body. If byte 4 is not objectTransfer, it is an edit request whose ID is
    // two 7-bit bytes, m[5] * 128 + m[6]. Otherwise, byte 5 set to 0x20 marks an object request,
    // and any other value marks a part request. The ID is read at 9, and for parts the offset at
    // 11 and the length at 14.
    Request request (size_t i) const
    {
        const auto& b = sent.at (i);
        const auto* m = static_cast<const juce::uint8*> (b.getData());
        if (m[4] != objectTransfer)
            return { 'e', m[5] * 128 + m[6], 0, 0 };
        if (m[5] == 0x20)
            return { 'o', read14LowFirst (m, b.getSize(), 9), 0, 0 };
        return { 'p', read14LowFirst (m, b.getSize(), 9), read21 (m, b.getSize(), 11), read21 (m, b.getSize(), 14) };
    }

    RN3Class model;
    std::vector<juce::MemoryBlock> sent;
    // The engine is built with references to model and to sent through its lambda, and members are
    // constructed in declaration order, so both come before it.
    BulkTransferEngine engine { model, [this] (const juce::MemoryBlock& body) { sent.push_back (body); } };
    int finished = 0;
};
} // namespace

TEST_F (BulkTransferEngineTest, StartReadsTheFieldsAndAppliesTheTypesLimits)
{
    struct Case { int type; const char* from; const char* to; int first, last; };
    // Worked cases: "abc" becomes 1, and programs and multis clamp 9000 to 9500 into 8190 to 8191.
    // FX chains allow up to 8192, while songs keep 9000 to 9500 unclamped. "  -3" becomes 1 and
    // "+7x" becomes 7. A "to" below "from" (40, 12) is raised to 40. The oversized number becomes
    // 999999999.
    const Case cases[] = {
        { ObjectType::programs, "abc", "5", 1, 5 },
        { ObjectType::programs, "9000", "9500", 8190, 8191 },
        { ObjectType::multis, "9000", "9500", 8190, 8191 },
        { ObjectType::fxChains, "1", "9000", 1, 8192 },
        { ObjectType::songs, "9000", "9500", 9000, 9500 },
        { ObjectType::songs, "  -3", "+7x", 1, 7 },
        { ObjectType::keyMaps, "40", "12", 40, 40 },
        { ObjectType::samples, "99999999999999", "1", 999999999, 999999999 },
    };
    for (const auto& c : cases)
    {
        sent.clear();
        start (c.type, c.from, c.to);
        EXPECT_EQ (engine.fromText, juce::String (c.first)) << c.from;
        EXPECT_EQ (engine.toText, juce::String (c.last)) << c.to;
        EXPECT_FALSE (engine.fieldsEnabled);
        EXPECT_FALSE (engine.startVisible);
        // Once a transfer starts, the fields lock, start hides, cancel moves to fixed bounds and
        // the progress bar starts one pixel wide.
        EXPECT_EQ (engine.cancelBounds, juce::Rectangle<int> (690, 340, 90, 30));
        EXPECT_EQ (engine.progressBounds.getWidth(), 1);
        EXPECT_TRUE (model.fifo->running);
        EXPECT_EQ (model.fifo->mode, TransferState::receiveRange);
        ASSERT_EQ (sent.size(), 1u);
        EXPECT_EQ (request (0).kind, 'o');
        // Only the low 14 bits go out; for 999999999 that is 999999999 - 61035 x 16384 = 2559.
        EXPECT_EQ (request (0).id, c.first & 0x3FFF); // IDs travel as 14 bits
    }
}

TEST_F (BulkTransferEngineTest, SetUpShowsTheTypeAndItsDefaultRange)
{
    // FX chains default to the range 4096 to 8191.
    engine.setUp (ObjectType::fxChains, BulkTransferEngine::receive, BulkTransferEngine::dialogForm);
    EXPECT_EQ (engine.typeLabelText, "Receive FX Chains");
    EXPECT_EQ (engine.fromText, "4096");
    EXPECT_EQ (engine.toText, "8191");
    EXPECT_EQ (engine.statusText, "");

    engine.setUp (ObjectType::programs, BulkTransferEngine::transmit, BulkTransferEngine::dialogForm);
    EXPECT_EQ (engine.typeLabelText, "Transmit Programs");
    // In transmit mode, start sends nothing and leaves the FIFO stopped.
    engine.startPressed();
    EXPECT_TRUE (sent.empty());
    EXPECT_FALSE (model.fifo->running);
}

TEST_F (BulkTransferEngineTest, AnObjectAnnouncedEmptyEndsItsIdLikeANack)
{
    start (ObjectType::programs, "2", "3");
    // An information reply with size 0 clears ID 2, which held "Old", and moves straight on to an
    // object request for ID 3.
    reply (SimulatedObjectBank::objectInfoReply (138, 2, 0, {}));

    EXPECT_EQ (model.programBank->store.getObjectSize (2), 0);
    ASSERT_EQ (sent.size(), 2u);
    EXPECT_EQ (request (1).kind, 'o');
    EXPECT_EQ (request (1).id, 3);
}

TEST_F (BulkTransferEngineTest, ADataPartThatBringsNothingEndsItsId)
{
    start (ObjectType::programs, "2", "3");
    reply (SimulatedObjectBank::objectInfoReply (138, 2, 100, { 'N' }));
    ASSERT_EQ (sent.size(), 2u);
    EXPECT_EQ (request (1).kind, 'p');

    // A data reply carrying no bytes also clears the ID and moves on, instead of asking for the
    // same part again.
    reply (SimulatedObjectBank::dataReply (138, 2, 0, {}, 100));
    EXPECT_EQ (model.programBank->store.getObjectSize (2), 0);
    ASSERT_EQ (sent.size(), 3u);
    EXPECT_EQ (request (2).kind, 'o');
    EXPECT_EQ (request (2).id, 3);
}

TEST_F (BulkTransferEngineTest, ADataReplyShorterThanItsFieldsIsIgnored)
{
    start (ObjectType::programs, "2", "3");
    reply (SimulatedObjectBank::objectInfoReply (138, 2, 100, { 'N' }));
    const auto before = model.programBank->store.copyObject (2);

    auto cut = SimulatedObjectBank::dataReply (138, 2, 0, countingBytes (100), 100);
    // Replies cut to 6, 12 or 17 bytes plus an end byte are all dropped: nothing is sent, the ID
    // stays 2 and the object is untouched.
    for (size_t length : { (size_t) 6, (size_t) 12, (size_t) 17 })
    {
        Bytes shortReply (cut.begin(), cut.begin() + (ptrdiff_t) length);
        shortReply.push_back (0xF7);
        reply (shortReply);
    }

    EXPECT_EQ (sent.size(), 2u);
    EXPECT_EQ (model.fifo->currentId, 2);
    EXPECT_EQ (model.programBank->store.copyObject (2), before);
}

TEST_F (BulkTransferEngineTest, PartsThatBringMoreThanAskedAreCappedAtTheTotal)
{
    start (ObjectType::programs, "2", "2");
    const auto object = countingBytes (5000);
    reply (SimulatedObjectBank::objectInfoReply (138, 2, 5000, { 'B', 'i', 'g' }));

    // Every part brings 500 bytes more than asked and says so.
    for (int guard = 0; guard < 10 && finished == 0 && request (sent.size() - 1).kind == 'p'; ++guard)
    {
        const auto r = request (sent.size() - 1);
        ASSERT_GT (r.length, 0);
        ASSERT_LE (r.length, 2048);
        // Takes the asked bytes, clipped at the object's end, then pads 500 extra bytes that the
        // reply also counts.
        Bytes data (object.begin() + r.offset, object.begin() + juce::jmin (5000, r.offset + r.length));
        data.resize (data.size() + 500, 0x55);
        reply (SimulatedObjectBank::dataReply (138, 2, r.offset, data, (int) data.size()));
    }

    // The extra bytes are the instrument's fault; the object never outgrows its size.
    EXPECT_EQ (model.programBank->store.getObjectSize (2), 5020);
    const auto stored = model.programBank->store.copyObject (2);
    // Only the first 2048 bytes match the object, because the padding follows them in the first
    // reply.
    EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (stored.getData()) + 20, 2048),
               juce::MemoryBlock (object.data(), 2048));
    EXPECT_EQ (sent.size(), 3u); // the object, then parts at 0 and 2548
    EXPECT_EQ (finished, 1);
}

TEST_F (BulkTransferEngineTest, TheLastIdOfAStoreIsNeverStored)
{
    const auto imageBefore = model.programBank->store.getData();
    // ID 8 lies beyond the count of 7 given to parseBank, so receiving it still finishes but
    // leaves the image unchanged.
    start (ObjectType::programs, "8", "8");
    reply (SimulatedObjectBank::objectInfoReply (138, 8, 100, { 'L' }));
    reply (SimulatedObjectBank::dataReply (138, 8, 0, countingBytes (100), 100));

    EXPECT_EQ (model.programBank->store.getData(), imageBefore);
    EXPECT_EQ (finished, 1);
    EXPECT_FALSE (model.fifo->running);
}

TEST_F (BulkTransferEngineTest, ReadBackFormEndsAfterItsObjectWithoutPressingCancel)
{
    // Puts the FIFO into a one-object receive of program 3 before the engine is set up in
    // read-back form with type 0.
    auto& fifo = *model.fifo;
    fifo.running = true;
    fifo.currentId = fifo.firstId = fifo.lastId = 3;
    fifo.type = ObjectType::programs;
    fifo.mode = TransferState::receiveOne;
    engine.setUp (0, BulkTransferEngine::receive, BulkTransferEngine::readBackForm);
    EXPECT_FALSE (engine.fieldsVisible);
    EXPECT_FALSE (engine.cancelVisible);

    reply (SimulatedObjectBank::objectInfoReply (138, 3, 300, { 'B', 'a', 'c', 'k' }));
    EXPECT_EQ (engine.progressBounds.getWidth(), 0);
    // The status shows the ID and the name padded to 20 characters, while the progress bar stays
    // at width 0 in this form.
    EXPECT_EQ (engine.statusText, "Receiving ID#: 3 Back                ");
    reply (SimulatedObjectBank::dataReply (138, 3, 0, countingBytes (300), 300));

    // 300 data bytes plus the 20-byte name give 320; the transfer ends without calling onFinished.
    EXPECT_EQ (model.programBank->store.getObjectSize (3), 320);
    EXPECT_EQ (model.programBank->store.getName (3), "Back                ");
    EXPECT_EQ (fifo.getStateCode(), FIFO_Class::transferEnded);
    EXPECT_FALSE (fifo.running);
    EXPECT_EQ (finished, 0);
    EXPECT_EQ (engine.progressBounds.getWidth(), 0);
}

TEST_F (BulkTransferEngineTest, ProgressFollowsTheCurrentId)
{
    start (ObjectType::programs, "1", "5");
    EXPECT_EQ (engine.statusText, "");
    reply (SimulatedObjectBank::nackReply (138, 1, 4));
    reply (SimulatedObjectBank::nackReply (138, 2, 4));
    EXPECT_EQ (engine.statusText, "Checking...  ID#: 2");
    // 96 is (2 - 1) x 384 / (5 - 1), for the ID named in the last reply.
    EXPECT_EQ (engine.progressBounds.getWidth(), 96);
    reply (SimulatedObjectBank::objectInfoReply (138, 3, 10, { 'X' }));
    // (3 - 1) x 384 / (5 - 1)
    EXPECT_EQ (engine.progressBounds, juce::Rectangle<int> (400, 300, 192, 24));
    EXPECT_EQ (engine.statusText, "Receiving ID#: 3 X                   ");
}

TEST_F (BulkTransferEngineTest, AnExtraChangeCallbackDoesNotDecodeTheLastReplyAgain)
{
    // Replies reach the engine as the MIDI input stores them; an extra callback (a change
    // message posted while the listener ran) follows each reply.
    auto deliver = [this] (const Bytes& whole)
    {
        model.fifo->storeReply (received (whole));
        engine.changeListenerCallback (model.fifo.get());
        engine.changeListenerCallback (model.fifo.get());
    };

    start (ObjectType::programs, "2", "3");
    const auto object = countingBytes (3000);
    deliver (SimulatedObjectBank::objectInfoReply (138, 2, 3000, { 'T', 'w', 'o' }));
    ASSERT_EQ (sent.size(), 2u) << "the information reply asks for the first part once";

    deliver (SimulatedObjectBank::dataReply (138, 2, 0, Bytes (object.begin(), object.begin() + 2048), 2048));
    ASSERT_EQ (sent.size(), 3u) << "the first part asks for the second once";
    EXPECT_EQ (request (2).kind, 'p');
    EXPECT_EQ (request (2).offset, 2048);
    // 2048 rather than 4096 shows the part was appended only once.
    EXPECT_EQ (model.fifo->partBuffer.getSize(), 2048u) << "the part is appended once";

    // The last part brings 952 bytes, and 2048 + 952 = 3000 data bytes, stored with the name as
    // 3020.
    deliver (SimulatedObjectBank::dataReply (138, 2, 2048, Bytes (object.begin() + 2048, object.end()), 952));
    const auto stored = model.programBank->store.copyObject (2);
    ASSERT_EQ (stored.getSize(), 3020u);
    EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (stored.getData()) + 20, 3000),
               juce::MemoryBlock (object.data(), object.size()));
    ASSERT_EQ (sent.size(), 4u);
    EXPECT_EQ (request (3).kind, 'o');
    EXPECT_EQ (request (3).id, 3);
    EXPECT_EQ (model.programBank->store.getObjectSize (3), 0) << "nothing is stored under the next ID";
    // The extra callback after the final reply leaves the state code at replyWaiting.
    EXPECT_EQ (model.fifo->getStateCode(), FIFO_Class::replyWaiting) << "the state code stays that of a reply";
}
