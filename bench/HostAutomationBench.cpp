// A block carrying 1000 host automation points: the host's setParameter calls, then
// processBlock. On the audio thread the calls only store the values and queue the
// changes; the same calls on the message thread build, send and post each change at
// once, which is what the audio thread used to pay.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <time.h>

#include "core/VoxletAudioProcessor.h"
#include "platform/OrderedMidiOutput.h"
#include "storage/FileMan.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
/** CPU seconds the calling thread has used: the machine is shared, so wall time
    would count the time others' threads hold the core. */
double threadCpuSeconds()
{
    timespec t {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return (double) t.tv_sec + (double) t.tv_nsec * 1.0e-9;
}

/** The instrument's output behind the real ordered sender, its device doing nothing. */
struct NullDeviceSystem : MidiDeviceSystem
{
    juce::Array<juce::MidiDeviceInfo> getInputs() override { return {}; }
    juce::Array<juce::MidiDeviceInfo> getOutputs() override { return { juce::MidiDeviceInfo ("ZQ 6", "zq6-out") }; }
    std::unique_ptr<MidiInputPort> openInput (const juce::String&, juce::MidiInputCallback*) override { return {}; }
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String&) override
    {
        return std::make_unique<OrderedMidiOutput> ([] (const juce::MidiMessage& m) { benchmark::DoNotOptimize (m.getRawData()); });
    }
};

/** A thread of its own standing in for the host's audio thread. */
class AudioThread
{
public:
    AudioThread() : thread ([this] { run(); }) {}

    ~AudioThread()
    {
        {
            const std::lock_guard<std::mutex> g (mutex);
            quit = true;
        }
        wake.notify_all();
        thread.join();
    }

    /** Runs work there and returns the CPU seconds it took. */
    double time (const std::function<void()>& work)
    {
        std::unique_lock<std::mutex> g (mutex);
        job = &work;
        wake.notify_all();
        wake.wait (g, [this] { return job == nullptr; });
        return seconds;
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> g (mutex);
        for (;;)
        {
            wake.wait (g, [this] { return quit || job != nullptr; });
            if (quit)
                return;

            const auto start = threadCpuSeconds();
            (*job)();
            seconds = threadCpuSeconds() - start;
            job = nullptr;
            wake.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    const std::function<void()>* job = nullptr;
    double seconds = 0.0;
    bool quit = false;
    std::thread thread;
};

struct Fixture
{
    Fixture()
    {
        getSettingsFolder().createDirectory();
        const juce::uint8 ports[] = { 'N', 'O', 'N', 'E', 0x0F, 'Z', 'Q', ' ', '6', 0x10, 'N', 'O', 'N', 'E', 0x11 };
        getPortsFile().replaceWithData (ports, sizeof (ports));
        processor = std::make_unique<VoxletAudioProcessor>();
        processor->enableAllBuses();
        processor->prepareToPlay (48000.0, 64);

        // 16 channel levels (a block of seven controller messages each) and 984
        // controllers (one message each).
        auto& table = processor->getState().parameterTable;
        for (int ch = 0; ch < 16; ++ch)
            positions.push_back (ch * 16 + 10);
        for (int i = 0; positions.size() < 1000; ++i)
            positions.push_back (ParameterTable::controller (i / 128, i % 128));
        for (auto p : positions)
            ranges.push_back ({ table.minimum[p], table.maximum[p] });
    }

    /** One block: every automation point moves its parameter, then processBlock. */
    void automationBlock()
    {
        auto& table = processor->getState().parameterTable;
        ++round;
        for (size_t i = 0; i < positions.size(); ++i)
        {
            const auto [low, high] = ranges[i];
            const auto raw = low + (int) ((round + i) % (size_t) (high - low + 1));
            processor->setParameter (positions[i], table.normalise (positions[i], raw));
        }
        midi.clear();
        processor->processBlock (audio, midi);
    }

    /** Lets the host change thread and the editor queues catch up, outside the timing. */
    void settle()
    {
        auto& state = processor->getState();
        state.waitForHostChanges (10000);
        const juce::ScopedLock sl (state.lock);
        state.parameterEvents.clearQuick();
        state.stateCodes.clearQuick();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    NullDeviceSystem devices;
    ScopedMidiDeviceSystem installed { devices };
    std::unique_ptr<VoxletAudioProcessor> processor;
    std::vector<int> positions;
    std::vector<std::pair<int, int>> ranges;
    juce::AudioBuffer<float> audio { 2, 64 };
    juce::MidiBuffer midi;
    size_t round = 0;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void automationBlockOnAudioThread (benchmark::State& state)
{
    auto& f = fixture();
    AudioThread audioThread;
    for (auto _ : state)
    {
        state.SetIterationTime (audioThread.time ([&] { f.automationBlock(); }));
        f.settle();
    }
    state.SetItemsProcessed (state.iterations() * 1000);
}

void automationBlockOnMessageThread (benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state)
    {
        const auto start = threadCpuSeconds();
        f.automationBlock();
        state.SetIterationTime (threadCpuSeconds() - start);
        f.settle();
    }
    state.SetItemsProcessed (state.iterations() * 1000);
}
} // namespace

BENCHMARK (automationBlockOnAudioThread)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (automationBlockOnMessageThread)->UseManualTime()->Unit (benchmark::kMicrosecond);

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
