/*
 * Checks that a busy processBlock allocates nothing, and that TimedMidiSender delivers queued
 * messages by due time without allocating. A fake device system offers one output, "ZQ 6", whose
 * port only counts what it is given. A play head reports playback at 120 bpm so that clock output
 * has something to send. The TimedMidiSender tests cover order, pieces, refusal when the queue is
 * full, clearing, and reuse of its ring across its end.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "platform/MidiDeviceSystem.h"
#include "platform/TimedMidiSender.h"
#include "storage/FileMan.h"
#include "support/AllocationCounter.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

namespace
{
/** An output that only counts what it is given, without allocating. */
struct CountingOutput : MidiOutputPort
{
    // Holds a reference to the system's counter, so the system must outlive every port it opens.
    explicit CountingOutput (std::atomic<int>& c) : sent (c) {}
    // A block counts one per event, while a call in pieces counts once however many pieces it
    // makes.
    void sendBlockOfMessages (const juce::MidiBuffer& buffer, double, double) override { sent += buffer.getNumEvents(); }
    void sendInPieces (const juce::uint8*, int, int, double) override { ++sent; }
    void startBackgroundThread() override {}
    std::atomic<int>& sent;
};

struct CountingSystem : MidiDeviceSystem
{
    juce::Array<juce::MidiDeviceInfo> getInputs() override { return {}; }
    // The only device offered; inputs are empty and openInput returns null.
    juce::Array<juce::MidiDeviceInfo> getOutputs() override { return { juce::MidiDeviceInfo ("ZQ 6", "zq6-out") }; }
    std::unique_ptr<MidiInputPort> openInput (const juce::String&, juce::MidiInputCallback*) override { return {}; }
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String&) override { return std::make_unique<CountingOutput> (sent); }
    std::atomic<int> sent { 0 };
};

struct PlayingHead : juce::AudioPlayHead
{
    // Always reports playback at 120 bpm; only ppq changes, and the test advances it.
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (120.0);
        info.setPpqPosition (ppq);
        info.setIsPlaying (true);
        return info;
    }
    double ppq = 0.0;
};
} // namespace

TEST (ProcessBlockRealtime, BusyBlockAllocatesNothing)
{
    if (! ScopedAllocationCounter::isAvailable())
        GTEST_SKIP() << "the sanitizers bring their own allocator";

    {
        // A new MidiBuffer must allocate on its first event; this shows that the counter sees
        // JUCE's allocations before zero is trusted below.
        juce::MidiBuffer grows;
        const ScopedAllocationCounter counter;
        grows.addEvent (juce::MidiMessage (0x90, 1, 1), 0);
        ASSERT_GE (counter.count(), 1u) << "the counter must see JUCE's allocations";
    }

    CountingSystem devices;
    const ScopedMidiDeviceSystem installed (devices);
    // No input and the ZQ 6 output, so the processor opens the output when it is built (checked
    // next).
    SimulatedZq6::writePortsFile ("NONE", "ZQ 6");

    VoxletAudioProcessor processor;
    auto& state = processor.getState();
    ASSERT_TRUE (state.ports->outputOpen);
    // With clock output on, every playing block has MIDI to send to the counting port.
    state.clockOutput = true;

    PlayingHead head;
    processor.setPlayHead (&head);
    processor.enableAllBuses();
    processor.prepareToPlay (48000.0, 64);

    juce::AudioBuffer<float> audio (2, 64);
    juce::MidiBuffer midi;
    // Reserved up front so that adding the three events of a block never grows the buffer.
    midi.ensureSize (4096);

    // Every block gets the same load: a note on, a controller and a note off from the host, plus
    // eight queued host note-ons.
    auto prepareBusyBlock = [&]
    {
        midi.clear();
        midi.addEvent (juce::MidiMessage (0x90, 60, 100), 0);
        midi.addEvent (juce::MidiMessage (0xB0, 1, 64), 10);
        midi.addEvent (juce::MidiMessage (0x80, 60, 0), 30);
        for (int i = 0; i < 8; ++i)
            state.queueHostNoteOn (1, 40 + i, 100);
        audio.clear();
    };

    // Four uncounted blocks let any first-use growth happen before counting starts.
    for (int i = 0; i < 4; ++i)
    {
        prepareBusyBlock();
        processor.processBlock (audio, midi);
    }

    size_t allocations = 0;
    for (int block = 0; block < 200; ++block)
    {
        prepareBusyBlock();

        // The counter lives to the end of the loop body, so the clearing under the lock is counted
        // too; clearQuick keeps its storage.
        const ScopedAllocationCounter counter;
        processor.processBlock (audio, midi);
        allocations += counter.count();
        // 64 samples at 48 kHz is 1/750 s, and 120 bpm is two beats a second, so each block moves
        // about 0.00267 quarter notes.
        head.ppq += 64.0 * 2.0 / 48000.0;

        // Keep the editor queue from reaching its bound, as an open editor would.
        const juce::ScopedLock sl (state.lock);
        state.stateCodes.clearQuick();
    }

    EXPECT_EQ (allocations, 0u);
    EXPECT_GT (devices.sent.load(), 0); // the clock went out
    // Detached before the head goes out of scope.
    processor.setPlayHead (nullptr);
}

