/*
 * Builds the editor's children once, in the constructor, then lays them out on each resize and
 * turns bar commands, runCommand codes and selector events into page switches through the
 * PageSwitcher. A state change from any thread only triggers an async update. Its handler drains
 * the ShellEventRouter on the message thread, and the router calls back through the Targets
 * overrides at the end of the file. Overlays such as the About panel go through the DialogLayer,
 * which childrenChanged keeps in front and layoutChildren places again. A one-shot 25 ms timer,
 * armed through armPlayModeTimer, checks the play mode parameter and goes back to the mixer when
 * it differs from the mode the editor last set.
 */
#include "shell/MainComp.h"

#include "core/MidiCntrState.h"
#include "core/StateNoteSender.h"
#include "core/VoxletAudioProcessor.h"
#include "pages/mixer/ChMixerComp.h"
#include "pages/controls/kontrols.h"
#include "pages/midisetup/MIDI_Setup.h"
#include "pages/dialogs/RecTrn.h"
#include "pages/dialogs/WriteSnd.h"
#include "shell/AboutPanel.h"
#include "shell/AppBar.h"
#include "pages/program/PrgSelClass.h"
#include "frame/DeferredDelete.h"
#include "pages/library/Lib_Manager_Win.h"
#include "pages/selectors/FxcSelClass.h"
#include "pages/selectors/ObjSelTemplate.h"
#include "pages/setup/StpSelClass.h"
#include "pages/vpt/VinfoPclass.h"
#include "frame/ShellPage.h"
#include "pages/keys/KeyBrd.h"
#include "widgets/AppFoot.h"
#include "widgets/ControlEvent.h"
#include "widgets/SkinImage.h"
#include "widgets/StsBut.h"
#include "widgets/WinMovCan.h"
#include "widgets/WoodSide.h"

namespace
{
// The parameter table position of the play mode (1 program, 2 multi). setPlayMode writes it; the
// timer and followPlayModePosition read it.
constexpr int playModePosition = 2305;
// Display time in ms handed to the About panel when the controller state has not yet shown it.
constexpr int firstAboutMs = 2000;

/** The PageCode of a page kind of runCommand, or 0. */
int pageCodeForKind (int kind)
{
    // Kinds 0, 3 and 6 all give the FX chain page. An unlisted kind gives 0, which showPageForKind
    // takes as no page.
    switch (kind)
    {
        case 0: case 3: case 6: return PageSwitcher::fxChains;
        case 11: return PageSwitcher::programSelector;
        case 103: return PageSwitcher::intonations;
        case 112: return PageSwitcher::songs;
        case 114: return PageSwitcher::setupSelector;
        case 133: return PageSwitcher::keyMaps;
        case 163: return PageSwitcher::shiftPatterns;
        case 164: return PageSwitcher::velocityPatterns;
        case 787: return PageSwitcher::algorithms;
        default: return 0;
    }
}
} // namespace

// The switcher is handed the state's current and previous page fields, so the page shown and the
// one before it live in the controller state rather than in the editor.
MainComp::MainComp (VoxletAudioProcessor& p)
    : juce::AudioProcessorEditor (p),
      voxletProcessor (p),
      state (p.cntrState),
      pages (p.cntrState.currentPage, p.cntrState.previousPage),
      router (p.cntrState, *this),
      logoImage (SkinImage::get ("logo"))
{
    // Opaque because paint fills the whole bounds first, so nothing behind the editor needs
    // painting.
    setOpaque (true);
    // A press also takes no press from a control that it made appear under the pointer.
    dialogs.alsoBlocks = [this] (juce::Point<int> point) { return pressGuard.blocks (point); };
    // A closed library window is deleted only once its press is let go; the editor repaints when
    // that deletion happens.
    closedWindows.onDeleted = [this] { repaintAfterLibraryWindow(); };
    // resized does nothing until buildChildren sets this, and that includes the call it gets from
    // buildChildren's own setSize.
    childrenBuilt = false;
    buildChildren();

    // Listening starts before the async update is triggered, so a post made after this point also
    // wakes the pump.
    state.addStateListener (this);
    // Whatever was queued before this editor listened (the identity request's answer
    // among it) is shown now rather than at the next post.
    triggerAsyncUpdate();
}

