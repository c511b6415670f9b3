/*
 * Runs BulkTransferEngine end to end through a MidiCntrState wired to SimulatedZq6, whose
 * SimulatedObjectBank answers the plug-in's requests. The fixture opens the engine with
 * transferRouting set and closes it as CANCEL does. Tests decode the plug-in's requests from the
 * messages the instrument received, then check stored objects (a 20-byte padded name followed by
 * the data), request order and part sizes, and edit requests after a multi range. They also check
 * how each instrument misbehaviour ends, that late replies after closing change nothing, and a
 * read-back after storing a program.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "model/BulkTransferEngine.h"
#include "model/ObjectTransferMessages.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

namespace
{
using Bytes = std::vector<juce::uint8>;
using Misbehaviour = SimulatedObjectBank::Misbehaviour;

Bytes nameBytes (const char* name) { return Bytes (name, name + strlen (name)); }

// Fills bytes with i * 31 + seed cut to 8 bits, so objects built with different seeds differ.
Bytes objectBytes (int n, int seed)
{
    Bytes b ((size_t) n);
    for (int i = 0; i < n; ++i)
        b[(size_t) i] = (juce::uint8) (i * 31 + seed);
    return b;
}

/** A request the plug-in sent, read from the wire (0xF0 at byte 0). */
struct Request
{
    char kind = '?'; // 'o' object, 'p' part, 'e' edit request, 's' store, 'w' write
    int id = 0, offset = 0, length = 0;
};

// Messages shorter than 13 bytes, or without 0x07 as second byte, stay kind '?'. p skips the first
// byte so that offsets match the body layout. Edit messages take their kind from byte 10. For "F0
// 07 46 08 00 0B 20 00 20 33 00 00 F7", p[5] = 0x20 and p[6] = 0 give ID 32 x 128 = 4096.
Request readRequest (const Bytes& m)
{
    using namespace ObjectTransferMessages;
    Request r;
    if (m.size() < 13 || m[1] != 0x07)
        return r;
    const auto* p = m.data() + 1;
    const auto size = m.size() - 1;
    if (p[4] == objectTransfer)
    {
        r.kind = p[5] == 0x20 ? 'o' : 'p';
        r.id = read14LowFirst (p, size, 9);
        r.offset = read21 (p, size, 11);
        r.length = read21 (p, size, 14);
    }
    else
    {
        r.kind = p[10] == modeStore ? 's' : p[10] == modeRequest ? 'e' : 'w';
        r.id = p[5] * 128 + p[6];
    }
    return r;
}

/** A controller state on the simulated instrument's ports, with a transfer engine
    opened the way the receive dialog opens it: transfer routing set while it lives. */
class BulkTransferWithInstrument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ports file is written before the controller state is created, and the state is then
        // expected to have its output open.
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        state = std::make_unique<MidiCntrState>();
        ASSERT_TRUE (state->ports->outputOpen);
        openEngine();
    }

    void TearDown() override
    {
        // The engine is closed before the state is destroyed, since it refers to the state's
        // model.
        closeEngine();
        state.reset();
    }

    void openEngine()
    {
        // Sends bodies through the state, and clears the simulator's messages so requests() lists
        // only this engine's traffic.
        engine = std::make_unique<BulkTransferEngine> (state->model, [this] (const juce::MemoryBlock& b) { state->sendSysExBody (b); });
        engine->onFinished = [this] { finished = true; };
        state->transferRouting = true;
        zq6.clear();
    }

    /** What CANCEL does: routing cleared, engine deleted. */
    void closeEngine()
    {
        state->transferRouting = false;
        engine.reset();
    }

    void start (int type, int from, int to)
    {
        engine->setUp (type, BulkTransferEngine::receive, BulkTransferEngine::dialogForm);
        engine->fromText = juce::String (from);
        engine->toText = juce::String (to);
        engine->startPressed();
    }

    // Pumps messages in short rounds until onFinished fires or the timeout passes, and reports
    // whether it finished.
    bool runUntilFinished (int timeoutMs = 5000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
        while (! finished && juce::Time::getMillisecondCounter() < end)
            pumpMessages (2);
        return finished;
    }

    std::vector<Request> requests()
    {
        std::vector<Request> result;
        for (const auto& m : zq6.instrument().getReceivedMessages())
            result.push_back (readRequest (m));
        return result;
    }

    juce::MemoryBlock stored (int type, int id)
    {
        // Copies the object under the state's lock, as the test does for every other store access.
        const juce::ScopedLock sl (state->lock);
        return state->model.getStore (type)->copyObject (id);
    }

    static juce::MemoryBlock expected (const char* name, const Bytes& data)
    {
        auto n = nameBytes (name);
        n.resize (20, ' ');
        juce::MemoryBlock b (n.data(), n.size());
        b.append (data.data(), data.size());
        return b;
    }

    SimulatedObjectBank& instrument() { return zq6.instrument().objects(); }

    SimulatedZq6 zq6;
    std::unique_ptr<MidiCntrState> state;
    std::unique_ptr<BulkTransferEngine> engine;
    bool finished = false;
};
} // namespace

