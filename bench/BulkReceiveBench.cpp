// Receiving the whole factory program bank from the simulated instrument with no wire
// delay: the plug-in's own time per object (the MIDI input path, the transfer engine's
// decoding and the stores), apart from the instrument's time to answer. Counters give
// the bytes both ways and the time they would need on a 31,250-baud MIDI cable.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <deque>
#include <mutex>

#include <juce_events/juce_events.h>

#include "core/MidiCntrState.h"
#include "model/BulkTransferEngine.h"
#include "model/ObjectType.h"
#include "platform/SimulatedInstrument.h"

namespace
{
double nowSeconds() { return juce::Time::getMillisecondCounterHiRes() * 0.001; }

/** Messages the instrument sends, waiting for the benchmark thread to take them. */
struct Inbox
{
    void push (const juce::MidiMessage& m)
    {
        {
            const std::lock_guard<std::mutex> g (mutex);
            messages.push_back (m);
        }
        wake.notify_one();
    }

    bool pop (juce::MidiMessage& m)
    {
        std::unique_lock<std::mutex> g (mutex);
        if (! wake.wait_for (g, std::chrono::seconds (5), [this] { return ! messages.empty(); }))
            return false;
        m = std::move (messages.front());
        messages.pop_front();
        return true;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<juce::MidiMessage> messages;
};

void receiveFactoryProgramBank (benchmark::State& bench)
{
    static juce::ScopedJuceInitialiser_GUI juce;
    MidiCntrState state;
    auto& store = state.model.programBank->store;
    const auto original = store.getData();
    const auto ids = store.getIdList (ObjectStore::existingIds, 0);

    SimulatedInstrument instrument;
    for (const int id : ids)
    {
        const auto object = store.copyObject (id);
        const auto* bytes = static_cast<const juce::uint8*> (object.getData());
        instrument.objects().setObject (ObjectType::programs, id, { bytes, bytes + 20 }, { bytes + 20, bytes + object.getSize() });
    }

    Inbox inbox;
    instrument.setTransmitter ([&inbox] (const juce::MidiMessage& m) { inbox.push (m); });

    double senderSeconds = 0;
    double bytesOut = 0, bytesIn = 0;
    BulkTransferEngine engine (state.model, [&] (const juce::MemoryBlock& body)
    {
        // The instrument's side: it builds its answer here, so this time is not the plug-in's.
        const auto t0 = nowSeconds();
        juce::MemoryBlock wire ("\xF0\x07\x46\x08\x00", 5);
        wire.append (static_cast<const char*> (body.getData()) + 4, body.getSize() - 4);
        bytesOut += (double) wire.getSize();
        instrument.receiveBytes (static_cast<const juce::uint8*> (wire.getData()), (int) wire.getSize());
        senderSeconds += nowSeconds() - t0;
    });
    state.model.fifo->removeChangeListener (&engine); // driven directly below
    bool finished = false;
    engine.onFinished = [&finished] { finished = true; };

    double pluginSeconds = 0, wallSeconds = 0;
    int64_t objects = 0;
    for (auto _ : bench)
    {
        finished = false;
        senderSeconds = 0;
        const auto wallStart = nowSeconds();

        auto t0 = nowSeconds();
        state.transferRouting = true;
        engine.setUp (ObjectType::programs, BulkTransferEngine::receive, BulkTransferEngine::dialogForm);
        engine.fromText = juce::String (ids.getFirst());
        engine.toText = juce::String (ids.getLast());
        engine.startTransfer();
        double iteration = nowSeconds() - t0;

        juce::MidiMessage m;
        while (! finished && inbox.pop (m))
        {
            bytesIn += m.getRawDataSize();
            t0 = nowSeconds();
            state.handleIncomingMidiMessage (nullptr, m);
            engine.changeListenerCallback (state.model.fifo.get());
            iteration += nowSeconds() - t0;
        }
        state.transferRouting = false;

        if (! finished)
        {
            bench.SkipWithError ("the transfer did not finish");
            break;
        }

        iteration -= senderSeconds;
        pluginSeconds += iteration;
        wallSeconds += nowSeconds() - wallStart;
        objects += ids.size();
        bench.SetIterationTime (iteration);
    }

    if (store.getData() != original)
        bench.SkipWithError ("the received bank differs from the instrument's");

    const auto perObject = [&] (double v) { return objects > 0 ? v / (double) objects : 0.0; };
    bench.counters["objects"] = (double) ids.size();
    bench.counters["plugin_us_per_object"] = perObject (pluginSeconds) * 1e6;
    bench.counters["wall_us_per_object"] = perObject (wallSeconds) * 1e6;
    bench.counters["wire_bytes_per_object"] = perObject (bytesOut + bytesIn);
    // 10 bits per byte at 31,250 baud; one request outstanding, so both ways add up.
    bench.counters["cable_ms_per_object"] = perObject (bytesOut + bytesIn) * 10.0 / 31250.0 * 1e3;
}

/** The store's share: every factory program replaced by itself, as a received object
    is stored (the bank image shifts behind the object twice). */
void storeEveryFactoryProgram (benchmark::State& bench)
{
    static juce::ScopedJuceInitialiser_GUI juce;
    MidiCntrState state;
    auto& store = state.model.programBank->store;
    const auto ids = store.getIdList (ObjectStore::existingIds, 0);

    std::vector<std::pair<juce::MemoryBlock, juce::MemoryBlock>> objects;
    for (const int id : ids)
    {
        const auto object = store.copyObject (id);
        objects.emplace_back (juce::MemoryBlock (object.getData(), 20),
                              juce::MemoryBlock (static_cast<const char*> (object.getData()) + 20, object.getSize() - 20));
    }

    for (auto _ : bench)
        for (int i = 0; i < ids.size(); ++i)
            store.replaceObjectJoined (ids[i], objects[(size_t) i].second, objects[(size_t) i].first);

    bench.SetItemsProcessed (bench.iterations() * ids.size());
}
} // namespace

BENCHMARK (storeEveryFactoryProgram)->Unit (benchmark::kMillisecond);
BENCHMARK (receiveFactoryProgramBank)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);
