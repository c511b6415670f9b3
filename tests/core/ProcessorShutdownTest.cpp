#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "platform/SimulatedObjectBank.h"
#include "support/SimulatedZq6.h"

// The processor is destroyed while the instrument keeps sending: identity replies make
// the input thread send to the output through the port controller, and master edits
// make it write the object model and reload the channel programs. The input must be
// closed, its last callback finished, before the controller and the model go.
TEST (ProcessorShutdown, DestroyingWhileTheInstrumentFloodsTheInput)
{
    SimulatedZq6 zq6;
    SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");

    const auto reply = SimulatedInstrument::identityReply ({});
    const auto edit = SimulatedObjectBank::editReply (4, 0, 0, 3, 0, std::vector<juce::uint8> (40, 0x11));

    int delivered = 0;
    for (int round = 0; round < 4; ++round)
    {
        SCOPED_TRACE (round);
        auto processor = std::make_unique<VoxletAudioProcessor>();
        ASSERT_TRUE (processor->getState().ports->inputOpen);

        zq6.startFlooding ({ juce::MidiMessage (reply.data(), (int) reply.size()),
                             juce::MidiMessage (edit.data(), (int) edit.size()) });
        juce::Thread::sleep (30);
        processor.reset();

        delivered += zq6.stopFlooding();
        EXPECT_EQ (zq6.devices().getNumOpenInputs(), 0);
        EXPECT_EQ (zq6.devices().getNumOpenOutputs(), 0);
    }

    EXPECT_GT (delivered, 0);
}

namespace
{
/** An input that notes, when it is stopped and deleted, whether the controller state
    that opened it still holds its port controller. */
struct WatchedInputSystem : MidiDeviceSystem
{
    struct Port : MidiInputPort
    {
        explicit Port (WatchedInputSystem& s) : system (s) {}
        ~Port() override { system.controllerPresentAtDelete = system.watched != nullptr && system.watched->ports != nullptr; }
        void start() override {}
        void stop() override { system.controllerPresentAtStop = system.watched != nullptr && system.watched->ports != nullptr; }
        WatchedInputSystem& system;
    };

    juce::Array<juce::MidiDeviceInfo> getInputs() override { return { juce::MidiDeviceInfo ("Watched In", "watched-in") }; }
    juce::Array<juce::MidiDeviceInfo> getOutputs() override { return {}; }
    std::unique_ptr<MidiInputPort> openInput (const juce::String&, juce::MidiInputCallback*) override
    {
        return std::make_unique<Port> (*this);
    }
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String&) override { return {}; }

    MidiCntrState* watched = nullptr;
    bool controllerPresentAtStop = false, controllerPresentAtDelete = false;
};
} // namespace

// An input callback reads the port controller, so the input is stopped and deleted
// (which waits for a callback in progress) while the controller still stands.
TEST (ProcessorShutdown, TheInputIsClosedBeforeThePortControllerGoes)
{
    WatchedInputSystem devices;
    const ScopedMidiDeviceSystem installed (devices);
    SimulatedZq6::writePortsFile ("Watched In", "NONE");

    auto state = std::make_unique<MidiCntrState>();
    ASSERT_TRUE (state->ports->inputOpen);
    devices.watched = state.get();
    state.reset();

    EXPECT_TRUE (devices.controllerPresentAtStop);
    EXPECT_TRUE (devices.controllerPresentAtDelete);
}
