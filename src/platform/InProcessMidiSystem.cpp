#include "platform/InProcessMidiSystem.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

class InProcessInputPort;

struct InProcessMidiSystem::Hub
{
    // Held while a callback runs and while a port is opened or deleted.
    juce::CriticalSection deviceLock;
    std::vector<InProcessInputPort*> openInputs;
    int openOutputs = 0;

    mutable std::mutex listMutex;
    juce::Array<juce::MidiDeviceInfo> inputs, outputs;
    std::map<juce::String, Receiver> receivers;
    std::vector<BlockRecord> blocks;
};

//==============================================================================
class InProcessInputPort : public MidiInputPort
{
public:
    InProcessInputPort (std::shared_ptr<InProcessMidiSystem::Hub> h, juce::String id, juce::MidiInputCallback* cb)
        : hub (std::move (h)), identifier (std::move (id)), callback (cb)
    {
        const juce::ScopedLock sl (hub->deviceLock);
        hub->openInputs.push_back (this);
    }

    ~InProcessInputPort() override
    {
        const juce::ScopedLock sl (hub->deviceLock);
        auto& open = hub->openInputs;
        open.erase (std::remove (open.begin(), open.end(), this), open.end());
    }

    void start() override { started = true; }
    void stop() override  { started = false; }

    const std::shared_ptr<InProcessMidiSystem::Hub> hub;
    const juce::String identifier;
    juce::MidiInputCallback* const callback;
    std::atomic<bool> started { false };
};

//==============================================================================
class InProcessOutputPort : public MidiOutputPort
{
public:
    InProcessOutputPort (std::shared_ptr<InProcessMidiSystem::Hub> h, juce::String id, InProcessMidiSystem::Receiver r)
        : hub (std::move (h)), identifier (std::move (id)), receiver (std::move (r))
    {
        const juce::ScopedLock sl (hub->deviceLock);
        ++hub->openOutputs;
    }

    ~InProcessOutputPort() override
    {
        stopBackgroundThread();
        const juce::ScopedLock sl (hub->deviceLock);
        --hub->openOutputs;
    }

    void sendMessageNow (const juce::MidiMessage& message) override
    {
        if (receiver)
            receiver (message.getRawData(), message.getRawDataSize());
    }

    void sendBlockOfMessages (const juce::MidiBuffer& buffer, double startMs, double samplesPerSecond) override
    {
        {
            const std::lock_guard<std::mutex> g (hub->listMutex);
            hub->blocks.push_back ({ identifier, juce::Time::getMillisecondCounterHiRes(), startMs,
                                     samplesPerSecond, buffer.getNumEvents() });
        }

        const auto scale = 1000.0 / samplesPerSecond;
        {
            const std::lock_guard<std::mutex> g (pendingMutex);
            for (const auto meta : buffer)
            {
                Pending p { startMs + scale * meta.samplePosition, order++, meta.getMessage() };
                auto at = std::upper_bound (pending.begin(), pending.end(), p,
                                            [] (const Pending& a, const Pending& b) { return a.dueMs < b.dueMs; });
                pending.insert (at, std::move (p));
            }
        }
        wake.notify_all();
    }

    void clearAllPendingMessages() override
    {
        const std::lock_guard<std::mutex> g (pendingMutex);
        pending.clear();
    }

    void startBackgroundThread() override
    {
        const std::lock_guard<std::mutex> t (threadMutex);
        if (thread.joinable())
            return;

        {
            const std::lock_guard<std::mutex> g (pendingMutex);
            stopRequested = false;
        }
        thread = std::thread ([this] { run(); });
    }

    void stopBackgroundThread() override
    {
        const std::lock_guard<std::mutex> t (threadMutex);
        if (! thread.joinable())
            return;

        {
            const std::lock_guard<std::mutex> g (pendingMutex);
            stopRequested = true;
        }
        wake.notify_all();
        thread.join();
    }

private:
    struct Pending
    {
        double dueMs;
        juce::int64 order;
        juce::MidiMessage message;
    };

    void run()
    {
        std::unique_lock<std::mutex> g (pendingMutex);

        while (! stopRequested)
        {
            if (pending.empty())
            {
                wake.wait (g);
                continue;
            }

            const auto now = juce::Time::getMillisecondCounterHiRes();
            if (pending.front().dueMs > now)
            {
                wake.wait_for (g, std::chrono::microseconds ((juce::int64) ((pending.front().dueMs - now) * 1000.0) + 1));
                continue;
            }

            auto message = std::move (pending.front().message);
            pending.erase (pending.begin());
            g.unlock();
            sendMessageNow (message);
            g.lock();
        }
    }

