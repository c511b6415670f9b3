// MainComp's MIDI setup window: opening and closing it, the codes it sends, the
// latency edits of its panel, and the channel select sent when a page opens a
// channel's program selector.
#include "shell/MainComp.h"

#include "core/MidiCntrState.h"
#include "frame/DeferredDelete.h"
#include "pages/midisetup/MIDI_Setup.h"
#include "widgets/AppFoot.h"

namespace
{
/** The shown position of a direction: the open device, else the remembered name. */
int shownPosition (bool open, int openIndex, int namedPosition)
{
    // Positions are one-based, with 0 meaning none: an input open at index 2 shows as 3, while a
    // closed one shows where its remembered name stands in the list.
    return open ? openIndex + 1 : namedPosition;
}
} // namespace

void MainComp::showMidiSetup (bool open)
{
    // The flag changes first, even when no window exists, so status texts and window codes are
    // dropped from this moment.
    midiSetupOpen = open;

    if (! open)
    {
        if (midiSetup == nullptr)
            return;

        state.loadSavePortsFile (1);
        // The listener goes before the window closes, so the latency panel's later announcements
        // no longer reach this component.
        midiSetup->syncPanel->removeChangeListener (this);
        dialogs.close (*midiSetup);
        // The window's own button may have asked for this: it goes once the callback
        // that reached us has returned.
        deleteAfterCallback (midiSetup);
        return;
    }

    // A second request to open while the window is shown changes nothing, since the flag is
    // already set.
    if (midiSetup != nullptr)
        return;

    midiSetup = std::make_unique<MIDI_Setup>();
    addChildComponent (*midiSetup);
    midiSetup->addListener (this);

    // This has to come after the window is made, because refreshMidiSetupPorts does nothing
    // without it.
    refreshMidiSetupPorts();
    midiSetup->clockBox.setChecked (state.clockOutput);
    midiSetup->programChangeBox.setChecked (state.programChangeWithAutomation);

    // Over the whole editor at every size, so it dims all of it.
    midiSetup->setVisible (true);
    // The area is always the whole editor from its origin, so an 800 by 600 editor gives (0, 0,
    // 800, 600).
    dialogs.open (*midiSetup, [] (int w, int h) { return juce::Rectangle<int> (0, 0, w, h); });

    midiSetup->syncPanel->setup (state.latencyModeFlag, state.latencyMode, state.sampleRateIndex,
                                 state.latencyTable.toArray());
    midiSetup->syncPanel->addChangeListener (this);

    // Each fresh opening sends an identity request; polling, OK and every settings change send one
    // again.
    state.sendIdentityRequest();
}

void MainComp::refreshMidiSetupPorts()
{
    // Called on opening and again during a scan, so it must stay harmless when the window or the
    // ports object is missing.
    if (midiSetup == nullptr || state.ports == nullptr)
        return;

    auto& ports = *state.ports;
    ports.refreshOutputNames();
    ports.refreshInputNames();
    midiSetup->setPortLists (state.getMidiInputNames(), state.getMidiOutputNames());

    midiSetup->inputOpen = ports.inputOpen;
    midiSetup->outputOpen = ports.outputOpen;
    // portNames[0] holds the input's remembered name and portNames[1] the output's.
    midiSetup->inputIndex = shownPosition (ports.inputOpen, ports.inputIndex, state.findInputPosition (state.portNames[0]));
    midiSetup->outputIndex = shownPosition (ports.outputOpen, ports.outputIndex, state.findOutputPosition (state.portNames[1]));
    // The spare input is always shown as thirdIndex + 1, and this window never changes it.
    midiSetup->spareInputIndex = ports.thirdIndex + 1;
    midiSetup->repaint();
}

void MainComp::updateMidiSetupStatus (const juce::String& text)
{
    if (! midiSetupOpen || midiSetup == nullptr)
        return;

    // While a scan tries the devices, an answer means the open pair changed.
    if (state.scanRunning && text.endsWith (": ON-LINE"))
        refreshMidiSetupPorts();

    midiSetup->statusLabel.setText (text);
    midiSetup->statusLabel.repaint();
}

// An open receive dialog takes the app bar's command. An open MIDI setup is closed by it.
// Otherwise the result is false and the caller handles the command.
bool MainComp::appBarCommandHandledByDialogs()
{
    if (isReceiveDialogOpen())
        return true;

    if (midiSetupOpen)
    {
        showMidiSetup (false);
        return true;
    }
    return false;
}

void MainComp::midiSetupEvent (int code, int value)
{
    if (midiSetupOpen)
        handleMidiSetupCode (code, value);
}

