/*
 * Tests the editor's MIDI setup window against a simulated instrument whose device lists also
 * carry an input and an output that refuse to open. The fixture builds its members in declaration
 * order: the instrument, the wrapping device system, its installation, a ports file naming NONE
 * for both ports, then the processor and the editor. As a result the window opens with nothing
 * chosen. The tests open the window through the bar's MIDI command and drive it with
 * midiSetupEvent codes or button clicks. They then check the window, the processor's state, the
 * settings and ports files, and how many identity requests the instrument saw.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/midisetup/MIDI_Setup.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "storage/FileMan.h"
#include "storage/PortsFile.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/AppFoot.h"

namespace
{
// Each settled message is compared with this text to count how often the instrument was asked to
// identify itself.
const juce::String identityRequest ("F0 7E 7F 06 01 F7");

/** The simulated instrument's devices plus an input and an output that are listed
    but refuse to open, as a device taken by another program does. */
struct DevicesWithBrokenPort : MidiDeviceSystem
{
    // Only a reference is kept, so the wrapped system must outlive this object; the fixture
    // declares the instrument first for that reason.
    explicit DevicesWithBrokenPort (MidiDeviceSystem& real) : inner (real) {}

    juce::Array<juce::MidiDeviceInfo> getInputs() override
    {
        // The extra entries are appended after the real ones. With the instrument's single "ZQ 6"
        // the window lists NONE, ZQ 6, Broken, so index 2 always picks the failing port.
        auto list = inner.getInputs();
        list.add ({ "Broken", "broken-in" });
        return list;
    }
    juce::Array<juce::MidiDeviceInfo> getOutputs() override
    {
        auto list = inner.getOutputs();
        list.add ({ "Broken", "broken-out" });
        return list;
    }
    std::unique_ptr<MidiInputPort> openInput (const juce::String& id, juce::MidiInputCallback* cb) override
    {
        // A null result is how a refused open reaches the caller; every other ID goes to the real
        // system with the same callback.
        return id == "broken-in" ? nullptr : inner.openInput (id, cb);
    }
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& id) override
    {
        return id == "broken-out" ? nullptr : inner.openOutput (id);
    }

    // Not owned; it points at the simulated instrument's devices.
    MidiDeviceSystem& inner;
};

/** Starts every test with no saved ports, so the window's choices open them. */
struct NoSavedPorts
{
    // This runs in the member initialisers ahead of the processor, so the processor is built with
    // NONE saved for both ports.
    NoSavedPorts() { SimulatedZq6::writePortsFile ("NONE", "NONE"); }
};

// Member order matters here: the device system is installed and the ports file written before the
// processor exists, and the editor is built on that processor last.
struct MidiSetupShell : ::testing::Test
{
    SimulatedZq6 zq6;
    DevicesWithBrokenPort devices { zq6.devices() };
    ScopedMidiDeviceSystem installed { devices };
    NoSavedPorts noSavedPorts;
    VoxletAudioProcessor processor;
    MidiCntrState& state = processor.cntrState;
    VoxletAudioProcessorEditor editor { processor };
    MainComp& main = *editor.getContent();

    // EXPECT rather than ASSERT is used because gtest's ASSERT macros only compile in functions
    // returning void.
    MIDI_Setup& openSetup()
    {
        main.handleAppBarCommand (AppBar::midi);
        auto* window = main.getMidiSetup();
        EXPECT_NE (window, nullptr);
        return *window;
    }

    /** Opens the window and connects both ports to the instrument through it. */
    MIDI_Setup& openConnected()
    {
        auto& window = openSetup();
        // Value 1 is the second list entry, "ZQ 6", in both lists.
        main.midiSetupEvent (MIDI_Setup::inputPortCode, 1);
        main.midiSetupEvent (MIDI_Setup::outputPortCode, 1);
        EXPECT_TRUE (window.inputOpen && window.outputOpen);
        return window;
    }

    /** The identity requests the instrument received; waits (up to about 3 s) for at
        least `expected` of them, as the sender thread may lag on a loaded machine. */
    int identityRequests (int expected = 1) const
    {
        int n = 0;
        // The first pass always runs. After that, passes repeat only while fewer than `expected`
        // requests were seen, so with expected 0 a single count is returned at once.
        for (int attempt = 0; attempt < 50 && (attempt == 0 || n < expected); ++attempt)
        {
            // settledMessages returns the whole list each time, so the count starts again from
            // zero on every pass.
            n = 0;
            for (const auto& m : zq6.settledMessages())
                n += m == identityRequest ? 1 : 0;
        }
        return n;
    }

