/*
 * Tests that the simulator MIDI system appears only when VOXLET_SIMULATOR is set. It also checks
 * that a processor opens the simulator's ports and that its sends reach the log named by
 * VOXLET_SIMULATOR_LOG, and that the simulator answers an identity request through the processor's
 * own input. Finally, it checks that the instrument's sending thread runs only while some
 * processor holds its ports.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/VoxletAudioProcessor.h"
#include "platform/SimulatorMidiSystem.h"
#include "storage/FileMan.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

namespace
{
/** Sets an environment variable for a scope. */
struct ScopedEnvironment
{
    // setenv overwrites any existing value, and the destructor unsets the variable rather than
    // restoring an earlier value. name must outlive the object; the tests pass string literals.
    ScopedEnvironment (const char* n, const juce::String& value) : name (n)
    {
        setenv (name, value.toRawUTF8(), 1);
    }
    ~ScopedEnvironment() { unsetenv (name); }
    const char* name;
};

// Re-reads the log up to 400 times, 5 ms apart (about 2 s), until it has count non-empty lines. It
// returns the last read even if it is short, so an index into the result can then fail.
juce::StringArray logLines (const juce::File& log, int count)
{
    juce::StringArray lines;
    for (int i = 0; i < 400; ++i)
    {
        lines = juce::StringArray::fromLines (log.loadFileAsString().trimEnd());
        lines.removeEmptyStrings();
        if (lines.size() >= count)
            break;
        juce::Thread::sleep (5);
    }
    return lines;
}
} // namespace

TEST (SimulatorMidiSystem, OnlyPresentWhenAskedFor)
{
    auto plain = createProcessMidiDeviceSystem (std::make_unique<InProcessMidiSystem>());
    EXPECT_TRUE (plain->getInputs().isEmpty());
    EXPECT_TRUE (plain->getOutputs().isEmpty());

    // The variable is set only after the plain system was created, so that one has no simulator
    // devices.
    const ScopedEnvironment simulator ("VOXLET_SIMULATOR", "1");
    auto withSimulator = createProcessMidiDeviceSystem (std::make_unique<InProcessMidiSystem>());
    const ScopedMidiDeviceSystem installed (*withSimulator);
    EXPECT_EQ (MidiDevices::getInputNames(), juce::StringArray ({ "ZQ 6 Simulator" }));
    EXPECT_EQ (MidiDevices::getOutputNames(), juce::StringArray ({ "ZQ 6 Simulator" }));
}

TEST (SimulatorMidiSystem, TheModuleOpensItAndItsSendsReachTheLog)
{
    const auto log = testAppDataFolder().getSiblingFile ("simulator.log");
    log.deleteFile();

    const ScopedEnvironment simulator ("VOXLET_SIMULATOR", "1");
    const ScopedEnvironment simulatorLog ("VOXLET_SIMULATOR_LOG", log.getFullPathName());
    auto devices = createProcessMidiDeviceSystem (std::make_unique<InProcessMidiSystem>());
    const ScopedMidiDeviceSystem installed (*devices);

    // The ports file is written after the devices are installed and before the processor exists,
    // so the processor opens the simulator ports when it is constructed.
    SimulatedZq6::writePortsFile ("ZQ 6 Simulator", "ZQ 6 Simulator");

    VoxletAudioProcessor processor;
    auto& state = processor.getState();
    ASSERT_TRUE (state.ports->inputOpen);
    ASSERT_TRUE (state.ports->outputOpen);
    EXPECT_EQ (state.getMidiInputNames(), juce::StringArray ({ "ZQ 6 Simulator" }));

    state.sendParameter (9, 0, 0, 44100.0);
    EXPECT_EQ (logLines (log, 8), juce::StringArray ({ "B0 0A 3F", "B0 6E 01", "B0 6F 00", "B0 70 01", "B0 71 00",
                                                       "B0 72 16", "B0 76 40", "B0 77 00" }));

    // The simulator answers as a ZQ 6 through the module's own input.
    state.sendIdentityRequest();
    // Index 8 is the ninth line, the first after the eight lines the parameter send produced.
    EXPECT_EQ (logLines (log, 16)[8], "F0 7E 7F 06 01 F7");
    EXPECT_EQ (state.deviceName, "TALMAREN ZQ 6");
}

TEST (SimulatorMidiSystem, TheInstrumentsThreadEndsWithTheLastInstanceThatUsesIt)
{
    const ScopedEnvironment simulator ("VOXLET_SIMULATOR", "1");
    auto devices = createProcessMidiDeviceSystem (std::make_unique<InProcessMidiSystem>());
    auto* system = dynamic_cast<SimulatorMidiSystem*> (devices.get());
    ASSERT_NE (system, nullptr);
    const ScopedMidiDeviceSystem installed (*devices);
    SimulatedZq6::writePortsFile ("ZQ 6 Simulator", "ZQ 6 Simulator");

    EXPECT_FALSE (system->getInstrument().isSending()) << "nothing to send before anyone asks";

    for (int round = 0; round < 2; ++round)
    {
        auto first = std::make_unique<VoxletAudioProcessor>();
        auto second = std::make_unique<VoxletAudioProcessor>();
        // With both processors alive, four ports are open.
        EXPECT_EQ (system->getNumOpenPorts(), 4);

        first->getState().sendIdentityRequest();
        // This polls for up to about 2 s for the reply that sets the device name.
        for (int i = 0; i < 400 && first->getState().deviceName.isEmpty(); ++i)
            juce::Thread::sleep (5);
        EXPECT_EQ (first->getState().deviceName, "TALMAREN ZQ 6") << "round " << round;
        EXPECT_TRUE (system->getInstrument().isSending());

        // The loop runs twice, so the thread must start again after it stopped at the end of the
        // first round.
        first.reset();
        EXPECT_TRUE (system->getInstrument().isSending()) << "the second instance still uses it";
        second.reset();
        EXPECT_EQ (system->getNumOpenPorts(), 0);
        EXPECT_FALSE (system->getInstrument().isSending());
    }
}