    const std::shared_ptr<InProcessMidiSystem::Hub> hub;
    const juce::String identifier;
    const InProcessMidiSystem::Receiver receiver;

    std::mutex threadMutex;
    std::thread thread;
    std::mutex pendingMutex;
    std::condition_variable wake;
    std::vector<Pending> pending;
    juce::int64 order = 0;
    bool stopRequested = false;
};

//==============================================================================
InProcessMidiSystem::InProcessMidiSystem() : hub (std::make_shared<Hub>()) {}
InProcessMidiSystem::~InProcessMidiSystem() = default;

void InProcessMidiSystem::addInput (const juce::MidiDeviceInfo& info)
{
    const std::lock_guard<std::mutex> g (hub->listMutex);
    hub->inputs.add (info);
}

void InProcessMidiSystem::addOutput (const juce::MidiDeviceInfo& info, Receiver receiver)
{
    const std::lock_guard<std::mutex> g (hub->listMutex);
    hub->outputs.add (info);
    hub->receivers[info.identifier] = std::move (receiver);
}

namespace
{
void removeById (juce::Array<juce::MidiDeviceInfo>& list, const juce::String& identifier)
{
    list.removeIf ([&] (const juce::MidiDeviceInfo& d) { return d.identifier == identifier; });
}
} // namespace

void InProcessMidiSystem::removeInput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> g (hub->listMutex);
    removeById (hub->inputs, identifier);
}

void InProcessMidiSystem::removeOutput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> g (hub->listMutex);
    removeById (hub->outputs, identifier);
}

void InProcessMidiSystem::moveDevice (bool input, int from, int to)
{
    const std::lock_guard<std::mutex> g (hub->listMutex);
    (input ? hub->inputs : hub->outputs).move (from, to);
}

int InProcessMidiSystem::deliverToInput (const juce::String& identifier, const juce::MidiMessage& message)
{
    const juce::ScopedLock sl (hub->deviceLock);
    int reached = 0;

    for (auto* port : hub->openInputs)
        if (port->identifier == identifier && port->started && port->callback != nullptr)
        {
            port->callback->handleIncomingMidiMessage (nullptr, message);
            ++reached;
        }

    return reached;
}

int InProcessMidiSystem::getNumOpenInputs() const
{
    const juce::ScopedLock sl (hub->deviceLock);
    return (int) hub->openInputs.size();
}

int InProcessMidiSystem::getNumOpenOutputs() const
{
    const juce::ScopedLock sl (hub->deviceLock);
    return hub->openOutputs;
}

std::vector<InProcessMidiSystem::BlockRecord> InProcessMidiSystem::getBlockRecords() const
{
    const std::lock_guard<std::mutex> g (hub->listMutex);
    return hub->blocks;
}

void InProcessMidiSystem::clearBlockRecords()
{
    const std::lock_guard<std::mutex> g (hub->listMutex);
    hub->blocks.clear();
}

juce::Array<juce::MidiDeviceInfo> InProcessMidiSystem::getInputs()
{
    const std::lock_guard<std::mutex> g (hub->listMutex);
    return hub->inputs;
}

juce::Array<juce::MidiDeviceInfo> InProcessMidiSystem::getOutputs()
{
    const std::lock_guard<std::mutex> g (hub->listMutex);
    return hub->outputs;
}

std::unique_ptr<MidiInputPort> InProcessMidiSystem::openInput (const juce::String& identifier,
                                                               juce::MidiInputCallback* callback)
{
    {
        const std::lock_guard<std::mutex> g (hub->listMutex);
        if (identifier.isEmpty() || ! std::any_of (hub->inputs.begin(), hub->inputs.end(),
                                                   [&] (const auto& d) { return d.identifier == identifier; }))
            return {};
    }

    return std::make_unique<InProcessInputPort> (hub, identifier, callback);
}

std::unique_ptr<MidiOutputPort> InProcessMidiSystem::openOutput (const juce::String& identifier)
{
    Receiver receiver;
    {
        const std::lock_guard<std::mutex> g (hub->listMutex);
        const auto it = hub->receivers.find (identifier);
        if (identifier.isEmpty() || it == hub->receivers.end()
            || ! std::any_of (hub->outputs.begin(), hub->outputs.end(),
                              [&] (const auto& d) { return d.identifier == identifier; }))
            return {};
        receiver = it->second;
    }

    return std::make_unique<InProcessOutputPort> (hub, identifier, std::move (receiver));
}