    /** The connection asks for the instrument too, from the sender thread, which a loaded
        machine may delay: waits until its requests are through, then forgets them. */
    void letTheConnectionSettle()
    {
        // Waits for at least one request first, so the connection's own request is known to have
        // arrived.
        identityRequests();
        // Polls until two successive counts agree (at most 30 rounds), so late messages land
        // before the clear and are not counted by the next check.
        for (auto count = zq6.settledMessages (100).size(), i = size_t (0); i < 30; ++i)
        {
            const auto now = zq6.settledMessages (100).size();
            if (now == count)
                break;
            count = now;
        }
        // Later counts then start from zero and see only what the test itself caused.
        zq6.clear();
    }

    static juce::String savedPortNames()
    {
        juce::String in, out;
        // Reads the ports file back and joins the names, for example "ZQ 6 / ZQ 6".
        PortsFile::decode (readFileToBlock (getPortsFile()), in, out);
        return in + " / " + out;
    }

    bool settingsFileHoldsTheList() const
    {
        // Matching the encoded in-memory list shows the file was rewritten after the last change.
        return getSettingsFile().loadFileAsString() == encodeSettingsText (state.settings);
    }
};
} // namespace

TEST_F (MidiSetupShell, MidiButtonOpensTheWindowFilledFromThePorts)
{
    // Set before opening, so the check boxes must have been filled from the state.
    state.clockOutput = true;
    state.programChangeWithAutomation = false;

    auto& window = openSetup();
    EXPECT_TRUE (main.isMidiSetupOpen());
    EXPECT_EQ (window.getBounds(), main.getLocalBounds());
    EXPECT_EQ (window.inputNames, juce::StringArray ({ "NONE", "ZQ 6", "Broken" }));
    EXPECT_EQ (window.outputNames, juce::StringArray ({ "NONE", "ZQ 6", "Broken" }));
    // Index 0 is NONE, which is what the fixture's ports file names.
    EXPECT_EQ (window.inputIndex, 0);
    EXPECT_EQ (window.outputIndex, 0);
    EXPECT_FALSE (window.inputOpen || window.outputOpen);
    EXPECT_TRUE (window.clockBox.isChecked());
    EXPECT_FALSE (window.programChangeBox.isChecked());
}

TEST_F (MidiSetupShell, ChoosingThePortsBringsTheInstrumentOnLine)
{
    auto& window = openSetup();
    main.midiSetupEvent (MIDI_Setup::inputPortCode, 1);
    main.midiSetupEvent (MIDI_Setup::outputPortCode, 1);

    EXPECT_EQ (window.inputIndex, 1);
    EXPECT_EQ (window.outputIndex, 1);
    EXPECT_TRUE (window.inputOpen);
    EXPECT_TRUE (window.outputOpen);
    EXPECT_TRUE (settingsFileHoldsTheList());

    // The footer's status comes from the message loop, so it is pumped in 20 ms steps, up to 50
    // rounds, until it reads ON-LINE.
    for (int i = 0; i < 50 && ! main.getFooter()->getStatusText().endsWith ("ON-LINE"); ++i)
        pumpMessages (20);
    EXPECT_TRUE (main.getFooter()->getStatusText().endsWith (": ON-LINE"));
    EXPECT_EQ (window.statusLabel.getText(), main.getFooter()->getStatusText());

    // The names reach the ports file when the window closes.
    main.midiSetupEvent (MIDI_Setup::okCode, 0);
    // The ports file is written only at OK, not when a port is chosen.
    EXPECT_EQ (savedPortNames(), "ZQ 6 / ZQ 6");
}

