#include "platform/SimulatorMidiSystem.h"

#include <cstdlib>

SimulatorMidiSystem::SimulatorMidiSystem (std::unique_ptr<MidiDeviceSystem> h)
    : hardware (std::move (h))
{
    const juce::MidiDeviceInfo info (deviceName, deviceIdentifier);
    simulated.addInput (info);
    simulated.addOutput (info, [this] (const juce::uint8* data, int size) { instrument.receiveBytes (data, size); });
    instrument.setTransmitter ([this] (const juce::MidiMessage& m) { simulated.deliverToInput (deviceIdentifier, m); });

    const auto logPath = juce::SystemStats::getEnvironmentVariable ("VOXLET_SIMULATOR_LOG", {});
    if (logPath.isNotEmpty() && juce::File::isAbsolutePath (logPath))
        instrument.setLogFile (juce::File (logPath));
}

SimulatorMidiSystem::~SimulatorMidiSystem()
{
    instrument.setTransmitter (nullptr);
}

juce::Array<juce::MidiDeviceInfo> SimulatorMidiSystem::getInputs()
{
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
        return simulated.openInput (identifier, callback);

    return hardware != nullptr ? hardware->openInput (identifier, callback) : nullptr;
}

std::unique_ptr<MidiOutputPort> SimulatorMidiSystem::openOutput (const juce::String& identifier)
{
    if (identifier == deviceIdentifier)
        return simulated.openOutput (identifier);

    return hardware != nullptr ? hardware->openOutput (identifier) : nullptr;
}

std::unique_ptr<MidiDeviceSystem> createProcessMidiDeviceSystem (std::unique_ptr<MidiDeviceSystem> hardware)
{
    if (std::getenv ("VOXLET_SIMULATOR") != nullptr)
        return std::make_unique<SimulatorMidiSystem> (std::move (hardware));

    return hardware;
}
