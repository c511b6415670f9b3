/*
 * Wraps a hardware MidiDeviceSystem and adds one simulated device. That device's output feeds a
 * SimulatedInstrument, and its input receives the instrument's messages. Device lists are the
 * hardware's followed by the simulated one. Opening the simulated identifier returns wrappers that
 * count open ports, and closing the last one stops the instrument's sending thread. A process-wide
 * pointer lets the exported hook reach the current simulator and apply text commands to its object
 * bank.
 */
#include "platform/SimulatorMidiSystem.h"

#include <atomic>
#include <cstdlib>

#include "platform/SimulatorCommands.h"

namespace
{
/** The simulator of the process, for the test host's hook. */
std::atomic<SimulatorMidiSystem*> liveSimulator { nullptr };

/** A simulator port that tells its system when it closes. */
template <typename Base>
class CountedPort : public Base
{
public:
    CountedPort (std::unique_ptr<Base> p, SimulatorMidiSystem& s) : port (std::move (p)), system (s) {}

    ~CountedPort() override
    {
        // The wrapped port closes first, so stopSending runs only after the port's own teardown.
        port.reset();
        system.portClosed();
    }

protected:
    std::unique_ptr<Base> port;
    SimulatorMidiSystem& system;
};

class CountedInput : public CountedPort<MidiInputPort>
{
public:
    using CountedPort::CountedPort;
    void start() override { port->start(); }
    void stop() override  { port->stop(); }
};

class CountedOutput : public CountedPort<MidiOutputPort>
{
public:
    using CountedPort::CountedPort;
    void sendBlockOfMessages (const juce::MidiBuffer& b, double startMs, double rate) override
    {
        port->sendBlockOfMessages (b, startMs, rate);
    }
    void sendInPieces (const juce::uint8* data, int size, int pieceSize, double dueMs) override
    {
        port->sendInPieces (data, size, pieceSize, dueMs);
    }
    void startBackgroundThread() override { port->startBackgroundThread(); }
};
} // namespace

SimulatorMidiSystem::SimulatorMidiSystem (std::unique_ptr<MidiDeviceSystem> h)
    : hardware (std::move (h))
{
    const juce::MidiDeviceInfo info (deviceName, deviceIdentifier);
    simulated.addInput (info);
    // Bytes the plug-in writes to the simulated output reach receiveBytes on the writing thread.
    simulated.addOutput (info, [this] (const juce::uint8* data, int size) { instrument.receiveBytes (data, size); });
    // The instrument's messages arrive at the simulated input from the instrument's own thread.
    instrument.setTransmitter ([this] (const juce::MidiMessage& m) { simulated.deliverToInput (deviceIdentifier, m); });

    const auto logPath = juce::SystemStats::getEnvironmentVariable ("VOXLET_SIMULATOR_LOG", {});
    // A relative path is ignored and logging stays off.
    if (logPath.isNotEmpty() && juce::File::isAbsolutePath (logPath))
        instrument.setLogFile (juce::File (logPath));

    // The most recently constructed simulator is the one the hook reaches.
    liveSimulator = this;
}

SimulatorMidiSystem::~SimulatorMidiSystem()
{
    SimulatorMidiSystem* self = this;
    // The pointer is cleared only if it still names this simulator, so destroying an older one
    // leaves a newer one's hook in place.
    liveSimulator.compare_exchange_strong (self, nullptr);
    // A worker that copies the transmitter after this finds it empty and hands nothing on.
    instrument.setTransmitter (nullptr);
}

juce::Array<juce::MidiDeviceInfo> SimulatorMidiSystem::getInputs()
{
    // Without hardware, only the simulated device is listed.
    auto devices = hardware != nullptr ? hardware->getInputs() : juce::Array<juce::MidiDeviceInfo>();
    devices.addArray (simulated.getInputs());
    return devices;
}

juce::Array<juce::MidiDeviceInfo> SimulatorMidiSystem::getOutputs()
{
    auto devices = hardware != nullptr ? hardware->getOutputs() : juce::Array<juce::MidiDeviceInfo>();
    devices.addArray (simulated.getOutputs());
    return devices;
}

std::unique_ptr<MidiInputPort> SimulatorMidiSystem::openInput (const juce::String& identifier,
                                                               juce::MidiInputCallback* callback)
{
    if (identifier == deviceIdentifier)
    {
        auto port = simulated.openInput (identifier, callback);
        if (port == nullptr)
            return nullptr;

        const std::lock_guard<std::mutex> g (portsMutex);
        // Counted only once the port has actually opened, so a failed open is never matched by
        // portClosed.
        ++openPorts;
        return std::make_unique<CountedInput> (std::move (port), *this);
    }

    return hardware != nullptr ? hardware->openInput (identifier, callback) : nullptr;
}

std::unique_ptr<MidiOutputPort> SimulatorMidiSystem::openOutput (const juce::String& identifier)
{
    if (identifier == deviceIdentifier)
    {
        auto port = simulated.openOutput (identifier);
        if (port == nullptr)
            return nullptr;

        const std::lock_guard<std::mutex> g (portsMutex);
        ++openPorts;
        return std::make_unique<CountedOutput> (std::move (port), *this);
    }

    return hardware != nullptr ? hardware->openOutput (identifier) : nullptr;
}

int SimulatorMidiSystem::getNumOpenPorts() const
{
    const std::lock_guard<std::mutex> g (portsMutex);
    return openPorts;
}

void SimulatorMidiSystem::portClosed()
{
    {
        const std::lock_guard<std::mutex> g (portsMutex);
        // With an input and an output open, the first close leaves 1 and returns; the second
        // reaches 0 and stops the instrument.
        if (--openPorts > 0)
            return;
    }

    // Nothing uses the instrument any more: its thread ends with the last port.
    instrument.stopSending();
}

std::unique_ptr<MidiDeviceSystem> createProcessMidiDeviceSystem (std::unique_ptr<MidiDeviceSystem> hardware)
{
    // Only the variable's presence is tested, so any value, even an empty one, selects the
    // simulator.
    if (std::getenv ("VOXLET_SIMULATOR") != nullptr)
        return std::make_unique<SimulatorMidiSystem> (std::move (hardware));

    return hardware;
}

// The test host prepares the simulated instrument for a scenario through this hook
// (see SimulatorCommands); 1 when a simulator exists and took the command.
extern "C" __attribute__ ((visibility ("default"))) int voxletTestHostSimulator (const char* command);

extern "C" __attribute__ ((visibility ("default"))) int voxletTestHostSimulator (const char* command)
{
    // Returns 0 when no simulator exists or the command is null.
    auto* simulator = liveSimulator.load();
    if (simulator == nullptr || command == nullptr)
        return 0;

    return SimulatorCommands::apply (simulator->getInstrument().objects(), command) ? 1 : 0;
}
