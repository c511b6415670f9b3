/*
 * Tests the port scan at two levels: PortScanLogic stepped tick by tick against a recording Ports
 * double, and the About panel's scan run on the message thread against in-process MIDI device
 * systems. RecordingPorts logs each input and output selection in order, counts identity requests
 * and reports an answer once a chosen number of requests have gone out, so a test decides when the
 * instrument is found. runScan starts the About panel's scan and pumps messages until the scan
 * panel is gone or visible. Each device test writes a ports file naming its silent device first
 * and writes "NONE" back at its end.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/midisetup/MIDI_scan.h"
#include "platform/InProcessMidiSystem.h"
#include "platform/SimulatorMidiSystem.h"
#include "shell/AboutPanel.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

namespace
{
/** Records what the scan does; the instrument answers after a given request. */
struct RecordingPorts : PortScanLogic::Ports
{
    // Selections are kept as "in N" and "out N" strings in call order, so one vector comparison
    // checks both which ports were tried and in what order.
    void selectInput (int p) override { steps.push_back ("in " + std::to_string (p)); }
    void selectOutput (int p) override { steps.push_back ("out " + std::to_string (p)); }
    void sendIdentityRequest() override { ++requests; }
    // An answerAfter of 0 never answers; otherwise the answer appears once that many requests have
    // been sent. With answerAfter 1, the request made at the start is already enough.
    bool instrumentAnswered() override { return answerAfter > 0 && requests >= answerAfter; }

    std::vector<std::string> steps;
    int requests = 0, answerAfter = 0;
};

/** Counts an About panel's announcements (its owner then closes it). */
struct Announcements : juce::ChangeListener
{
    // Each change message counts once; the panel's owner would close the panel on each.
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

/** Starts the About panel's scan and runs its timer until the scan ends or shows its
    warning. */
bool runScan (AboutPanel& about)
{
    // The loop ends as soon as the scan panel is deleted (the scan found the instrument) or shown
    // (its warning is up), and it gives up after 10 seconds. The extra pump lets the last change
    // messages arrive. The result is false only on that timeout.
    about.showScan (true);
    const auto until = juce::Time::getMillisecondCounter() + 10000;
    while (about.scanPanel != nullptr && ! about.scanPanel->isVisible() && juce::Time::getMillisecondCounter() < until)
        pumpMessages (20);
    pumpMessages (20);
    return about.scanPanel == nullptr || about.scanPanel->isVisible();
}
} // namespace

// With one device each, both input index 1 and 2 are paired with output index 1 and 2, giving six
// selections. Seven ticks return tryNext and the eighth returns exhausted.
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
    // Once exhausted, the scan counts as not connected and no longer running.
    EXPECT_TRUE (scan.isNotConnected());
    EXPECT_FALSE (scan.isRunning());
}

TEST (PortScanLogic, AnAnswerStopsAtTheNextTick)
{
    RecordingPorts ports;
    ports.answerAfter = 1;
    PortScanLogic scan (ports);
    scan.start (3, 3);
    // The first tick already finds the answer, so by then only input 1 has been selected and no
    // output was tried.
    EXPECT_EQ (scan.tick(), PortScanLogic::Tick::found);
    EXPECT_EQ (ports.steps, std::vector<std::string> { "in 1" });

    RecordingPorts none;
    PortScanLogic empty (none);
    empty.start (0, 0);
    int ticks = 0;
    // The cap of 100 makes a scan that never leaves tryNext fail the test instead of hanging it.
    while (ticks < 100 && empty.tick() == PortScanLogic::Tick::tryNext)
        ++ticks;
    EXPECT_EQ (ticks, 2) << "no devices: one output step and one switch, then the warning";
}

// Only a silent device is real here; the simulator system adds the instrument's device behind it.
// The scan should end with both port names set to the simulator's device, both ports open, the
// About panel announced closed once and the scan flag cleared.
TEST (MIDI_scan, FindsTheSimulatedInstrumentBehindASilentDeviceAndTheAboutPanelCloses)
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
        AboutPanel about (&state, 0);
        Announcements owner;
        about.addChangeListener (&owner);

        ASSERT_TRUE (runScan (about));
        // A null scan panel means the scan ended on its own; a visible one would mean the warning
        // was shown instead.
        EXPECT_EQ (about.scanPanel, nullptr);
        EXPECT_FALSE (state.scanRunning.load());
        EXPECT_EQ (owner.count, 1) << "the scan's end closes the About panel too";
        EXPECT_TRUE (state.rightDevice.load());
        EXPECT_EQ (state.portNames[0], SimulatorMidiSystem::deviceName);
        EXPECT_EQ (state.portNames[1], SimulatorMidiSystem::deviceName);
        EXPECT_TRUE (state.ports->inputOpen.load() && state.ports->outputOpen.load());
        about.removeChangeListener (&owner);
    }
    SimulatedZq6::writePortsFile ("NONE", "NONE");
}

// With only the silent device nothing ever answers, so each round ends in the warning. The loop
// dismisses it once by a click and once by Escape. The click round leaves one announcement, so the
// Escape round starts at a count of 1 and ends at 2.
TEST (MIDI_scan, WithoutAnAnswerItWarnsUntilClickedAndKeepsThePortsOfBefore)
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
        AboutPanel about (&state, 0);
        // At a width of 1028 the 600-wide warning lands at x 214, since (1028 - 600) / 2 = 214.
        about.setBounds (0, 0, 1028, 730);
        Announcements owner;
        about.addChangeListener (&owner);

        // The warning goes with a click on it, or with Escape, which does what that click does.
        for (const bool byEscape : { false, true })
        {
            SCOPED_TRACE (byEscape ? "Escape" : "click");
            ASSERT_TRUE (runScan (about));
            ASSERT_NE (about.scanPanel, nullptr);
            auto& scan = *about.scanPanel;
            EXPECT_TRUE (scan.isVisible());
            EXPECT_TRUE (scan.getLogic().isNotConnected());
            EXPECT_EQ (scan.getBounds(), juce::Rectangle<int> (214, 79, 600, 100));
            EXPECT_TRUE (state.scanRunning.load()) << "the scan runs until its warning is clicked";
            EXPECT_EQ (owner.count, byEscape ? 1 : 0);
            // The scan that failed leaves the ports chosen before it: both still named "Silent"
            // and both open.
            EXPECT_EQ (state.portNames[0], "Silent");
            EXPECT_EQ (state.portNames[1], "Silent");
            EXPECT_TRUE (state.ports->inputOpen.load() && state.ports->outputOpen.load());

            if (byEscape)
                EXPECT_TRUE (about.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
            else
                scan.mouseDown ({ juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                  &scan, &scan, juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false });
            pumpMessages (20);
            EXPECT_FALSE (state.scanRunning.load());
            EXPECT_EQ (about.scanPanel, nullptr);
            EXPECT_EQ (owner.count, byEscape ? 2 : 1);
        }

        // Ended from outside, a scan goes at once and so does its flag.
        about.showScan (true);
        EXPECT_TRUE (state.scanRunning.load());
        about.showScan (false);
        pumpMessages (20);
        EXPECT_EQ (about.scanPanel, nullptr);
        EXPECT_FALSE (state.scanRunning.load());
        about.removeChangeListener (&owner);
    }
    SimulatedZq6::writePortsFile ("NONE", "NONE");
}
