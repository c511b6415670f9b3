/*
 * Simulates MIDI devices around a shared Hub. The system and every port it opens hold the Hub
 * through a shared pointer, so a port that outlives the system still has valid locks and lists.
 * Device lists, output receivers and block records sit under listMutex. The open-port registry
 * sits under deviceLock, which deliverToInput also holds while input callbacks run. Ports register
 * in their constructors and unregister in their destructors, so opening or deleting a port waits
 * for any callback in progress, as with the real device layer.
 */
#include "platform/InProcessMidiSystem.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/OrderedMidiOutput.h"

class InProcessInputPort;

struct InProcessMidiSystem::Hub
{
    // Held while a callback runs and while a port is opened or deleted.
    juce::CriticalSection deviceLock;
    // Raw pointers to every live input port, added and removed only by the port itself under
    // deviceLock; deliverToInput walks this list.
    std::vector<InProcessInputPort*> openInputs;
    // Count of live output ports, kept the same way by the output port's constructor and
    // destructor.
    int openOutputs = 0;

    // Guards the device lists, receivers and block records; no function here holds it and
    // deviceLock at the same time.
    mutable std::mutex listMutex;
    juce::Array<juce::MidiDeviceInfo> inputs, outputs;
    // One receiver per output identifier; a repeated addOutput replaces the receiver while the
    // output list gains a second entry.
    std::map<juce::String, Receiver> receivers;
    // Every block handed to any output since the last clearBlockRecords, in call order.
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

    // Only sets the flag that deliverToInput checks; a stopped port stays registered and is
    // skipped.
    void start() override { started = true; }
    void stop() override  { started = false; }

    const std::shared_ptr<InProcessMidiSystem::Hub> hub;
    const juce::String identifier;
    juce::MidiInputCallback* const callback;
    std::atomic<bool> started { false };
};

//==============================================================================
/** The in-process output goes through the same ordered sender as a hardware one. */
class InProcessOutputPort : public OrderedMidiOutput
{
public:
    // Wraps the receiver so the sender thread passes on each message's raw bytes; with an empty
    // receiver, sending does nothing.
    InProcessOutputPort (std::shared_ptr<InProcessMidiSystem::Hub> h, juce::String id, InProcessMidiSystem::Receiver r)
        : OrderedMidiOutput ([r] (const juce::MidiMessage& m) { if (r) r (m.getRawData(), m.getRawDataSize()); }),
          hub (std::move (h)), identifier (std::move (id))
    {
        const juce::ScopedLock sl (hub->deviceLock);
        ++hub->openOutputs;
    }

    ~InProcessOutputPort() override
    {
        // Stops the sender thread first, so the receiver is not called once the port has left the
        // open count.
        stopSending();
        const juce::ScopedLock sl (hub->deviceLock);
        --hub->openOutputs;
    }

    void sendBlockOfMessages (const juce::MidiBuffer& buffer, double startMs, double samplesPerSecond) override
    {
        {
            const std::lock_guard<std::mutex> g (hub->listMutex);
            // Records the call before queuing, stamped with the real high-resolution millisecond
            // counter, so tests can check when and how blocks arrived; the list lock is released
            // before the sender is entered.
            hub->blocks.push_back ({ identifier, juce::Time::getMillisecondCounterHiRes(), startMs,
                                     samplesPerSecond, buffer.getNumEvents() });
        }

        OrderedMidiOutput::sendBlockOfMessages (buffer, startMs, samplesPerSecond);
    }

private:
    const std::shared_ptr<InProcessMidiSystem::Hub> hub;
    const juce::String identifier;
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

// Only the list changes: ports already open on this identifier stay registered and still get
// deliverToInput's messages.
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

// Follows juce::Array::move: a from outside the list changes nothing, and a to outside it moves
// the device to the end.
void InProcessMidiSystem::moveDevice (bool input, int from, int to)
{
    const std::lock_guard<std::mutex> g (hub->listMutex);
    (input ? hub->inputs : hub->outputs).move (from, to);
}

int InProcessMidiSystem::deliverToInput (const juce::String& identifier, const juce::MidiMessage& message)
{
    // Holds deviceLock across the callbacks, so a port opened or deleted meanwhile on another
    // thread waits. Example: with two open ports on the identifier and only one started, the
    // result is 1.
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
        // Returns null for an empty identifier or one not in the input list; the list lock is
        // dropped before the port is built, because the port's constructor takes deviceLock.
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
        // Needs both a receiver and a listed output, so after removeOutput the receiver remains
        // but opening fails.
        if (identifier.isEmpty() || it == hub->receivers.end()
            || ! std::any_of (hub->outputs.begin(), hub->outputs.end(),
                              [&] (const auto& d) { return d.identifier == identifier; }))
            return {};
        receiver = it->second;
    }

    return std::make_unique<InProcessOutputPort> (hub, identifier, std::move (receiver));
}
