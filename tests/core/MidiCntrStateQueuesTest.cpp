/*
 * Exercises MidiCntrState's queues and helpers with no editor open. It covers the packed
 * parameter-event word and state code and the order in which listeners are called. It also checks
 * the limits on queues nobody drains, host parameter changes reaching the message thread as one
 * change broadcast, and the host MIDI builders with their 500 ms window. A manual PlatformClock
 * makes the window's ages exact; tests that set it release it or use the scoped form.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "platform/PlatformClock.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"

namespace
{
// Records its id in a shared log on each call, so the log shows the calling order.
struct CountingListener : stateListener
{
    CountingListener (std::vector<int>& log, int id) : calls (log), myId (id) {}
    void stateChanged() override { calls.push_back (myId); }
    std::vector<int>& calls;
    int myId;
};

std::vector<std::vector<uint8_t>> hostMidiBytes (MidiCntrState& state)
{
    std::vector<std::vector<uint8_t>> out;
    // Reads hostMidiOut under the state's lock, the same lock the state keeps for that buffer.
    const juce::ScopedLock sl (state.lock);
    for (const auto meta : state.hostMidiOut)
        out.emplace_back (meta.data, meta.data + meta.numBytes);
    return out;
}
} // namespace

TEST (MidiCntrStateQueues, ParameterEventWord)
{
    MidiCntrState state;
    state.postParameterEvent (2305, -1);

    ASSERT_EQ (state.parameterEvents.size(), 1);
    const auto word = (uint64_t) state.parameterEvents[0];
    // The fields from high to low are 1 in the top 16 bits, the position 2305, then 0, then the
    // value -1 kept as its low 16 bits, 0xFFFF.
    EXPECT_EQ (word >> 48, 1u);
    EXPECT_EQ ((word >> 32) & 0xFFFF, 2305u);
    EXPECT_EQ ((word >> 16) & 0xFFFF, 0u);
    EXPECT_EQ (word & 0xFFFF, 0xFFFFu);
}

TEST (MidiCntrStateQueues, StateCodeOfANoteOn)
{
    const auto code = MidiCntrState::makeStateCode (0x90, 2, 60, 100);
    // Status, channel, key and velocity take one byte each: 2 gives 02, 60 gives 0x3C and 100
    // gives 0x64.
    EXPECT_EQ ((uint32_t) code, 0x90023C64u);
}

TEST (MidiCntrStateQueues, ListenersAreCalledLastFirstOnceEach)
{
    MidiCntrState state;
    std::vector<int> calls;
    CountingListener a (calls, 1), b (calls, 2), c (calls, 3);

    state.addStateListener (&a);
    state.addStateListener (&b);
    state.addStateListener (&c);
    // Adding b a second time adds no second entry, and the call order shows b keeps its first
    // place.
    state.addStateListener (&b);

    state.postStateCode (MidiCntrState::deviceOnLine);
    EXPECT_EQ (calls, (std::vector<int> { 3, 2, 1 }));

    calls.clear();
    state.removeStateListener (&b);
    // A parameter event notifies the listeners as well, and a removed listener is no longer
    // called.
    state.postParameterEvent (9, 3);
    EXPECT_EQ (calls, (std::vector<int> { 3, 1 }));

    state.removeStateListener (&a);
    state.removeStateListener (&c);
}

TEST (MidiCntrStateQueues, QueuesWaitForTheFirstEditorAndStayBounded)
{
    MidiCntrState state;
    state.postStateCode (11);
    state.postParameterEvent (10, -6);
    // With no listener, the first entries still queue up for an editor that opens later.
    EXPECT_EQ (state.stateCodes.size(), 1);
    EXPECT_EQ (state.parameterEvents.size(), 1);

    // Nobody drains while no editor is open: the oldest entries go first.
    for (int i = 0; i < 3 * MidiCntrState::maxQueuedWithoutListener; ++i)
    {
        state.postStateCode (i);
        state.postParameterEvent (9, i & 0x3F);
    }
    EXPECT_LE (state.stateCodes.size(), MidiCntrState::maxQueuedWithoutListener);
    EXPECT_LE (state.parameterEvents.size(), MidiCntrState::maxQueuedWithoutListener);
    // Older entries were dropped, so the last entry is still the last value posted.
    EXPECT_EQ (state.stateCodes.getLast(), 3 * MidiCntrState::maxQueuedWithoutListener - 1);
}

TEST (MidiCntrStateQueues, HostParameterChangesArePairedAndAnnounced)
{
    MidiCntrState state;
    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } counter;
    state.handlerComp->addChangeListener (&counter);

    state.queueHostParameterChange (14, 1);
    state.queueHostParameterChange (15, 5);
    // The changes arrive on the message thread, so messages are pumped first. Positions and values
    // stay paired by index, and one change broadcast covers both changes.
    pumpMessages (50);

    EXPECT_EQ (state.hostChangePositions, (juce::Array<int> { 14, 15 }));
    EXPECT_EQ (state.hostChangeValues, (juce::Array<int> { 1, 5 }));
    EXPECT_EQ (counter.count, 1);
    state.handlerComp->removeChangeListener (&counter);
}

TEST (MidiCntrStateQueues, HostMidiBuilders)
{
    // The clock stays at 10000 ms throughout, so no queued event ages out between cases.
    const ScopedManualClock clock (10000);
    MidiCntrState state;

    struct Case
    {
        std::function<void (MidiCntrState&)> build;
        std::vector<uint8_t> expected; // empty: nothing queued
    };
    // Channel 17, key 128, velocity 200 and pressure 128 each queue nothing. Channel 3 gives
    // status 0x92 and channel 16 gives 0x8F. A note-off is sent with velocity 0. Pitch bend 8192
    // splits into LSB 0x00 and MSB 0x40.
    const Case cases[] = {
        { [] (MidiCntrState& s) { s.queueHostNoteOn (17, 60, 100); }, {} },
        { [] (MidiCntrState& s) { s.queueHostNoteOn (0, 60, 100); }, { 0x90, 0x3C, 0x64 } },
        { [] (MidiCntrState& s) { s.queueHostNoteOn (3, 60, 100); }, { 0x92, 0x3C, 0x64 } },
        { [] (MidiCntrState& s) { s.queueHostNoteOn (1, 128, 100); }, {} },
        { [] (MidiCntrState& s) { s.queueHostNoteOn (1, 60, 200); }, {} },
        { [] (MidiCntrState& s) { s.queueHostNoteOff (16, 64); }, { 0x8F, 0x40, 0x00 } },
        { [] (MidiCntrState& s) { s.queueHostPolyPressure (2, 61, 33); }, { 0xA1, 0x3D, 0x21 } },
        { [] (MidiCntrState& s) { s.queueHostPolyPressure (2, 61, 128); }, {} },
        { [] (MidiCntrState& s) { s.queueHostChannelPressure (5, 90); }, { 0xD4, 0x5A } },
        { [] (MidiCntrState& s) { s.queueHostChannelPressure (17, 90); }, {} },
        { [] (MidiCntrState& s) { s.queueHostPitchBend (1, 8192); }, { 0xE0, 0x00, 0x40 } },
        { [] (MidiCntrState& s) { s.queueHostPitchBend (16, 16383); }, { 0xEF, 0x7F, 0x7F } },
    };

    for (const auto& c : cases)
    {
        // Clears the keys and the queue so each case sees only its own event.
        state.resetKeysAndHostQueue();
        c.build (state);
        const auto bytes = hostMidiBytes (state);
        if (c.expected.empty())
            EXPECT_TRUE (bytes.empty());
        else
        {
            ASSERT_EQ (bytes.size(), 1u);
            EXPECT_EQ (bytes[0], c.expected);
        }
    }
}

TEST (MidiCntrStateQueues, HostMidiKeepsOnlyTheLast500Milliseconds)
{
    MidiCntrState state;

    PlatformClock::setManualMilliseconds (10000);
    state.queueHostNoteOn (1, 60, 100);
    PlatformClock::setManualMilliseconds (10400);
    state.queueHostNoteOn (1, 61, 100);
    // At 10400 ms the first event is 400 ms old, so it stays.
    EXPECT_EQ (hostMidiBytes (state).size(), 2u);

    PlatformClock::setManualMilliseconds (10600);
    state.queueHostNoteOn (1, 62, 100);
    const auto bytes = hostMidiBytes (state);
    // At 10600 ms the first event is 600 ms old and is dropped, which leaves keys 61 and 62.
    ASSERT_EQ (bytes.size(), 2u);
    EXPECT_EQ (bytes[0][1], 61);
    EXPECT_EQ (bytes[1][1], 62);

    // Across the counter's wrap the stale events still go.
    PlatformClock::setManualMilliseconds (0xFFFFFF00u);
    state.queueHostNoteOn (1, 63, 100);
    PlatformClock::setManualMilliseconds (0x00000400u);
    state.queueHostNoteOn (1, 64, 100);
    const auto wrapped = hostMidiBytes (state);
    // From 0xFFFFFF00 to 0x400 is 0x100 + 0x400 = 1280 ms, more than 500, so key 63 is dropped
    // along with 61 and 62.
    ASSERT_EQ (wrapped.size(), 1u);
    EXPECT_EQ (wrapped[0][1], 64);

    // Releases the manual clock so later tests run on real time.
    PlatformClock::releaseManual();
}

TEST (MidiCntrStateQueues, StartUpDefaults)
{
    MidiCntrState state;
    EXPECT_EQ (state.currentChannel, 1);
    EXPECT_EQ (state.octaveShift, 3);
    EXPECT_EQ (state.keyboardVelocity, 100);
    EXPECT_EQ (state.sampleRate, 44100.0);
    EXPECT_EQ (state.instrumentBank.size(), 16);
    EXPECT_EQ (state.lastInstrumentProgram.size(), 16);
    EXPECT_FALSE (state.rightDevice.load());
    EXPECT_TRUE (state.deviceName.isEmpty());
}