MainComp::~MainComp()
{
    // Cleared first: pressGuard is destroyed before dialogs, so the shield must not call into it
    // while the children below are reset.
    dialogs.alsoBlocks = nullptr;
    if (aboutPanel != nullptr)
        aboutPanel->exitModalState (0);

    aboutPanel.reset();
    mixerPage.reset();
    controlsPage.reset();
    programSelector.reset();
    midiSetup.reset();
    // Keys held by the library window go to the editor's window, which hands them on to
    // the host's window around it as it goes.
    windowFocus.targetGoing();
    libraryWindow.reset();
    closedWindows.clear();
    vptPage.reset();
    fxcSelector.reset();
    setupSelector.reset();
    templateSelectors.clear();
    leftSide.reset();
    rightSide.reset();
    appBar.reset();
    footer.reset();
    receiveDialog.reset();
    closedReceiveDialog.reset();
    writeDialog.reset();
    closedWriteDialog.reset();
    keyboardStrip.reset();

    // Listening stops before the pending update is cancelled, so no post can queue a new update
    // after the cancel.
    state.removeStateListener (this);

    cancelPendingUpdate();
    stopTimer();
}

void MainComp::buildChildren()
{
    state.transferRouting = false;

    leftSide = std::make_unique<WoodSide> (0);
    addAndMakeVisible (*leftSide);
    rightSide = std::make_unique<WoodSide> (1);
    addAndMakeVisible (*rightSide);
    // layoutSidePanels sets the same stacking again on each resize: the right side on top, the
    // left side not.
    rightSide->setAlwaysOnTop (true);

    appBar = std::make_unique<AppBar> (&state);
    addAndMakeVisible (*appBar);
    // Placed for the default width here; layoutChildren resizes the bar to the editor's width.
    appBar->setBounds (16, 0, 1028, 64);
    appBar->addChangeListener (this);
    appBar->windowButtons->addListener (this);
    // The bar covers the header, so it carries the logo where the header shows it.
    appBar->logo = logoImage;

    footer = std::make_unique<AppFoot> (std::make_unique<StateNoteSender> (&state));
    addAndMakeVisible (*footer);

    buildMixerPages();

    buildControlsPages();

    buildProgramPages();

    buildKeysPages();

    // The default editor size. resized ignores it because childrenBuilt is still false.
    setSize (1028, 730);

    state.sendIdentityRequest();

    childrenBuilt = true;

    // The About panel opens only the first time an editor is built for this controller state;
    // later editors skip it.
    if (! state.aboutShown)
        openAboutPanel (firstAboutMs);
    state.aboutShown = true;

    refreshAll();
    closeAllPages();
    showMixerPage (true);
}

//==============================================================================
juce::Rectangle<int> MainComp::getContentArea() const
{
    // Example: at 1028 x 730 this is x 16, y 64, 996 wide and 666 high, which leaves the 16-pixel
    // sides and the 64-pixel bar clear.
    return { 16, 64, getWidth() - 32, getHeight() - 64 };
}

void MainComp::layoutChildren()
{
    const auto w = getWidth(), h = getHeight();

    appBar->setBounds (16, 0, w, 64);
    // The window buttons sit 92 pixels in from the right edge: at width 1028 that is x 936.
    appBar->windowButtons->setBounds (w - 92, 4, 54, 22);

    pages.relayout (getContentArea());

    // A 20-pixel strip whose top is 24 pixels above the bottom: at height 730 it spans y 706 to
    // 726.
    footer->setBounds (16, h - 24, w - 32, 20);

    layoutKeyboardStrip();

    // The About panel, the MIDI setup window, the dialogs and the controller map page.
    dialogs.layout();
}

void MainComp::layoutSidePanels()
{
    const auto w = getWidth(), h = getHeight();
    // Both sides are 16 wide and full height, the right one at w - 16. They match the 16-pixel
    // margins of getContentArea.
    leftSide->setBounds (0, 0, 16, h);
    leftSide->setAlwaysOnTop (false);
    rightSide->setBounds (w - 16, 0, 16, h);
    rightSide->setAlwaysOnTop (true);
}

void MainComp::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    g.fillAll (juce::Colour (0xff191919));

    // The 64-pixel band behind the bar takes the skin's page colour over the plain fill.
    state.feelAndLook.fillSkinRect (g, 0, 0, w, 64, state.feelAndLook.pageColour, false);

    if (logoImage.isValid())
    {
        const auto iw = logoImage.getWidth(), ih = logoImage.getHeight();
        g.setColour (juce::Colours::black);
        // The logo is drawn at half its size with its right edge 36 pixels from the editor's
        // right. A 200-pixel-wide logo starts at w - 136.
        g.drawImage (logoImage, w - iw / 2 - 36, 18, iw / 2, ih / 2, 0, 0, iw, ih);
    }
}

void MainComp::childrenChanged()
{
    // keepInFront returns at once while the layer is arranging, so the child moves it makes do not
    // recurse through this override.
    dialogs.keepInFront();
}

