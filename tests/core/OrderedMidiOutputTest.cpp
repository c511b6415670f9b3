#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "core/MidiCntrState.h"
#include "platform/OrderedMidiOutput.h"
#include "support/SimulatedZq6.h"
#include "support/TestThread.h"

namespace
{
/** A device that keeps every message it is handed, with the thread that handed it,
    and notes any second thread entering it while one is inside. */
struct RecordingDevice
{
    void send (const juce::MidiMessage& m)
    {
        if (inside.fetch_add (1) != 0)
            concurrentEntry = true;

        {
            const std::lock_guard<std::mutex> g (mutex);
            const auto* d = m.getRawData();
            messages.emplace_back (d, d + m.getRawDataSize());
            threads.push_back (std::this_thread::get_id());
        }

        // Stay inside a little, so that a second sender would be caught.
        std::this_thread::sleep_for (std::chrono::microseconds (20));
        --inside;
    }

    std::vector<std::vector<juce::uint8>> taken() const
    {
        const std::lock_guard<std::mutex> g (mutex);
        return messages;
    }

    size_t size() const
    {
        const std::lock_guard<std::mutex> g (mutex);
        return messages.size();
    }

    std::atomic<int> inside { 0 };
    std::atomic<bool> concurrentEntry { false };
    mutable std::mutex mutex;
    std::vector<std::vector<juce::uint8>> messages;
    std::vector<std::thread::id> threads;
};

/** One output, "Recorder", made the way the device systems make theirs. */
struct RecordingSystem : MidiDeviceSystem
{
    juce::Array<juce::MidiDeviceInfo> getInputs() override { return {}; }
    juce::Array<juce::MidiDeviceInfo> getOutputs() override { return { juce::MidiDeviceInfo ("Recorder", "recorder") }; }
    std::unique_ptr<MidiInputPort> openInput (const juce::String&, juce::MidiInputCallback*) override { return {}; }
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String&) override
    {
        return std::make_unique<OrderedMidiOutput> ([this] (const juce::MidiMessage& m) { device.send (m); });
    }

    RecordingDevice device;
};

/** A long own message whose data bytes all carry the sender's tag and round. */
juce::MemoryBlock longSysEx (int tag, int round, int size)
{
    juce::MemoryBlock m ((size_t) size, true);
    auto* b = static_cast<juce::uint8*> (m.getData());
    b[0] = 0xF0;
    for (int i = 1; i < size - 1; ++i)
        b[i] = (juce::uint8) (i % 2 == 1 ? tag : round);
    b[size - 1] = 0xF7;
    return m;
}
} // namespace

TEST (OrderedMidiOutput, EveryMessageToTheDeviceGoesThroughOneSenderInOrder)
{
    RecordingSystem devices;
    const ScopedMidiDeviceSystem installed (devices);
    SimulatedZq6::writePortsFile ("NONE", "Recorder");

    MidiCntrState state;
    ASSERT_TRUE (state.ports->outputOpen);
    state.sampleRate = 48000.0;

    constexpr int rounds = 40;

    // Each producer sends, per round, a controller, a message of another length and a
    // second controller on its own channel; the device must see each producer's three
    // in that order, and a long message's pieces back to back. The clock producer
    // sends all three timed (latency 1 ms), the others at once.
    auto producer = [&] (int channel, int kind)
    {
        const int latency = kind == 2 ? 1 : 0;
        for (int r = 0; r < rounds; ++r)
        {
            state.sendParameter (256 + channel * 128 + 7, r, latency, 48000.0);

            if (kind == 0)
            {
                const juce::uint8 payload[] = { 0x5A, (juce::uint8) channel, (juce::uint8) r };
                state.ports->sendSysEx (juce::MemoryBlock (payload, sizeof (payload)));
            }
            else if (kind == 1)
            {
                state.ports->sendSysExMessage (longSysEx (channel, r, 300));
            }
            else
            {
                juce::MidiBuffer clock;
                clock.addEvent (juce::MidiMessage::midiClock(), 0);
                state.ports->sendWithLatency (clock, latency, 48000.0);
            }

            state.sendParameter (256 + channel * 128 + 8, r, latency, 48000.0);
        }
    };

    std::vector<std::unique_ptr<TestThread>> threads;
    for (int channel = 0; channel < 3; ++channel)
        threads.push_back (std::make_unique<TestThread> ([&producer, channel] { producer (channel, channel); }));
    producer (3, 0);
    for (auto& t : threads)
        t->join();

    // 2 controllers and one more message per round and producer; the long one in two pieces.
    const size_t expected = (size_t) rounds * (4 * 3 + 1);
    for (int i = 0; i < 400 && devices.device.size() < expected; ++i)
        juce::Thread::sleep (5);

    const auto taken = devices.device.taken();
    ASSERT_EQ (taken.size(), expected);
    EXPECT_FALSE (devices.device.concurrentEntry);
    {
        const std::lock_guard<std::mutex> g (devices.device.mutex);
        for (const auto& id : devices.device.threads)
            ASSERT_EQ (id, devices.device.threads.front()) << "the device was entered by more than one thread";
    }

    // What each producer's messages look like in the order the device got them.
    std::vector<std::vector<juce::String>> seen (4);
    for (size_t i = 0; i < taken.size(); ++i)
    {
        const auto& m = taken[i];
        if ((m[0] & 0xF0) == 0xB0)
            seen[(size_t) (m[0] & 0x0F)].push_back ("cc" + juce::String (m[1]) + ":" + juce::String (m[2]));
        else if (m[0] == 0xF8)
            seen[2].push_back ("clock");
        else if (m.size() == 9)
            seen[m[6]].push_back ("sysex:" + juce::String (m[7]));
        else
        {
            // The first piece of a long message: the rest follows at once.
            ASSERT_EQ (m.size(), 256u);
            ASSERT_LT (i + 1, taken.size());
            const auto& rest = taken[i + 1];
            ASSERT_EQ (rest.size(), 44u) << "another message came between the pieces";
            EXPECT_EQ (rest.back(), 0xF7);
            EXPECT_EQ (rest[1], m[1]);
            seen[m[1]].push_back ("long:" + juce::String (m[2]));
            ++i;
        }
    }

    const char* middle[] = { "sysex:", "long:", "clock", "sysex:" };
    for (int channel = 0; channel < 4; ++channel)
    {
        SCOPED_TRACE (channel);
        std::vector<juce::String> order;
        for (int r = 0; r < rounds; ++r)
        {
            order.push_back ("cc7:" + juce::String (r));
            order.push_back (juce::String (middle[channel]) + (channel == 2 ? juce::String() : juce::String (r)));
            order.push_back ("cc8:" + juce::String (r));
        }
        EXPECT_EQ (seen[(size_t) channel], order);
    }
}
