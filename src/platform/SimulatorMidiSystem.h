#pragma once

#include <mutex>

#include "platform/InProcessMidiSystem.h"
#include "platform/SimulatedInstrument.h"

/** The machine's MIDI devices plus one input and one output named "ZQ 6 Simulator",
    both backed by a simulated instrument inside the process. Used when the
    environment variable VOXLET_SIMULATOR is set, for end-to-end runs of the module;
    VOXLET_SIMULATOR_LOG may name a file that receives every message the simulated
    instrument gets. The instrument's sending thread stops when the last open port of
    the simulator closes, so it does not outlive the plug-in instances that use it. */
class SimulatorMidiSystem : public MidiDeviceSystem
{
public:
    static constexpr const char* deviceName = "ZQ 6 Simulator";
    static constexpr const char* deviceIdentifier = "voxlet-simulator";

    explicit SimulatorMidiSystem (std::unique_ptr<MidiDeviceSystem> hardware);
    ~SimulatorMidiSystem() override;

    SimulatedInstrument& getInstrument() noexcept { return instrument; }

    juce::Array<juce::MidiDeviceInfo> getInputs() override;
    juce::Array<juce::MidiDeviceInfo> getOutputs() override;
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                              juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;

    /** Ports of the simulator open now. */
    int getNumOpenPorts() const;

    /** Called by a simulator port as it closes. */
    void portClosed();

private:
    std::unique_ptr<MidiDeviceSystem> hardware;
    mutable std::mutex portsMutex;
    int openPorts = 0;
    InProcessMidiSystem simulated;
    SimulatedInstrument instrument;
};

/** The process's device system: the given one, wrapped in a SimulatorMidiSystem when
    VOXLET_SIMULATOR is set. */
std::unique_ptr<MidiDeviceSystem> createProcessMidiDeviceSystem (std::unique_ptr<MidiDeviceSystem> hardware);