TEST (TimedMidiSender, SendsInDueOrderWithoutAllocating)
{
    // The callback runs on the sender's thread, so received is guarded by m on both sides.
    std::mutex m;
    std::vector<int> received;
    TimedMidiSender sender ([&] (const juce::MidiMessage& msg)
    {
        const std::lock_guard<std::mutex> g (m);
        const auto size = msg.getRawDataSize();
        // A 3-byte message records its second byte, a shorter one 100 plus its size, and a longer
        // one its size negated.
        received.push_back (size > 3 ? -size : size == 3 ? msg.getRawData()[1] : 100 + size);
    });

    const auto now = juce::Time::getMillisecondCounterHiRes();
    const juce::uint8 a[] = { 0x90, 1, 100 }, b[] = { 0x90, 2, 100 }, c[] = { 0x90, 3, 100 };
    {
        const ScopedAllocationCounter counter;
        const bool counted = ScopedAllocationCounter::isAvailable();
        // Added out of due order; they are delivered by due time.
        EXPECT_TRUE (sender.add (c, 3, now + 30));
        EXPECT_TRUE (sender.add (a, 3, now + 10));
        EXPECT_TRUE (sender.add (b, 3, now + 20));
        if (counted)
        {
            EXPECT_EQ (counter.count(), 0u);
        }
    }

    // A longer message takes its place in the same order: whole, or in pieces sent
    // back to back.
    const juce::uint8 sysEx[] = { 0xF0, 1, 2, 0xF7 };
    EXPECT_TRUE (sender.add (sysEx, 4, now + 20));
    // Pieces of at most 3 bytes: {F0, 1, 2} then {F7}, both due at +25.
    EXPECT_TRUE (sender.addInPieces (sysEx, 4, 3, now + 25));

    // Nothing is delivered before start; adding before start is allowed.
    sender.start();
    // Waits at most 200 * 5 ms for the queue to drain.
    for (int i = 0; i < 200 && sender.pending() > 0; ++i)
        juce::Thread::sleep (5);
    sender.stop();

    const std::lock_guard<std::mutex> g (m);
    // Traced: a (10) gives 1, b (20) gives 2, the whole SysEx (also 20, added after b) gives -4,
    // the pieces (25) give 1 and 101, and c (30) gives 3.
    EXPECT_EQ (received, (std::vector<int> { 1, 2, -4, 1, 101, 3 }));
}

TEST (TimedMidiSender, ClearDropsAndAFullQueueRefuses)
{
    TimedMidiSender sender ([] (const juce::MidiMessage&) {});
    const juce::uint8 clock[] = { 0xF8 };
    // Due a minute ahead, so nothing would go out before clear even if the sender were running.
    const auto later = juce::Time::getMillisecondCounterHiRes() + 60000.0;

    int accepted = 0;
    // Ten more than capacity are offered; add returns false for every one once the queue is full.
    for (int i = 0; i < TimedMidiSender::capacity + 10; ++i)
        accepted += sender.add (clock, 1, later) ? 1 : 0;
    EXPECT_EQ (accepted, TimedMidiSender::capacity);

    sender.clear();
    EXPECT_EQ (sender.pending(), 0);
}

TEST (TimedMidiSender, TheQueueIsReusedAcrossItsEnd)
{
    std::atomic<int> delivered { 0 };
    std::atomic<bool> inOrder { true };
    std::atomic<int> last { -1 };
    TimedMidiSender sender ([&] (const juce::MidiMessage& msg)
    {
        // Rebuilds i from its two 7-bit bytes, so the values wrap at 16384.
        const auto value = msg.getRawData()[1] * 128 + msg.getRawData()[2];
        // Each delivered value must follow the previous one by one, modulo 16384.
        if (value != (last.load() + 1) % 16384)
            inOrder = false;
        last = value;
        ++delivered;
    });
    sender.start();

    auto send = [&] (int from, int count)
    {
        const auto now = juce::Time::getMillisecondCounterHiRes();
        for (int i = from; i < from + count; ++i)
        {
            const juce::uint8 message[] = { 0xB0, (juce::uint8) ((i / 128) % 128), (juce::uint8) (i % 128) };
            // A failed assertion here leaves only the lambda, not the test.
            ASSERT_TRUE (sender.add (message, 3, now));
        }
    };

    // Two rounds of three quarters of the room each: the second one wraps the ring.
    const int round = TimedMidiSender::capacity * 3 / 4;
    // The second round starts where the first left the ring, three quarters in, so it must pass
    // the ring's end.
    send (0, round);
    for (int i = 0; i < 400 && sender.pending() > 0; ++i)
        juce::Thread::sleep (5);
    send (round, round);
    for (int i = 0; i < 400 && sender.pending() > 0; ++i)
        juce::Thread::sleep (5);
    sender.stop();

    // Every message of both rounds arrived.
    EXPECT_EQ (delivered.load(), 2 * round);
    EXPECT_TRUE (inOrder.load());
}
