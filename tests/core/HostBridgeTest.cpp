/*
 * Tests how the processor bridges a host and a simulated ZQ 6 instrument. Host MIDI is shown and
 * not passed on, while queued instrument events are spread over the block. Parameter changes go
 * out to the instrument by their send modes or are only stored. Editor and instrument changes are
 * reported back to the host, and host gestures are begun and ended. Each test gets a fresh
 * processor whose ports are read from a written ports file. The sentBy helper captures the
 * instrument traffic that an action causes.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "platform/PlatformClock.h"
#include "storage/FileMan.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"

// setRaw drives the processor through setParameter, which JUCE declares deprecated, so those
// warnings are silenced up to the matching end macro.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
using Messages = std::vector<juce::String>;

/** Counts what the processor reports to a host. */
struct HostListener : juce::AudioProcessorListener
{
    // Keeps every reported index with its normalised value, in arrival order, so tests can check
    // the last report.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        changes.push_back ({ index, value });
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { begun.push_back (index); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { ended.push_back (index); }

    std::vector<std::pair<int, float>> changes;
    // Gesture begin and end indices in the order reported, compared against the order the
    // processor opened them.
    std::vector<int> begun, ended;
};

class HostBridge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ports file must exist before construction, since the assertion below expects the
        // output port to be open as soon as the processor is built.
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        processor = std::make_unique<VoxletAudioProcessor>();
        ASSERT_TRUE (state().ports->outputOpen);
        processor->addListener (&host);
    }

    void TearDown() override
    {
        // One test resets the processor itself to end its gestures, so the listener is only
        // removed when a processor is still there.
        if (processor != nullptr)
            processor->removeListener (&host);
        processor.reset();
    }

    MidiCntrState& state() { return processor->getState(); }
    ParameterTable& table() { return state().parameterTable; }

    /** Everything that reached the instrument up to a marker note sent after the action. */
    Messages sentBy (const std::function<void()>& action, int settleMs = 0)
    {
        // Clears earlier traffic so only what follows the action is returned.
        zq6.clear();
        action();
        // Some sends happen asynchronously; pumping the message loop lets them leave before the
        // marker does.
        if (settleMs > 0)
            pumpMessages (settleMs);
        // The marker is note 127 at velocity 127 on channel 16, sent after the action, so
        // everything the action produced arrives ahead of it.
        return zq6.messagesUpToMarker ([this] { state().sendNoteOn (16, 127, 127); });
    }

    std::vector<std::pair<int, int>> hostPairs()
    {
        std::vector<std::pair<int, int>> pairs;
        // Both arrays are read under the state lock so each position stays paired with the value
        // at the same index.
        const juce::ScopedLock sl (state().lock);
        for (int i = 0; i < state().hostChangePositions.size(); ++i)
            pairs.push_back ({ state().hostChangePositions[i], state().hostChangeValues[i] });
        return pairs;
    }

    void setRaw (int position, int raw)
    {
        // Raw table values are converted by the table's own normalise, which matches what a host
        // would send for that raw value.
        processor->setParameter (position, table().normalise (position, raw));
    }

    SimulatedZq6 zq6;
    std::unique_ptr<VoxletAudioProcessor> processor;
    HostListener host;
};

// Builds the seven controller messages expected for one change on a channel: 6E, 6F and 71 are
// fixed, and 70, 72, 76 and 77 take the given bytes.
Messages sevenControllerBlock (const char* status, const char* a2, const char* a4, const char* high, const char* low)
{
    const juce::String s (status);
    return { s + " 6E 01", s + " 6F 00", s + " 70 " + a2, s + " 71 00", s + " 72 " + a4, s + " 76 " + high, s + " 77 " + low };
}
} // namespace