void MainComp::resized()
{
    if (! childrenBuilt)
        return;

    layoutChildren();

    // The size is written to the settings as text on each resize, so the last size is kept.
    state.settings.setEntry (SettingsList::editorWidth, juce::String (getWidth()));
    state.settings.setEntry (SettingsList::editorHeight, juce::String (getHeight()));

    // The sides are placed while the About panel shows as well: it covers them, and the
    // first window would otherwise open without them.
    layoutSidePanels();
}

//==============================================================================
void MainComp::closeAllPages()
{
    closeSelectorPages();
    pages.closeAll();
}

bool MainComp::showPageByKey (int pageCode)
{
    return pages.showByKey (pageCode);
}

void MainComp::showMixerPage (bool on)
{
    // Showing or hiding the whole mixer ends strip mode; showMixerStrip is the way back into it.
    mixerAsStrip = false;
    if (on)
        pages.show (PageSwitcher::mixer, getContentArea());
    else
        pages.hide (PageSwitcher::mixer);
    refreshMixerPrograms();
}

void MainComp::showControlsPage (bool on)
{
    if (on)
    {
        // The channel is set before the show, so the page opens filled for the current channel.
        // The refresh runs only when show returns true.
        openControlsOnCurrentChannel();
        if (pages.show (PageSwitcher::controls, getContentArea()))
            if (auto* page = dynamic_cast<ShellPage*> (pages.getPage (PageSwitcher::controls)))
                page->refreshAll();
    }
    else
    {
        pages.hide (PageSwitcher::controls);
    }
}

void MainComp::showPageForKind (int kind, bool on)
{
    // The selectors get the kind first, with channel 0 and value 1. Only a kind they do not own
    // falls through to the page code table.
    if (showSelectorForKind (kind, on, 0, 1))
        return;
    if (const auto code = pageCodeForKind (kind); code != 0)
    {
        if (on)
            pages.show (code, getContentArea());
        else
            pages.hide (code);
    }
}

void MainComp::handleAppBarCommand (int command)
{
    // A bar command only closes the MIDI setup window, and does nothing while the
    // receive dialog is open.
    if (appBarCommandHandledByDialogs())
        return;

    switch (command)
    {
        case AppBar::program: setPlayMode (1); break;
        case AppBar::multi: setPlayMode (2); break;
        // Keys and About toggle: each press asks for the opposite of what is open now.
        case AppBar::keys: runCommand (keyboardCommand, ! state.keyboardStripOpen); break;
        case AppBar::mixer:
            closeAllPages();
            showMixerPage (true);
            break;
        case AppBar::controlsPage:
            closeAllPages();
            showControlsPage (true);
            break;
        case AppBar::about: runCommand (aboutCommand, ! aboutShown); break;
        case AppBar::drag: winToolClicked (AppBar::drag); break;
        // The MIDI button only opens the window; a bar press while the window is open is taken by
        // the prelude above.
        case AppBar::midi: runCommand (midiSetupCommand, true); break;
        case AppBar::menu: showLibraryWindow (true); break;
        default: break;
    }
}

void MainComp::runCommand (int command, bool on, int kind, int channel, int value)
{
    // About, MIDI setup and the keyboard strip open over the pages and return before any page
    // closes. Every other command closes all pages first.
    switch (command)
    {
        case aboutCommand:
            if (on)
                openAboutPanel (value);
            else
                closeAboutPanel();
            return;
        case midiSetupCommand:
            showMidiSetup (on);
            return;
        case keyboardCommand:
            setKeyboardStripOpen (on);
            return;
        default:
            break;
    }

    closeAllPages();
    if (command == mixerCommand)
        showMixerPage (on);
    else if (command == controlsCommand)
        showControlsPage (on);
    else if (kind == 11)
        showProgramSelector (on, channel, value >= 1 ? value : channelProgramOrFirst (channel));
    else if (! showSelectorForKind (kind, on, channel, value))
        showPageForKind (kind, on);
}

void MainComp::setPlayMode (int mode)
{
    // Any mode is stored, but only 1 and 2 reach the parameter and switch pages.
    playMode = mode;

    if (mode == 1 || mode == 2)
    {
        // The gesture is begun before the value is set, so the host sees the change inside a
        // gesture.
        voxletProcessor.beginParameterGesture (playModePosition);
        voxletProcessor.setParameterValue (playModePosition, mode);
        showPlayMode (mode);

        closeAllPages();
        if (mode == 1)
        {
            // state.currentChannel counts from 1; the selector's channel counts from 0.
            const auto channel = state.currentChannel - 1;
            showProgramSelector (true, channel, channelProgramOrFirst (channel));
        }
        else
        {
            // Multi mode opens the setup selector through kind 114.
            showPageForKind (114, true);
        }
    }
}

