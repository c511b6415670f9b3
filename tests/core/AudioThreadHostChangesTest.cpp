/*
 * Checks what host parameter changes made on the audio thread do against the simulated instrument.
 * Each change must not allocate or wait on the controller lock, must send the same bytes in the
 * same order as the message thread, and must time its sending from the host's call. onAudioThread
 * runs one processBlock on a separate thread and then the test's work, while this thread can hold
 * the state lock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <set>

#include "core/VoxletAudioProcessor.h"
#include "support/AllocationCounter.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "support/TestThread.h"
#include "widgets/ControlEvent.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
using Messages = std::vector<juce::String>;

// Builds the seven controller messages 6E, 6F, 70, 71, 72, 76 and 77 on one status byte.
// Controllers 70, 72, 76 and 77 take the given data bytes, and the others are fixed.
Messages sevenControllerBlock (const char* status, const char* a2, const char* a4, const char* high, const char* low)
{
    const juce::String s (status);
    return { s + " 6E 01", s + " 6F 00", s + " 70 " + a2, s + " 71 00", s + " 72 " + a4, s + " 76 " + high, s + " 77 " + low };
}

/** A processor against the simulated instrument, and a thread that plays the host's
    audio thread: it runs processBlock, then whatever the test gives it. */
class AudioThreadHostChanges : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ports file is written before the processor is built, so that it opens the simulated
        // output.
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        processor = std::make_unique<VoxletAudioProcessor>();
        ASSERT_TRUE (state().ports->outputOpen);
        processor->enableAllBuses();
        processor->prepareToPlay (48000.0, 64);
    }

    void TearDown() override { processor.reset(); }

    MidiCntrState& state() { return processor->getState(); }
    ParameterTable& table() { return state().parameterTable; }

    /** Runs work on a new thread right after a block of processBlock, as a host's
        audio thread would, while this thread holds the controller state's lock when
        asked to (as the MIDI input thread does through a long dispatch); fails when
        the block or the work does not end within 10 s. */
    void onAudioThread (const std::function<void()>& work, bool holdLock = false)
    {
        // blockDone says processBlock has returned, go lets the work start once the lock is taken,
        // and done says the work has ended.
        std::promise<void> blockDone, go, done;
        TestThread audioThread ([&]
        {
            juce::AudioBuffer<float> audio (2, 64);
            juce::MidiBuffer midi;
            processor->processBlock (audio, midi);
            blockDone.set_value();
            // If go never arrives, the work is skipped rather than run with no waiter.
            if (go.get_future().wait_for (std::chrono::seconds (10)) != std::future_status::ready)
                return;
            work();
            done.set_value();
        });

        EXPECT_EQ (blockDone.get_future().wait_for (std::chrono::seconds (10)), std::future_status::ready)
            << "processBlock did not return";
        {
            std::unique_ptr<juce::ScopedLock> busy;
            // With the lock held for the whole of the work, any change that waited on it would
            // time out the done future.
            if (holdLock)
                busy = std::make_unique<juce::ScopedLock> (state().lock);
            go.set_value();
            EXPECT_EQ (done.get_future().wait_for (std::chrono::seconds (10)), std::future_status::ready)
                << "the audio thread waited";
        }
        audioThread.join();
    }

    // Converts a raw table value to the host's normalised value for that position before calling
    // setParameter.
    void setRaw (int position, int raw) { processor->setParameter (position, table().normalise (position, raw)); }

    SimulatedZq6 zq6;
    std::unique_ptr<VoxletAudioProcessor> processor;
};
} // namespace