TEST_F (HostBridge, HostMidiIsShownNotPassedAndInstrumentEventsAreSpread)
{
    processor->prepareToPlay (48000.0, 512);
    // Cleared so only codes recorded by the block below are counted.
    state().stateCodes.clear();

    // Fixed clock readings give the three queued notes 5 ms gaps, which decide their positions in
    // the block.
    PlatformClock::setManualMilliseconds (1000);
    state().queueHostNoteOn (1, 60, 100);
    PlatformClock::setManualMilliseconds (1005);
    state().queueHostNoteOn (1, 61, 100);
    PlatformClock::setManualMilliseconds (1010);
    state().queueHostNoteOn (1, 62, 100);
    PlatformClock::releaseManual();

    juce::AudioBuffer<float> audio (2, 512);
    audio.clear();
    juce::MidiBuffer midi;
    // A host note at sample 3 must show up as a state code and must not appear in the output
    // buffer.
    midi.addEvent (juce::MidiMessage (0x90, 64, 100), 3);
    processor->processBlock (audio, midi);

    ASSERT_EQ (state().stateCodes.size(), 1);
    // 0x90004064 packs status 0x90, note 0x40 (64) and velocity 0x64 (100).
    EXPECT_EQ ((uint32_t) state().stateCodes[0], 0x90004064u);

    std::vector<std::pair<int, int>> out;
    for (const auto meta : midi)
        out.push_back ({ meta.samplePosition, meta.data[1] });
    // Equal 5 ms gaps come out as near-equal steps of 233 and 232 samples, starting at sample 0.
    EXPECT_EQ (out, (std::vector<std::pair<int, int>> { { 0, 60 }, { 233, 61 }, { 465, 62 } }));

    // The queue was emptied: the next block carries nothing of it.
    midi.clear();
    // A second block must carry nothing, which proves the queue was drained by the first.
    processor->processBlock (audio, midi);
    EXPECT_TRUE (midi.isEmpty());
}

