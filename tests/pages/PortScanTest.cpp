#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/midisetup/MIDI_scan.h"
#include "platform/InProcessMidiSystem.h"
#include "platform/SimulatorMidiSystem.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

namespace
{
/** Records what the scan does; the instrument answers after a given request. */
struct RecordingPorts : PortScanLogic::Ports
{
    void selectInput (int p) override { steps.push_back ("in " + std::to_string (p)); }
    void selectOutput (int p) override { steps.push_back ("out " + std::to_string (p)); }
    void sendIdentityRequest() override { ++requests; }
    bool instrumentAnswered() override { return answerAfter > 0 && requests >= answerAfter; }

    std::vector<std::string> steps;
    int requests = 0, answerAfter = 0;
};

/** Runs the scan panel's timer until it announces its end or shows its warning. */
bool runScan (MIDI_scan& scan, bool& ended)
{
    struct EndListener : juce::ChangeListener
    {
        explicit EndListener (bool& f) : flag (f) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override { flag = true; }
        bool& flag;
    } listener { ended };
    scan.addChangeListener (&listener);

    scan.start();
    const auto until = juce::Time::getMillisecondCounter() + 10000;
    while (! ended && ! scan.isVisible() && juce::Time::getMillisecondCounter() < until)
        pumpMessages (20);
    pumpMessages (20);
    scan.removeChangeListener (&listener);
    return ended || scan.isVisible();
}
} // namespace

TEST (PortScanLogic, TriesEveryPairAndGivesUpOnTheEighthTickWithOneDeviceEach)
{
    RecordingPorts ports;
    PortScanLogic scan (ports);
    scan.start (1, 1);

    std::vector<PortScanLogic::Tick> ticks;
    for (int i = 0; i < 8; ++i)
        ticks.push_back (scan.tick());

    EXPECT_EQ (ports.steps, (std::vector<std::string> { "in 1", "out 1", "out 2", "in 2", "out 1", "out 2" }));
    EXPECT_EQ (ports.requests, 8);  // the start and every tick that made a step
    EXPECT_EQ (ticks.back(), PortScanLogic::Tick::exhausted);
    for (size_t i = 0; i + 1 < ticks.size(); ++i)
        EXPECT_EQ (ticks[i], PortScanLogic::Tick::tryNext) << i;
    EXPECT_TRUE (scan.isNotConnected());
    EXPECT_FALSE (scan.isRunning());
}

TEST (PortScanLogic, AnAnswerStopsAtTheNextTick)
{
    RecordingPorts ports;
    ports.answerAfter = 1;
    PortScanLogic scan (ports);
    scan.start (3, 3);
    EXPECT_EQ (scan.tick(), PortScanLogic::Tick::found);
    EXPECT_EQ (ports.steps, std::vector<std::string> { "in 1" });

    RecordingPorts none;
    PortScanLogic empty (none);
    empty.start (0, 0);
    int ticks = 0;
    while (empty.tick() == PortScanLogic::Tick::tryNext)
        ++ticks;
    EXPECT_EQ (ticks, 2) << "no devices: one output step and one switch, then the warning";
}

TEST (MIDI_scan, FindsTheSimulatedInstrumentBehindASilentDevice)
{
    auto hardware = std::make_unique<InProcessMidiSystem>();
    hardware->addInput ({ "Silent", "silent-in" });
    hardware->addOutput ({ "Silent", "silent-out" }, [] (const juce::uint8*, int) {});
    SimulatorMidiSystem devices (std::move (hardware));
    ScopedMidiDeviceSystem installed (devices);
    SimulatedZq6::writePortsFile ("Silent", "Silent");

    {
        VoxletAudioProcessor processor;
        auto& state = processor.cntrState;
        MIDI_scan scan (&state);
        bool ended = false;
        ASSERT_TRUE (runScan (scan, ended));

        EXPECT_TRUE (ended);
        EXPECT_FALSE (scan.isVisible());
        EXPECT_TRUE (state.rightDevice.load());
        EXPECT_FALSE (state.scanRunning.load());
        EXPECT_EQ (state.portNames[0], SimulatorMidiSystem::deviceName);
        EXPECT_EQ (state.portNames[1], SimulatorMidiSystem::deviceName);
        EXPECT_TRUE (state.ports->inputOpen.load() && state.ports->outputOpen.load());
    }
    SimulatedZq6::writePortsFile ("NONE", "NONE");
}

TEST (MIDI_scan, WithoutAnAnswerItReopensThePortsOfBeforeAndWarns)
{
    InProcessMidiSystem devices;
    devices.addInput ({ "Silent", "silent-in" });
    devices.addOutput ({ "Silent", "silent-out" }, [] (const juce::uint8*, int) {});
    ScopedMidiDeviceSystem installed (devices);
    SimulatedZq6::writePortsFile ("Silent", "Silent");

    {
        VoxletAudioProcessor processor;
        auto& state = processor.cntrState;
        ASSERT_TRUE (state.ports->inputOpen.load());

        MIDI_scan scan (&state);
        bool ended = false;
        ASSERT_TRUE (runScan (scan, ended));

        EXPECT_FALSE (ended);
        EXPECT_TRUE (scan.isVisible());
        EXPECT_TRUE (scan.getLogic().isNotConnected());
        EXPECT_EQ (state.portNames[0], "Silent");
        EXPECT_EQ (state.portNames[1], "Silent");
        EXPECT_TRUE (state.ports->inputOpen.load() && state.ports->outputOpen.load());

        scan.mouseDown ({ juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                          &scan, &scan, juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false });
        pumpMessages (20);
        EXPECT_FALSE (state.scanRunning.load());
    }
    SimulatedZq6::writePortsFile ("NONE", "NONE");
}