TEST_F (MidiSetupShell, OptionCodesSwitchStoreAndAskForTheInstrument)
{
    struct Case
    {
        int code, value;
        bool clock, programChange;
        const char* entry43;
        const char* entry47;
    };
    // The rows build on one another. For example, the second row still expects clock on from the
    // first, and the third turns only the clock off.
    const Case cases[] = {
        { MIDI_Setup::clockCode, 1, true, false, "1", "0" },
        { MIDI_Setup::programChangeCode, 1, true, true, "1", "1" },
        { MIDI_Setup::clockCode, 0, false, true, "0", "1" },
        { MIDI_Setup::programChangeCode, 0, false, false, "0", "0" },
    };

    openConnected();
    // Both options are switched off first, so the first row starts from a known false/false.
    main.midiSetupEvent (MIDI_Setup::clockCode, 0);
    main.midiSetupEvent (MIDI_Setup::programChangeCode, 0);
    // Drops the requests caused by connecting and by these two codes, so each row counts only its
    // own.
    letTheConnectionSettle();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.code) + " " + juce::String (c.value));
        zq6.clear();
        main.midiSetupEvent (c.code, c.value);
        EXPECT_EQ (state.clockOutput, c.clock);
        EXPECT_EQ (state.programChangeWithAutomation, c.programChange);
        EXPECT_EQ (state.settings[43], c.entry43);
        EXPECT_EQ (state.settings[47], c.entry47);
        EXPECT_TRUE (settingsFileHoldsTheList());
        // Every option change asks the instrument once.
        EXPECT_EQ (identityRequests(), 1);
    }

    // POLL and the spare input only ask for the instrument; unknown codes do nothing.
    for (auto [code, requests] : { std::pair { 201, 1 }, { 301, 1 }, { 999, 0 } })
    {
        // Value 2 is sent with each code; a count of 0 for the unknown code makes identityRequests
        // look only once.
        zq6.clear();
        main.midiSetupEvent (code, 2);
        EXPECT_EQ (identityRequests (requests), requests) << code;
    }
    EXPECT_EQ (state.portNames[0], "ZQ 6");
}

TEST_F (MidiSetupShell, OkClosesAfterItsCallbackWritesThePortsFileAndAsksAgain)
{
    // The SafePointer turns null when the window is deleted, so the test can tell when the
    // deletion happens.
    juce::Component::SafePointer<MIDI_Setup> window (&openConnected());
    letTheConnectionSettle();

    window->okButton.sendClick();
    EXPECT_FALSE (main.isMidiSetupOpen());
    EXPECT_EQ (main.getMidiSetup(), nullptr);
    // The window must still exist when its own click handler returns; deleting it there would pull
    // the component out from under its callback.
    EXPECT_NE (window.getComponent(), nullptr) << "deleted inside its own callback";
    EXPECT_EQ (savedPortNames(), "ZQ 6 / ZQ 6");
    // The window goes on a later turn of the message loop, which a loaded machine may delay.
    EXPECT_EQ (identityRequests(), 1);

    // Pumps in 20 ms steps, up to 100 rounds, for the deferred deletion.
    for (int i = 0; i < 100 && window.getComponent() != nullptr; ++i)
        pumpMessages (20);
    EXPECT_EQ (window.getComponent(), nullptr);

    // Codes of a closed window are dropped.
    main.midiSetupEvent (MIDI_Setup::clockCode, 1);
    // The clock stays off: the code reached no window.
    EXPECT_FALSE (state.clockOutput);
}

TEST_F (MidiSetupShell, ReceiveDataClosesTheWindowAndAsksForTheReceiveDialog)
{
    auto& window = openConnected();
    // Deleting the file makes the later check prove that the click wrote it again.
    getSettingsFile().deleteFile();

    window.receiveButton.sendClick();
    EXPECT_EQ (main.getMidiSetup(), nullptr);
    EXPECT_TRUE (main.isReceiveDialogOpen());
    EXPECT_EQ (savedPortNames(), "ZQ 6 / ZQ 6");
    EXPECT_TRUE (settingsFileHoldsTheList());
    // Lets the messages queued by the click run before the fixture is torn down.
    pumpMessages (30);
}

TEST_F (MidiSetupShell, BarCommandsFirstCloseTheWindowAndDoNothingWhileReceiving)
{
    openConnected();
    // A page command while the window is open only closes the window; a second press would be
    // needed to switch pages.
    main.handleAppBarCommand (AppBar::controlsPage);
    EXPECT_EQ (main.getMidiSetup(), nullptr);
    EXPECT_FALSE (main.getPages().isShown (PageSwitcher::controls)) << "the press only closed the window";
    EXPECT_EQ (savedPortNames(), "ZQ 6 / ZQ 6");
    pumpMessages (30);

    main.showReceiveDialog();
    // While the receive dialog is open, the MIDI command is ignored; once it closes, the same
    // command opens the window.
    main.handleAppBarCommand (AppBar::midi);
    EXPECT_EQ (main.getMidiSetup(), nullptr);
    main.closeReceiveDialog();
    main.handleAppBarCommand (AppBar::midi);
    EXPECT_NE (main.getMidiSetup(), nullptr);
}