TEST_F (AudioThreadHostChanges, NoSendModeAllocatesOrWaitsForTheControllerLock)
{
    state().programChangeWithAutomation = true;

    // One position of every send mode the table uses, set to another value.
    std::vector<std::pair<int, int>> changes;
    std::set<int> modes;
    // Takes the first position of each send mode and changes its value by one, wrapping to the
    // minimum at the maximum.
    for (int p = 0; p < table().size(); ++p)
        if (modes.insert (table().sendMode[p]).second)
        {
            const auto raw = table().getValue (p) < table().maximum[p] ? table().getValue (p) + 1 : table().minimum[p];
            changes.push_back ({ p, raw });
        }
    ASSERT_GE (modes.size(), 15u);

    size_t allocations = 0;
    onAudioThread ([&]
    {
        const ScopedAllocationCounter counter;
        for (const auto& [position, raw] : changes)
            setRaw (position, raw);
        allocations = counter.count();
    }, true);

    // The allocation count is checked only where the counter can work. The values and the queued
    // sending are checked in every case.
    if (ScopedAllocationCounter::isAvailable())
    {
        EXPECT_EQ (allocations, 0u);
    }

    for (const auto& [position, raw] : changes)
        EXPECT_EQ (table().getValue (position), raw) << position;

    EXPECT_TRUE (state().waitForHostChanges());
}

TEST_F (AudioThreadHostChanges, TheBytesAndTheirOrderAreThoseOfTheMessageThread)
{
    state().programChangeWithAutomation = true;
    table().setValue (14, 1);
    table().setValue (2313, 5);

    struct Case
    {
        int position, raw;
        Messages expected;
    };
    const Case cases[] = {
        { 4 * 16 + 10, 6, sevenControllerBlock ("B4", "01", "14", "40", "06") },
        { 15, 5, { "F0 07 46 08 00 20 00 01 05 F7" } },
        { 2 * 16 + 9, -10, [] { Messages m { "B2 0A 35" }; auto b = sevenControllerBlock ("B2", "01", "16", "3F", "76"); m.insert (m.end(), b.begin(), b.end()); return m; }() },
        { 2312, 31, { "F0 07 46 08 00 11 1F 05 F7" } },
        { 256 + 128 + 7, 100, { "B1 07 64" } },
        { 12, 1, {} },
        { 2305, 2, { "B0 6E 0C", "B0 6F 00", "B0 70 00", "B0 71 00", "B0 72 0B", "B0 76 40", "B0 77 02" } },
        { 2314, 0, { "E0 00 00" } },
        { 2331, 90, { "D1 5A" } },
        { 2346 + 61, 33, { "A0 3D 21" } },
    };

    Messages expected;
    for (const auto& c : cases)
        expected.insert (expected.end(), c.expected.begin(), c.expected.end());

    zq6.clear();
    onAudioThread ([&]
    {
        for (const auto& c : cases)
            setRaw (c.position, c.raw);
    });
    ASSERT_TRUE (state().waitForHostChanges());

    // A note on is sent after the queued changes, so the messages up to it are exactly those the
    // changes made.
    EXPECT_EQ (zq6.messagesUpToMarker ([this] { state().sendNoteOn (16, 127, 127); }), expected);
    EXPECT_EQ ((uint64_t) state().parameterEvents.getLast(), (uint64_t) ControlEvent::parameterEvent (2305, 2));
}

TEST_F (AudioThreadHostChanges, TheLatencyShiftCountsFromTheHostsCall)
{
    // Sets 20 ms of latency in the table entry at sampleRateIndex 1.
    state().latencyMode = 0;
    state().latencyTable = { 0, 20, 0, 0, 0, 0, 0 };
    ASSERT_EQ (state().sampleRateIndex, 1);

    zq6.devices().clearBlockRecords();
    double before = 0, after = 0;
    onAudioThread ([&]
    {
        before = juce::Time::getMillisecondCounterHiRes();
        setRaw (256 + 7, 100);
        after = juce::Time::getMillisecondCounterHiRes();
    });
    ASSERT_TRUE (state().waitForHostChanges());
    ASSERT_TRUE (zq6.waitForMessages (1));

    const auto records = zq6.devices().getBlockRecords();
    ASSERT_EQ (records.size(), 1u);
    // The block must start 20 ms after the setParameter call, between the times taken just before
    // and just after it.
    EXPECT_GE (records[0].startMs, before + 20.0);
    EXPECT_LE (records[0].startMs, after + 20.0);
    EXPECT_EQ (records[0].samplesPerSecond, 48000.0);
    EXPECT_EQ (zq6.hexMessages(), Messages { "B0 07 64" });
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