TEST_F (BulkTransferWithInstrument, ProgramsWithANackInBetween)
{
    // ID 4097 exists only in the local store and is absent on the instrument, so its nack must
    // clear it. The expected requests are object and part for 4096, object for 4097, and object
    // and part for 4098.
    const auto first = objectBytes (300, 1), third = objectBytes (1200, 3);
    instrument().setObject (138, 4096, nameBytes ("Grand Piano"), first);
    instrument().setObject (138, 4098, nameBytes ("Strings"), third);
    {
        const juce::ScopedLock sl (state->lock);
        state->model.programBank->store.replaceObject (4097, juce::MemoryBlock (objectBytes (400, 9).data(), 400));
    }

    start (138, 4096, 4098);
    ASSERT_TRUE (runUntilFinished());

    EXPECT_EQ (stored (138, 4096), expected ("Grand Piano", first));
    EXPECT_EQ (stored (138, 4097).getSize(), 0u);
    EXPECT_EQ (stored (138, 4098), expected ("Strings", third));
    EXPECT_FALSE (state->model.fifo->running);

    const auto r = requests();
    ASSERT_EQ (r.size(), 5u);
    const char* kinds = "opoop";
    const int ids[] = { 4096, 4096, 4097, 4098, 4098 };
    for (size_t i = 0; i < r.size(); ++i)
    {
        EXPECT_EQ (r[i].kind, kinds[i]) << i;
        EXPECT_EQ (r[i].id, ids[i]) << i;
    }
    // Objects of 2048 bytes or less come in a single part of their whole length.
    EXPECT_EQ (r[1].length, 300);
    EXPECT_EQ (r[4].length, 1200);
}

TEST_F (BulkTransferWithInstrument, ALargeObjectComesInPartsOf2048)
{
    const auto big = objectBytes (5000, 5);
    instrument().setObject (156, 4100, nameBytes ("Big Chain"), big);

    start (156, 4100, 4100);
    ASSERT_TRUE (runUntilFinished());

    const auto r = requests();
    ASSERT_EQ (r.size(), 4u);
    EXPECT_EQ (r[0].kind, 'o');
    // 5000 bytes split as 2048 + 2048 + 904.
    const int parts[3][2] = { { 0, 2048 }, { 2048, 2048 }, { 4096, 904 } };
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (r[(size_t) i + 1].kind, 'p');
        EXPECT_EQ (r[(size_t) i + 1].offset, parts[i][0]);
        EXPECT_EQ (r[(size_t) i + 1].length, parts[i][1]);
    }
    EXPECT_EQ (stored (156, 4100).getSize(), 5020u);
    EXPECT_EQ (stored (156, 4100), expected ("Big Chain", big));
}

TEST_F (BulkTransferWithInstrument, AMultiRangeThenAsksForEachMultisInformation)
{
    instrument().setObject (155, 4096, nameBytes ("Stage"), objectBytes (3000, 1));
    instrument().setObject (155, 4097, nameBytes ("Duo"), objectBytes (1500, 2));

    juce::StringArray statusTexts;
    // Collects each distinct status text the engine displays during the run.
    engine->onDisplayChanged = [&] { statusTexts.addIfNotAlreadyThere (engine->statusText); };

    start (155, 4096, 4097);
    ASSERT_TRUE (runUntilFinished());

    EXPECT_EQ (stored (155, 4096).getSize(), 3020u);
    EXPECT_EQ (stored (155, 4097).getSize(), 1520u);

    const auto r = requests();
    ASSERT_GE (r.size(), 2u);
    // After the range, the engine asks for each multi's information with edit requests for 4096
    // and then 4097, and its queue ends empty.
    EXPECT_EQ (r[r.size() - 2].kind, 'e');
    EXPECT_EQ (r[r.size() - 2].id, 4096);
    EXPECT_EQ (r[r.size() - 1].kind, 'e');
    EXPECT_EQ (r[r.size() - 1].id, 4097);
    const auto messages = zq6.hexMessages();
    EXPECT_EQ (messages[messages.size() - 2], "F0 07 46 08 00 0B 20 00 20 33 00 00 F7");
    EXPECT_TRUE (statusTexts.contains ("Receiving ID#: 4096"));
    EXPECT_EQ (engine->statusText, "Receiving ID#: 4097");
    EXPECT_TRUE (engine->queuedMultiIds.isEmpty());
}