TEST_F (MidiSetupShell, APortThatFailsToOpenIsReportedAndTheWorkingOneKept)
{
    auto& window = openConnected();

    for (auto [code, input] : { std::pair { MIDI_Setup::inputPortCode, true }, { MIDI_Setup::outputPortCode, false } })
    {
        // Value 2 is "Broken" in both lists; the working port chosen before must stay selected and
        // open.
        main.midiSetupEvent (code, 2);
        EXPECT_EQ (input ? window.inputIndex : window.outputIndex, 1);
        EXPECT_TRUE (input ? window.inputOpen : window.outputOpen);
        // The processor's own port flags are checked as well as the window's.
        EXPECT_TRUE (input ? state.ports->inputOpen.load() : state.ports->outputOpen.load());
        EXPECT_TRUE (main.getFooter()->getNoticeText().contains ("\"Broken\" could not be opened"));
    }

    main.midiSetupEvent (MIDI_Setup::okCode, 0);
    // Only the ports that opened are saved.
    EXPECT_EQ (savedPortNames(), "ZQ 6 / ZQ 6");
}

TEST_F (MidiSetupShell, LatencyEditsReachTheCoreAndTheSettingsAndComeBackOnReopen)
{
    // The sample rate given here is the one the sync panel must show.
    processor.prepareToPlay (48000.0, 256);
    auto& panel = *openSetup().syncPanel;
    EXPECT_EQ (panel.sampleRateLabel.getText(), "48000 Hz");

    panel.delaySlider.setValueNotify (120);
    pumpMessages (40);

    // The edit is applied on the message loop, hence the pump before these checks.
    EXPECT_EQ (state.latencyTable[1], 120);
    EXPECT_EQ (state.getCurrentLatency(), 120);
    EXPECT_EQ (state.settings[12], "120");
    EXPECT_TRUE (settingsFileHoldsTheList());

    // The window opened again shows the value, and so does a new instance's.
    main.midiSetupEvent (MIDI_Setup::okCode, 0);
    // Lets the closed window go before it is reopened.
    pumpMessages (20);
    EXPECT_EQ (openSetup().syncPanel->delaySlider.getValue(), 120);
    {
        // A new processor reads the saved settings, so its window starts at 120 as well.
        VoxletAudioProcessor other;
        other.prepareToPlay (48000.0, 256);
        VoxletAudioProcessorEditor otherEditor { other };
        otherEditor.getContent()->handleAppBarCommand (AppBar::midi);
        ASSERT_NE (otherEditor.getContent()->getMidiSetup(), nullptr);
        EXPECT_EQ (otherEditor.getContent()->getMidiSetup()->syncPanel->delaySlider.getValue(), 120);
    }

    // A step that leaves the value as it was writes nothing.
    getSettingsFile().deleteFile();
    // The slider is set to the value it already holds, and the deleted file must not come back.
    main.getMidiSetup()->syncPanel->delaySlider.setValueNotify (120);
    pumpMessages (40);
    EXPECT_FALSE (getSettingsFile().existsAsFile());
}

TEST_F (MidiSetupShell, ChannelSelectGoesOutOnlyInProgramMode)
{
    openConnected();
    main.midiSetupEvent (MIDI_Setup::okCode, 0);
    pumpMessages (30);

    for (auto [mode, expected] : { std::pair { 1, 1 }, { 2, 0 } })
    {
        // Mode 1 sends the channel selection and mode 2 does not; the expected count follows the
        // mode.
        state.PlayMode = mode;
        zq6.clear();
        // The page index is zero-based while currentChannel is one-based, so 5 gives 6.
        main.selectChannelProgramPage (5);
        EXPECT_EQ (state.currentChannel, 6);
        const auto received = zq6.settledMessages();
        EXPECT_EQ (std::count (received.begin(), received.end(), juce::String ("F0 07 46 08 00 40 05 F7")), expected)
            << "mode " << mode;
    }
}