void MainComp::followPlayModePosition()
{
    if (! state.parameterTable.contains (playModePosition))
        return;

    // The bar shows the play mode the host and the arrangements keep in the parameter;
    // the pages act on the same one (the plates' channel select, the mixer strip).
    const auto mode = state.parameterTable.getValue (playModePosition);
    // Any other value leaves the state's mode and the bar's lights as they are.
    if (mode == 1 || mode == 2)
        showPlayMode (mode);
}

void MainComp::showPlayMode (int mode)
{
    state.PlayMode = mode;
    appBar->setLit (appBar->programIndex, mode == 1);
    appBar->setLit (appBar->multiIndex, mode == 2);
}

void MainComp::refreshAll()
{
    followPlayModePosition();

    // Only the mixer and controls pages are refreshed, and only while shown. A page that is not a
    // ShellPage is skipped.
    for (auto code : { (int) PageSwitcher::mixer, (int) PageSwitcher::controls })
        if (pages.isShown (code))
            if (auto* page = dynamic_cast<ShellPage*> (pages.getPage (code)))
                page->refreshAll();
}

void MainComp::selectChannelProgram (int channel, int program, bool viaHost)
{
    state.loadChannelProgram (program, channel);

    if (viaHost)
    {
        // Example: channel 2 with program 300 queues 2 at parameter 46 and 44 at parameter 47,
        // because 300 = 2 * 128 + 44.
        state.queueHostParameterChange (channel * 16 + 14, program / 128);
        state.queueHostParameterChange (channel * 16 + 15, program % 128);
    }
    else
    {
        // The editor path posts the whole number at the channel's position 11; for channel 2 that
        // is 43.
        state.postParameterEvent (channel * 16 + 11, program);
    }

    // An open selector is told to show itself again for the new program.
    if (programSelector != nullptr && pages.isShown (PageSwitcher::programSelector))
        programSelector->scheduleReshow (channel, program);
}

void MainComp::selectSetup (int multiId, bool viaHost)
{
    if (viaHost)
    {
        // Example: multi 200 queues 1 at 2312 and 72 at 2313.
        state.queueHostParameterChange (2312, multiId / 128);
        state.queueHostParameterChange (2313, multiId % 128);
    }
    else
    {
        state.postParameterEvent (2304, multiId);
    }

    if (multiId > 0)
    {
        // The MIDI input thread writes the edited multi and the store; a multi the store
        // does not hold leaves the edited multi as it is rather than blanking it.
        const juce::ScopedLock sl (state.lock);
        if (auto bytes = state.model.setupBank->store.extractObject (multiId); ! bytes.isEmpty())
            state.model.editedMulti->loadFromData (bytes);
    }

    // The selector is told even for ID 0 or for an ID the store does not hold.
    showSetupInSelector (multiId);
}

void MainComp::prgSelEvent (int64_t event)
{
    const auto kind = ControlEvent::kind (event);
    const auto sub = ControlEvent::sub (event);
    const auto channel = ControlEvent::channel (event);
    const auto value = ControlEvent::value (event);

    // Kind 13 closes the selector. Kinds 7 and 14 are choices, with 7 passed as viaHost. Sub 11 is
    // the program itself and other subs go to the FX slot router. Kind 16 opens the channel's
    // virtual parameter page.
    if (kind == 13)
    {
        closeAllPages();
        showProgramSelector (false, channel, value);
    }
    else if ((kind == 7 || kind == 14) && sub == 11)
    {
        selectChannelProgram (channel, value, kind == 7);
    }
    else if (kind == 7 || kind == 14)
    {
        routeProgramSelectorFxEvent (event);
    }
    else if (kind == 16)
    {
        showVptPage (true, channel);
    }
}

void MainComp::stpSelEvent (int64_t event)
{
    const auto kind = ControlEvent::kind (event);
    const auto value = ControlEvent::value (event);

    // Kind 7 reports through the host and 14 to the editor. Kind 13 closes all pages and passes
    // the event's sub to runCommand as the kind to hide, with on false.
    if (kind == 7 || kind == 14)
        selectSetup (value, kind == 7);
    else if (kind == 13)
        runCommand (114, false, ControlEvent::sub (event), ControlEvent::channel (event), value);
}

