// processBlock on the audio thread: an empty block, and a busy one with host notes in,
// MIDI clock running to an open output and instrument events queued for the host.
#include <benchmark/benchmark.h>

#include "core/VoxletAudioProcessor.h"
#include "platform/MidiDeviceSystem.h"
#include "storage/FileMan.h"

namespace
{
// An output port that drops everything it is given. DoNotOptimize keeps the event count and the
// size in use, so the send calls are not optimised away. No background thread is started.
struct NullOutput : MidiOutputPort
{
    void sendBlockOfMessages (const juce::MidiBuffer& b, double, double) override { benchmark::DoNotOptimize (b.getNumEvents()); }
    void sendInPieces (const juce::uint8*, int size, int, double) override { benchmark::DoNotOptimize (size); }
    void startBackgroundThread() override {}
};

// Reports no inputs and a single output, "ZQ 6", which opens as a NullOutput, so any clock or
// instrument data the processor sends ends there.
struct NullSystem : MidiDeviceSystem
{
    juce::Array<juce::MidiDeviceInfo> getInputs() override { return {}; }
    juce::Array<juce::MidiDeviceInfo> getOutputs() override { return { juce::MidiDeviceInfo ("ZQ 6", "zq6-out") }; }
    std::unique_ptr<MidiInputPort> openInput (const juce::String&, juce::MidiInputCallback*) override { return {}; }
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String&) override { return std::make_unique<NullOutput>(); }
};

// A play head fixed at 120 BPM. The benchmarks set ppq and playing, so processBlock sees a running
// transport only in processBusyBlock.
struct PlayingHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (120.0);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        return info;
    }
    double ppq = 0.0;
    bool playing = false;
};

struct Fixture
{
    // Members are initialised before this body runs, so the null device system is already
    // installed when the processor is made. The ports file is written before construction, and the
    // play head and clock output are set before prepareToPlay.
    Fixture()
    {
        const auto folder = getSettingsFolder();
        folder.createDirectory();
        const juce::uint8 ports[] = { 'N', 'O', 'N', 'E', 0x0F, 'Z', 'Q', ' ', '6', 0x10, 'N', 'O', 'N', 'E', 0x11 };
        getPortsFile().replaceWithData (ports, sizeof (ports));
        processor = std::make_unique<VoxletAudioProcessor>();
        processor->getState().clockOutput = true;
        processor->setPlayHead (&head);
        processor->enableAllBuses();
        processor->prepareToPlay (48000.0, 64);
        // Reserves 4096 bytes in the buffer up front, so adding the per-block events does not need
        // to grow it later.
        midi.ensureSize (4096);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    NullSystem devices;
    ScopedMidiDeviceSystem installed { devices };
    PlayingHead head;
    std::unique_ptr<VoxletAudioProcessor> processor;
    juce::AudioBuffer<float> audio { 2, 64 };
    juce::MidiBuffer midi;
};

// A single static fixture serves both benchmarks. Each one sets head.playing itself, because the
// head and the processor outlive any one benchmark.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

void processEmptyBlock (benchmark::State& state)
{
    auto& f = fixture();
    f.head.playing = false;
    for (auto _ : state)
    {
        f.midi.clear();
        f.processor->processBlock (f.audio, f.midi);
    }
}

void processBusyBlock (benchmark::State& state)
{
    auto& f = fixture();
    auto& cntr = f.processor->getState();
    f.head.playing = true;
    for (auto _ : state)
    {
        f.midi.clear();
        f.midi.addEvent (juce::MidiMessage (0x90, 60, 100), 0);
        f.midi.addEvent (juce::MidiMessage (0xB0, 1, 64), 10);
        f.midi.addEvent (juce::MidiMessage (0x80, 60, 0), 30);
        for (int i = 0; i < 8; ++i)
            cntr.queueHostNoteOn (1, 40 + i, 100);
        f.processor->processBlock (f.audio, f.midi);
        // The block is 64 samples at 48000 Hz, which is 1/750 s, and 120 BPM is two beats per
        // second. Each block therefore moves the position by 64 * 2 / 48000 ≈ 0.00267 quarter
        // notes.
        f.head.ppq += 64.0 * 2.0 / 48000.0;

        // The state codes left by the block are cleared outside the timing and under the state
        // lock, so they do not build up from one iteration to the next.
        state.PauseTiming();
        {
            const juce::ScopedLock sl (cntr.lock);
            cntr.stateCodes.clearQuick();
        }
        state.ResumeTiming();
    }
}
} // namespace

BENCHMARK (processEmptyBlock);
BENCHMARK (processBusyBlock);
