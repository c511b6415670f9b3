#pragma once

#include "platform/InProcessMidiSystem.h"
#include "platform/SimulatedInstrument.h"

/** The machine's MIDI devices plus one input and one output named "ZQ 6 Simulator",
    both backed by a simulated instrument inside the process. Used when the
    environment variable VOXLET_SIMULATOR is set, for end-to-end runs of the module;
    VOXLET_SIMULATOR_LOG may name a file that receives every message the simulated
    instrument gets. */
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

private:
    std::unique_ptr<MidiDeviceSystem> hardware;
    InProcessMidiSystem simulated;
    SimulatedInstrument instrument;
};

/** The process's device system: the given one, wrapped in a SimulatorMidiSystem when
    VOXLET_SIMULATOR is set. */
std::unique_ptr<MidiDeviceSystem> createProcessMidiDeviceSystem (std::unique_ptr<MidiDeviceSystem> hardware);