TEST_F (BulkTransferWithInstrument, EachMisbehaviourEndsCleanly)
{
    struct Case
    {
        const char* what;
        Misbehaviour kind;
        bool finishes;
        bool middleStored;
    };
    // Short replies and silence never finish within 400 ms and leave the middle ID empty. More
    // data finishes with the middle capped at 5020 bytes. A reply naming another ID finishes
    // without storing the middle.
    const Case cases[] = {
        { "short reply", Misbehaviour::shortReply, false, false },
        { "more data than asked", Misbehaviour::moreData, true, true },
        { "reply for another ID", Misbehaviour::otherId, true, false },
        { "silence", Misbehaviour::silence, false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto a = objectBytes (5000, 1), b = objectBytes (5000, 2), d = objectBytes (700, 3);
        instrument().setObject (138, 4096, nameBytes ("A"), a);
        instrument().setObject (138, 4097, nameBytes ("B"), b);
        instrument().setObject (138, 4098, nameBytes ("D"), d);
        instrument().misbehave (c.kind, 138, 4097);
        {
            // Clears IDs 4096 to 4098 locally and opens a fresh engine, so each case starts empty
            // with no earlier requests.
            const juce::ScopedLock sl (state->lock);
            for (int id = 4096; id <= 4098; ++id)
                state->model.programBank->store.removeObject (id);
        }
        finished = false;
        openEngine();

        start (138, 4096, 4098);
        EXPECT_EQ (runUntilFinished (c.finishes ? 5000 : 400), c.finishes);

        // Every part request stays between 1 and 2048 bytes whatever the instrument does.
        for (const auto& r : requests())
            if (r.kind == 'p')
            {
                EXPECT_GT (r.length, 0);
                EXPECT_LE (r.length, 2048);
            }

        EXPECT_EQ (stored (138, 4096), expected ("A", a));
        EXPECT_EQ (stored (138, 4097).getSize(), c.middleStored ? 5020u : 0u);
        if (c.finishes)
        {
            EXPECT_EQ (stored (138, 4098), expected ("D", d));
        }

        // CANCEL; a reply that comes late finds no engine and changes nothing.
        closeEngine();
        // A 12-byte nack for 4096 arriving after closeEngine must leave the stored object as it
        // was.
        zq6.sendToPlugin (juce::MidiMessage (SimulatedObjectBank::nackReply (138, 4096, 4).data(), 12));
        pumpMessages (20);
        EXPECT_EQ (stored (138, 4096), expected ("A", a));
        // Resets the misbehaviour so the next case starts from a well-behaved instrument.
        instrument().misbehave (Misbehaviour::none, 0, 0);
    }
}

TEST_F (BulkTransferWithInstrument, ReadBackOfOneObjectAfterStoringIt)
{
    // Takes the first existing program ID from the local store.
    const auto programId = [this]
    {
        const juce::ScopedLock sl (state->lock);
        return state->model.programBank->store.getIdList (ObjectStore::existingIds, 0)[0];
    }();

    // Sends that program to channel 2, then stores it under 4101 named "Grand". Four messages must
    // reach the instrument, which keeps the name padded to 20 bytes.
    state->sendProgramToChannel (programId, 2, "ignored");
    state->sendStoreUnderId (2, 4101, 2, "Grand");
    ASSERT_TRUE (zq6.waitForMessages (4));

    SimulatedObjectBank::Object kept;
    ASSERT_TRUE (instrument().getObject (138, 4101, kept));
    auto name = nameBytes ("Grand");
    name.resize (20, ' ');
    EXPECT_EQ (kept.name, name);

    zq6.clear();
    // Asks for the dump first and then sets the engine up in read-back form with type 0. The loop
    // polls up to 3 s for transferEnded, which ends without onFinished and with no progress bar.
    state->requestObjectDump (2, 4101);
    engine->setUp (0, BulkTransferEngine::receive, BulkTransferEngine::readBackForm);
    const auto end = juce::Time::getMillisecondCounter() + 3000;
    while (state->model.fifo->getStateCode() != FIFO_Class::transferEnded && juce::Time::getMillisecondCounter() < end)
        pumpMessages (2);

    EXPECT_EQ (state->model.fifo->getStateCode(), FIFO_Class::transferEnded);
    EXPECT_FALSE (finished);
    EXPECT_EQ (stored (138, 4101), expected ("Grand", kept.data));
    EXPECT_EQ (engine->progressBounds.getWidth(), 0);
}