void MainComp::handleMidiSetupCode (int code, int value)
{
    // Cases that break go on to the identity request and settings save at the end. Cases that
    // return skip both.
    switch (code)
    {
        case MIDI_Setup::pollCode:
            state.sendIdentityRequest();
            return;

        case MIDI_Setup::okCode:
            runCommand (midiSetupCommand, false);
            state.sendIdentityRequest();
            return;

        case MIDI_Setup::clockCode:
            // Only a value of 1 turns the option on; the setting is stored as "1" or "0".
            state.clockOutput = value == 1;
            state.settings.setEntry (SettingsList::clockOutput, value == 1 ? "1" : "0");
            break;

        case MIDI_Setup::programChangeCode:
            state.programChangeWithAutomation = value == 1;
            state.settings.setEntry (SettingsList::programChangeWithAutomation, value == 1 ? "1" : "0");
            break;

        case MIDI_Setup::inputPortCode:
            applyPortChoice (true, value);
            break;

        case MIDI_Setup::outputPortCode:
            applyPortChoice (false, value);
            break;

        // The spare input choice changes nothing here, but it still leads to the request and save
        // below.
        case MIDI_Setup::spareInputCode:
            break;

        case MIDI_Setup::receiveCode:
        case MIDI_Setup::transmitCode:
            // Closing the window first also writes the ports file. The return then stops the
            // settings from being saved a second time.
            showMidiSetup (false);
            state.loadSaveSettings (1);
            if (code == MIDI_Setup::receiveCode)
                showReceiveDialog();
            else
                showTransmitDialog();
            return;

        default:
            return;
    }

    state.sendIdentityRequest();
    state.loadSaveSettings (1);
}

void MainComp::applyPortChoice (bool input, int position)
{
    if (state.ports == nullptr)
        return;

    auto& ports = *state.ports;
    const auto nameIndex = input ? 0 : 1;
    const auto previousName = state.portNames[nameIndex];
    // The open state is read before selecting, because the selection itself changes it, and this
    // earlier state decides whether to reopen.
    const auto wasOpen = input ? ports.inputOpen.load() : ports.outputOpen.load();
    const auto chosenName = (input ? state.getMidiInputNames() : state.getMidiOutputNames())[position - 1];

    if (input)
        state.selectMidiInput (position);
    else
        state.selectMidiOutput (position);

    auto isOpen = input ? ports.inputOpen.load() : ports.outputOpen.load();
    auto shown = position;

    // Position 0 means no device, so only a real choice that stays closed counts as a failure.
    if (position > 0 && ! isOpen)
    {
        // A device that refuses to open must not replace the last working name in the
        // ports file; the port of before is opened again.
        const auto before = input ? state.findInputPosition (previousName) : state.findOutputPosition (previousName);
        // The old port is reopened only if one was open and its name is still in the list.
        // Otherwise this direction stays closed.
        if (wasOpen && before > 0)
        {
            if (input)
                state.selectMidiInput (before);
            else
                state.selectMidiOutput (before);
        }
        if (nameIndex < state.portNames.size())
            state.portNames.set (nameIndex, previousName);

        isOpen = input ? ports.inputOpen.load() : ports.outputOpen.load();
        // If the old port reopened, its index + 1 is shown; otherwise the result of the name
        // search is shown, which may be 0.
        shown = shownPosition (isOpen, input ? ports.inputIndex.load() : ports.outputIndex.load(), before);

        // If the chosen name is empty, its number is shown instead, e.g. MIDI output "3" could not
        // be opened.
        const auto message = juce::String (input ? "MIDI input" : "MIDI output") + " \""
                             + (chosenName.isNotEmpty() ? chosenName : juce::String (position))
                             + "\" could not be opened.";
        // The footer notice is given even when the window is gone.
        footer->addNoticeText (message);
        if (midiSetup != nullptr)
        {
            midiSetup->statusLabel.setText (message);
            midiSetup->statusLabel.repaint();
        }
    }

    if (midiSetup != nullptr)
    {
        (input ? midiSetup->inputIndex : midiSetup->outputIndex) = shown;
        (input ? midiSetup->inputOpen : midiSetup->outputOpen) = isOpen;
        // Only the panel's area is repainted.
        midiSetup->repaint (midiSetup->panelBounds);
    }
}

void MainComp::storeLatencyEdit()
{
    if (midiSetup == nullptr)
        return;

    // The panel edits a copy; the core uses the latency at once and the settings keep
    // it. The panel announces every slider step: only a change is written.
    const auto& panel = *midiSetup->syncPanel;
    bool changed = false;
    // The buffer range is written only in sync mode 1, and only when it differs from the stored
    // setting.
    if (panel.getSyncMode() == 1 && state.settings.getNumber (SettingsList::latencyModeEntry) != panel.getBufferRange())
    {
        state.setBufferRange (panel.getBufferRange());
        changed = true;
    }
    // For example, a slider at 12 over a table entry already at 12 writes nothing.
    if ((panel.delaySlider.isVisible() || panel.getSyncMode() != 1)
        && state.latencyTable[panel.getTableIndex()] != panel.delaySlider.getValue())
    {
        state.setLatency (panel.getTableIndex(), panel.delaySlider.getValue());
        changed = true;
    }
    // Both edits share one save of the settings.
    if (changed)
        state.loadSaveSettings (1);
}

void MainComp::selectChannelProgramPage (int channel)
{
    // Channels are zero-based from 0 to 15; any other value, such as 16, is ignored.
    if (! juce::isPositiveAndBelow (channel, 16))
        return;

    // The state keeps channels one-based, so channel 0 is stored as 1.
    state.currentChannel = channel + 1;
    if (state.PlayMode == 1 && state.ports != nullptr)
    {
        // The body is two bytes: a fixed 0x40 followed by the zero-based channel.
        const juce::uint8 body[] = { 0x40, (juce::uint8) channel };
        state.ports->sendSysEx (juce::MemoryBlock (body, sizeof (body)));
    }

    // Every page closes before the selector opens on the channel's program, or on what
    // channelProgramOrFirst gives instead.
    closeAllPages();
    showProgramSelector (true, channel, channelProgramOrFirst (channel));
}