//==============================================================================
void MainComp::openAboutPanel (int displayMs)
{
    // Opening again while the panel exists does nothing; the first display time stands.
    if (aboutPanel != nullptr)
        return;

    aboutShown = true;
    aboutPanel = std::make_unique<AboutPanel> (&state, displayMs);
    addAndMakeVisible (*aboutPanel);
    // The panel covers the whole editor at every size.
    dialogs.open (*aboutPanel, [] (int w, int h) { return juce::Rectangle<int> (0, 0, w, h); });
    aboutPanel->addChangeListener (this);
    // Focus can only go to a component on screen; a window being built is not yet.
    aboutPanel->enterModalState (isShowing());
}

void MainComp::closeAboutPanel()
{
    if (aboutPanel == nullptr)
        return;

    // The panel's timer is stopped so it cannot fire for a panel that is going.
    if (aboutPanel->timerRunning)
        aboutPanel->stopTimer();
    aboutPanel->removeChangeListener (this);
    aboutPanel->exitModalState (0);
    dialogs.close (*aboutPanel);
    // With aboutShown false, changeListenerCallback no longer routes the panel's messages to a
    // close.
    aboutShown = false;
    // The panel's own change message brought us here: it goes once that has returned.
    deleteAfterCallback (aboutPanel);
    // The sides are placed again now that the panel no longer covers them.
    layoutSidePanels();
}

void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The dialogs and the keyboard strip take their messages first. A source that no handler
    // claims ends at the library window's handler.
    if (handleDialogMessage (source))
        return;
    if (handleKeysChange (source))
        return;

    if (source == appBar.get())
        handleAppBarCommand (appBar->lastCommand);
    else if (aboutShown && source == aboutPanel.get())
        runCommand (aboutCommand, false);
    else if (mixerPage != nullptr && source == mixerPage.get())
        handleMixerEvents();
    else if (midiSetup != nullptr && source == midiSetup->syncPanel.get())
        storeLatencyEdit();
    else if (! handleSelectorChange (source))
        libraryWindowChanged (source);
}

void MainComp::stateChanged()
{
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    // Several stateChanged calls made before this runs collapse into one drain on the message
    // thread.
    router.drain();
}

void MainComp::timerCallback()
{
    // One-shot: the timer stops on its first tick and does nothing unless armPlayModeTimer set the
    // position.
    stopTimer();
    if (timerPosition != playModePosition)
        return;

    timerPosition = 0;
    // The mode is read before followPlayModePosition, and a missing entry counts as 0. When it
    // differs from the mode last set by setPlayMode, the editor goes back to the mixer. For
    // example, the bar set 1 and the host then moved the parameter to 2.
    const auto mode = state.parameterTable.contains (playModePosition) ? state.parameterTable.getValue (playModePosition) : 0;
    followPlayModePosition();
    if (mode != playMode)
    {
        closeAllPages();
        showMixerPage (true);
    }
}

//==============================================================================
bool MainComp::isPageShown (int pageCode)
{
    return pages.isShown (pageCode);
}

void MainComp::updatePageParameter (int pageCode, int position, int value)
{
    if (auto* page = dynamic_cast<ShellPage*> (pages.getPage (pageCode)))
        page->updateParameter (position, value);
}

void MainComp::armPlayModeTimer()
{
    timerPosition = playModePosition;
    // timerCallback checks the play mode 25 ms after arming. Arming again before then restarts the
    // wait.
    startTimer (25);
}

void MainComp::setStatusText (const juce::String& text)
{
    footer->setStatusText (text);
    // The same text also goes to the MIDI setup window's status.
    updateMidiSetupStatus (text);
}

void MainComp::showNotice (const juce::String& text)
{
    footer->addNoticeText (text);
}

void MainComp::showNoteVelocity (int channel, int velocity)
{
    if (pages.isShown (PageSwitcher::mixer))
        if (auto* page = dynamic_cast<ShellPage*> (pages.getPage (PageSwitcher::mixer)))
            page->showNoteVelocity (channel, velocity);
}

void MainComp::setPitchWheel (int channel, int position)
{
    // The keyboard strip's wheel follows first, then the controls page while it is shown.
    followStripWheel (channel, position, true);
    if (pages.isShown (PageSwitcher::controls))
        if (auto* page = dynamic_cast<ShellPage*> (pages.getPage (PageSwitcher::controls)))
            page->setPitchWheel (channel, position);
}

void MainComp::setModWheel (int channel, int position)
{
    followStripWheel (channel, position, false);
    if (pages.isShown (PageSwitcher::controls))
        if (auto* page = dynamic_cast<ShellPage*> (pages.getPage (PageSwitcher::controls)))
            page->setModWheel (channel, position);
}