TEST_F (HostBridge, HostChangesGoOutByTheirSendModes)
{
    struct Case
    {
        const char* what;
        int position, raw;
        Messages expected;
    };
    // The 14-bit pairs in these blocks sit around 0x40 00. For example, +6 gives 40 06, and -10
    // gives 3F 76 = 0x3F*128+0x76 = 8182 = 8192-10.
    const Case cases[] = {
        { "Level Ch.5 +6", 4 * 16 + 10, 6, sevenControllerBlock ("B4", "01", "14", "40", "06") },
        { "the same value again", 4 * 16 + 10, 6, {} },
        { "Pan Ch.3 -10", 2 * 16 + 9, -10, [] { Messages m { "B2 0A 35" }; auto b = sevenControllerBlock ("B2", "01", "16", "3F", "76"); m.insert (m.end(), b.begin(), b.end()); return m; }() },
        { "Aux 2 Level Ch.16 120", 15 * 16 + 7, 120, sevenControllerBlock ("BF", "05", "03", "40", "78") },
        { "controller 7 of ch.2", 256 + 128 + 7, 100, { "B1 07 64" } },
        { "solo is kept, not sent", 12, 1, {} },
        { "bank half is kept", 14, 3, {} },
        { "pitch wheel ch.1", 2314, 0, { "E0 00 00" } },
        { "channel pressure ch.2", 2331, 90, { "D1 5A" } },
        { "poly pressure ch.1 note 61", 2346 + 61, 33, { "A0 3D 21" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Every case must send exactly its expected messages and leave the raw value stored, even
        // when nothing is sent.
        EXPECT_EQ (sentBy ([&] { setRaw (c.position, c.raw); }), c.expected);
        EXPECT_EQ (table().getValue (c.position), c.raw);
    }
}

TEST_F (HostBridge, ProgramNumberFollowsTheAutomationOption)
{
    // Bank half 1 with program 5 yields 1*128+5 = 133 in the parameter event checked below.
    table().setValue (14, 1);
    const auto before = table().getValue (15);

    state().programChangeWithAutomation = false;
    // With the option off, an automated program number is neither sent nor stored.
    EXPECT_TRUE (sentBy ([&] { setRaw (15, 5); }, 150).empty());
    EXPECT_EQ (table().getValue (15), before);

    // With the option set the program goes out even when the number did not change.
    state().programChangeWithAutomation = true;
    // The stored number is already 5, so the send below shows that an unchanged value still goes
    // out.
    table().setValue (15, 5);
    EXPECT_EQ (sentBy ([&] { setRaw (15, 5); }, 150), (Messages { "F0 07 46 08 00 20 00 01 05 F7" }));
    EXPECT_EQ ((uint64_t) state().parameterEvents.getLast(), (uint64_t) ControlEvent::parameterEvent (11, 133));
}

TEST_F (HostBridge, MultiHalvesSendTheCombinedNumber)
{
    table().setValue (2313, 5);
    EXPECT_EQ (sentBy ([&] { setRaw (2312, 32 - 1); }), (Messages { "F0 07 46 08 00 11 1F 05 F7" }));
    // The event carries the combined number 31*128+5 from the two halves at 2312 and 2313.
    EXPECT_EQ ((uint64_t) state().parameterEvents.getLast(), (uint64_t) ControlEvent::parameterEvent (2304, 31 * 128 + 5));

    EXPECT_EQ (sentBy ([&] { setRaw (2313, 6); }), (Messages { "F0 07 46 08 00 11 1F 06 F7" }));
    // After the halves change, 2304 reads 1, not the combined number.
    EXPECT_EQ (table().getValue (2304), 1);
}

TEST_F (HostBridge, EditorChangesAreReportedToTheHost)
{
    state().hostChangePositions.clear();
    state().hostChangeValues.clear();

    // Program 300 on channel 2 is reported as its two halves: 300 = 2*128+44 gives pairs 30→2 and
    // 31→44.
    processor->setParameterValue (27, 300);
    EXPECT_EQ (state().channelProgram[1], 300);
    EXPECT_EQ (hostPairs(), (std::vector<std::pair<int, int>> { { 30, 2 }, { 31, 44 } }));

    // The multi number chosen in the editor is reported but not sent.
    EXPECT_TRUE (sentBy ([&] { processor->setParameterValue (2304, 12); }).empty());
    // The host must still learn of the editor's multi number even though nothing went to the
    // instrument.
    ASSERT_FALSE (host.changes.empty());
    EXPECT_EQ (host.changes.back().first, 2304);
    EXPECT_EQ (table().getValue (2304), 12);

    // A level set in the editor is reported, stored and sent.
    EXPECT_EQ (sentBy ([&] { processor->setParameterValue (4 * 16 + 10, 6); }),
               sevenControllerBlock ("B4", "01", "14", "40", "06"));
}

TEST_F (HostBridge, QueuedHostChangesReachTheHostOnTheMessageThread)
{
    state().queueHostParameterChange (263, 100);
    state().queueHostParameterChange (4394, 1);
    pumpMessages (50);

    // Only position 263 is delivered; 4394 yields no report, and the queue is empty afterwards.
    ASSERT_EQ (host.changes.size(), 1u);
    EXPECT_EQ (host.changes[0].first, 263);
    // Raw 100 reaches the host normalised as 100/127.
    EXPECT_FLOAT_EQ (host.changes[0].second, 100.0f / 127.0f);
    EXPECT_TRUE (state().hostChangePositions.isEmpty());
}

TEST_F (HostBridge, WheelsAndPressureFromTheInstrumentReachTheHostWithoutAnEcho)
{
    struct Case
    {
        const char* what;
        juce::MidiMessage message;
        int position, raw;
    };
    // Pitch bend data bytes combine as second*128+first, so 0x50*128+5 is the expected raw value;
    // ch.4 sits at 2314+3.
    const Case cases[] = {
        { "pitch bend ch.4", juce::MidiMessage (0xE3, 0x05, 0x50), 2317, 0x50 * 128 + 5 },
        { "modulation ch.2", juce::MidiMessage (0xB1, 0x01, 0x25), 256 + 128 + 1, 37 },
        { "channel pressure ch.2", juce::MidiMessage (0xD1, 0x22), 2331, 34 },
        { "poly pressure ch.1 note 60", juce::MidiMessage (0xA0, 0x3C, 0x11), 2346 + 60, 17 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        host.changes.clear();
        // No traffic may echo back to the instrument for a change that came from it.
        EXPECT_TRUE (sentBy ([&] { zq6.sendToPlugin (c.message); }, 50).empty());
        ASSERT_FALSE (host.changes.empty());
        EXPECT_EQ (host.changes.back().first, c.position);
        EXPECT_FLOAT_EQ (host.changes.back().second, table().normalise (c.position, c.raw));
        EXPECT_EQ (table().getValue (c.position), c.raw);
    }
}

TEST_F (HostBridge, OneGesturePerPositionEndedAtDestruction)
{
    processor->setParameterNotifyingHostRaw (10, 3);
    processor->setParameterNotifyingHostRaw (10, 4);
    processor->setParameterNotifyingHostRaw (9, 4);
    // Repeated changes to 10 open a single gesture; 9 opens its own, and neither ends while
    // changes go on.
    EXPECT_EQ (host.begun, (std::vector<int> { 10, 9 }));
    EXPECT_TRUE (host.ended.empty());

    // Destroying the processor ends the open gestures in the order they began.
    processor.reset();
    EXPECT_EQ (host.ended, (std::vector<int> { 10, 9 }));
}

TEST_F (HostBridge, AppliedArrangementResendsTheChannelPrograms)
{
    state().programChangeWithAutomation = true;
    processor->setCurrentProgram (1);

    // An empty action with a 300 ms settle collects what the applied arrangement sends
    // asynchronously.
    const auto sent = sentBy ([] {}, 300);
    int programs = 0;
    for (const auto& m : sent)
        if (m.startsWith ("F0 07 46 08 00 20"))
            ++programs;
    EXPECT_EQ (programs, 16);
    // The arrangement leaves slot mode 2305 at either 1 or 2.
    EXPECT_EQ (table().getValue (2305) == 1 || table().getValue (2305) == 2, true);
    EXPECT_FALSE (host.changes.empty());
}

TEST_F (HostBridge, TimedSendsWithoutAHostRateStillGoOut)
{
    juce::MidiBuffer block;
    block.addEvent (juce::MidiMessage (0x91, 64, 90), 10);
    // A sample rate of 0.0 must not hold back a timed send; the note still reaches the instrument.
    EXPECT_EQ (sentBy ([&] { state().ports->sendWithLatency (block, 0, 0.0); }, 50), (Messages { "91 40 5A" }));
}

TEST_F (HostBridge, SlotWithoutPlayModeBecomesProgramMode)
{
    table().setValue (2305, 0);
    processor->resendArrangement();
    EXPECT_EQ (table().getValue (2305), 1);
    EXPECT_EQ (state().PlayMode, 1);
    // After a slot is forced from play mode 0 to 1, 0x0B000000 is the last state code recorded.
    EXPECT_EQ ((uint32_t) state().stateCodes.getLast(), 0x0B000000u);
}

TEST (HostBridgeVst2, HostMidiReachesTheInstrumentWhileTheOptionIsOn)
{
    SimulatedZq6 zq6;
    SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
    // Under the VST2 wrapper type the host-to-instrument option is on from construction.
    const ScopedModuleType vst2 (juce::AudioProcessor::wrapperType_VST);
    VoxletAudioProcessor processor;
    auto& state = processor.getState();
    ASSERT_TRUE (state.hostToInstrument);

    processor.prepareToPlay (48000.0, 256);
    juce::AudioBuffer<float> audio (2, 256);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage (0x90, 60, 100), 0);
    midi.addEvent (juce::MidiMessage (0xB0, 7, 100), 1);
    midi.addEvent (juce::MidiMessage (0xB0, 1, 64), 2);
    processor.processBlock (audio, midi);

    ASSERT_TRUE (zq6.waitForMessages (2));
    // The note and controller 1 reach the instrument, while controller 7 is held back; the settle
    // makes sure nothing else arrives late.
    EXPECT_EQ (zq6.settledMessages (100), (Messages { "90 3C 64", "B0 01 40" }));
    // All three host events are recorded as state codes, including the one that was not sent.
    EXPECT_EQ (state.stateCodes.size(), 3);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
