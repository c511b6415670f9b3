#pragma once

#include <map>

#include <juce_audio_processors/juce_audio_processors.h>

#include "frame/DeleteAfterPress.h"
#include "frame/PageSwitcher.h"
#include "shell/DialogLayer.h"
#include "shell/EditPressWatch.h"
#include "shell/PressGuard.h"
#include "shell/ShellEventRouter.h"
#include "widgets/FocusReturn.h"
#include "widgets/ListenerInterfaces.h"

class AboutPanel;
class ChMixerComp;
class PrgSelClass;
class Lib_Manager_Win;
class AppBar;
class RecTrn;
class WriteSnd;
class FxcSelClass;
class ObjSelTemplate;
class StpSelClass;
class VinfoPclass;
class AppFoot;
class MIDI_Setup;
class KeyBrd;
class MidiCntrState;
class VoxletAudioProcessor;
class WoodSide;
class kontrols;

/** The editor's content component: the wooden sides, the application bar, the
    footer, the About panel and every page of the content area. It drains the
    controller state's queues (woken by stateChanged from any thread) and routes each
    entry, and it alone switches pages and runs the bar's commands. Pages that are not
    built are absent, and the commands that would show them do nothing. Everything but
    stateChanged runs on the message thread. */
class MainComp : public juce::AudioProcessorEditor,
                 public juce::ChangeListener,
                 public stsbutListener,
                 public juce::ChangeBroadcaster,
                 public stateListener,
                 public MIDI_SetupListener,
                 public winToolListener,
                 public PrgSelListener,
                 public StpSelListener,
                 public juce::Timer,
                 public juce::AsyncUpdater,
                 private ShellEventRouter::Targets
{
public:
    /** MainCommand codes of runCommand besides the page kinds. */
    enum MainCommand
    {
        aboutCommand = 102,
        midiSetupCommand = 104,
        keyboardCommand = 105,
        mixerCommand = 113,
        controlsCommand = 111
    };

    explicit MainComp (VoxletAudioProcessor& processor);
    ~MainComp() override;

    /** The area pages open in: {16, 64, width - 32, height - 64}. */
    juce::Rectangle<int> getContentArea() const;
    void layoutChildren();
    void layoutSidePanels();

    void paint (juce::Graphics& g) override;
    void resized() override;
    /** A child that brought itself to the front goes back behind the open dialogs. */
    void childrenChanged() override;
    /** The open dialogs, overlays and windows over the pages. */
    DialogLayer& getDialogs() noexcept { return dialogs; }
    PressGuard& getPressGuard() noexcept { return pressGuard; }
    EditPressWatch& getEditPresses() noexcept { return editPresses; }

    // Page switching and commands.
    void closeAllPages();
    bool showPageByKey (int pageCode);
    void showMixerPage (bool on);
    void showControlsPage (bool on);
    void handleAppBarCommand (int command);
    void runCommand (int command, bool on, int kind = 0, int channel = 0, int value = 0);
    void setPlayMode (int mode);
    /** The play mode of the parameter (1 or 2) becomes the editor's: the controller
        state's field and the bar's lit button. */
    void followPlayModePosition();
    /** The play mode the pages act on, and the bar's PROGRAM or MULTI lit for it. */
    void showPlayMode (int mode);
    void refreshAll() override;
    /** Loads a program into a channel (0-15); a user's choice (viaHost) reports the
        channel's bank and number to the host, a choice made by the program only tells
        the editor. */
    void selectChannelProgram (int channel, int program, bool viaHost);
    /** Reports a multi to the host (viaHost) or to the editor, and loads a multi that
        the store holds (ID above 0) into the edited multi. */
    void selectSetup (int multiId, bool viaHost);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (StsBut*, int) override {}
    /** Any thread: only wakes the event pump. */
    void stateChanged() override;
    void midiSetupEvent (int code, int value) override;
    void winToolClicked (int) override {}
    void prgSelEvent (int64_t event) override;
    void stpSelEvent (int64_t event) override;
    void timerCallback() override;
    void handleAsyncUpdate() override;

    /** Where the pages of later parts plug in. */
    PageSwitcher& getPages() noexcept { return pages; }
    AppBar* getAppBar() const noexcept { return appBar.get(); }
    AppFoot* getFooter() const noexcept { return footer.get(); }
    AboutPanel* getAboutPanel() const noexcept { return aboutPanel.get(); }
    bool isAboutShown() const noexcept { return aboutShown; }

    // keys
    /** Whether the keyboard strip is open (kept in the controller state). */
    bool isKeyboardStripOpen() const noexcept;
    KeyBrd* getKeyboardStrip() const noexcept { return keyboardStrip.get(); }
    /** Opens or closes the keyboard strip; closing releases every note it holds. */
    void setKeyboardStripOpen (bool open);

    // mixer
    /** Creates the mixer page, the first page the editor shows. */
    void buildMixerPages();
    /** Program mode: the mixer as the 88-pixel strip above the program selector (the
        whole mixer while no program selector is built). */
    void showMixerStrip();
    void refreshMixerPrograms();
    /** Takes the mixer's queued events: each makes its channel current; a header
        plate's click opens the channel's program. */
    void handleMixerEvents();
    ChMixerComp* getMixerPage() const noexcept { return mixerPage.get(); }
    bool isMixerStrip() const noexcept { return mixerAsStrip; }

    // controls
    /** Builds the controls page and registers it under PageSwitcher::controls. */
    void buildControlsPages();
    /** Makes the controls page show the current channel before it opens. */
    void openControlsOnCurrentChannel();
    kontrols* getControlsPage() const noexcept { return controlsPage.get(); }

    // program
    /** Creates the program selector and registers it below the mixer strip. */
    void buildProgramPages();
    /** Opens (on) the selector for a channel (0-15) and program, with the mixer strip
        above it in program mode; off hides it and, in program mode, shows the mixer. */
    void showProgramSelector (bool on, int channel, int program);
    void showProgramSelectorInArea (bool on, int channel, int program, juce::Rectangle<int> contentArea);
    /** The channel's program, taken as 1 below 1. */
    int channelProgramOrFirst (int channel) const;
    /** An FX slot event of the program selector (kinds 7 and 14, sub 0, 3 or 6). */
    void routeProgramSelectorFxEvent (int64_t event);
    PrgSelClass* getProgramSelector() const noexcept { return programSelector.get(); }

    // midisetup
    /** Opens the MIDI setup window over the whole editor, filled from the port
        controller and the settings, or closes it: the ports file is written, and a
        window closed from its own callback goes once that has returned. */
    void showMidiSetup (bool open);
    /** Applies a code of the MIDI setup window (only sent while it is open). */
    void handleMidiSetupCode (int code, int value);
    /** A channel's (0-15) program selector is opened from a page: the channel becomes
        current, and in program mode the instrument is told to select it. */
    void selectChannelProgramPage (int channel);
    MIDI_Setup* getMidiSetup() const noexcept { return midiSetup.get(); }
    bool isMidiSetupOpen() const noexcept { return midiSetupOpen; }

    // receive and write dialogs
    /** Opens the receive dialog over the content at (0, 64, width, height); the bar
        does nothing until the dialog asks to close (result code 1111). */
    void showReceiveDialog();
    /** The same dialog in the transmit direction, which offers no transfer to start. */
    void showTransmitDialog();
    void closeReceiveDialog();
    bool isReceiveDialogOpen() const noexcept { return receiveDialog != nullptr; }
    RecTrn* getReceiveDialog() const noexcept { return receiveDialog.get(); }
    /** Opens the write dialog (kind 20 store, 21 write into the channel) for an edit
        kind (11 program, 114 multi), or closes it; a multi read back after a store
        becomes the multi of multi mode. */
    void showWriteDialog (bool open, int editKind, int channel, int objectId, int kind);
    WriteSnd* getWriteDialog() const noexcept { return writeDialog.get(); }
    /** A change message of either dialog: true when it was one of theirs. */
    bool handleDialogMessage (juce::ChangeBroadcaster* source);
    void openTransferDialog (int direction);

    // library
    /** Opens the library window, or brings the open one to the front; false deletes it. */
    void showLibraryWindow (bool open);
    Lib_Manager_Win* getLibraryWindow() const noexcept { return libraryWindow.get(); }
    /** The library manager's change message: 1113 deletes the window. */
    void libraryWindowChanged (juce::ChangeBroadcaster* source);
    /** The editor repaints itself once a closed library window is gone. */
    void repaintAfterLibraryWindow();
    /** False keeps the library window off the desktop, for tests that run without a display. */
    bool libraryWindowOnDesktop = true;

    // wiring
    /** A written multi: the setup selector, when built, lists the user multis with it
        selected. */
    void selectWrittenMulti (int multiId);
    /** Brings the open keyboard strip in front of a page that has just come forward. */
    void bringKeyboardStripToFront();

private:
    /** The bar's prelude: true when the command must go no further. */
    bool appBarCommandHandledByDialogs();
    void updateMidiSetupStatus (const juce::String& text);
    void refreshMidiSetupPorts();
    void applyPortChoice (bool input, int position);
    void storeLatencyEdit();

    void buildChildren();
    void openAboutPanel (int displayMs);
    void closeAboutPanel();
    void showPageForKind (int kind, bool on);

    // ShellEventRouter::Targets
    bool isPageShown (int pageCode) override;
    void updatePageParameter (int pageCode, int position, int value) override;
    void armPlayModeTimer() override;
    void setStatusText (const juce::String& text) override;
    void showNotice (const juce::String& text) override;
    void showNoteVelocity (int channel, int velocity) override;
    void setPitchWheel (int channel, int position) override;
    void setModWheel (int channel, int position) override;

    // keys
    void buildKeysPages();
    void layoutKeyboardStrip();
    bool handleKeysChange (juce::ChangeBroadcaster* source);
    /** The instrument moved a wheel (channel 0-15): the strip's wheel follows on the current channel. */
    void followStripWheel (int channel, int position, bool pitch);

    // selectors
public:
    /** The setup selector for a channel (created on first use), or hidden. */
    void showSetupSelector (bool on, int channel);
    /** The FX chain selector of a channel's slot (0, 3, 6), created on every show and
        deleted on every hide; hiding returns to the previous page. */
    void showFxcSelector (bool on, int slot, int channel, int chain);
    /** One of the template selectors by its object kind (103, 112, 133, 163, 164, 787). */
    void showTemplateSelector (int kind, bool on, int channel, int value);
    /** The virtual parameter table page of a channel, over whatever is shown. */
    void showVptPage (bool show, int channel);
    /** One event of the FX chain selector. */
    void handleFxcEvent (int64_t event);
    StpSelClass* getSetupSelector() const noexcept { return setupSelector.get(); }
    FxcSelClass* getFxcSelector() const noexcept { return fxcSelector.get(); }
    ObjSelTemplate* getTemplateSelector (int kind) const;
    VinfoPclass* getVptPage() const noexcept { return vptPage.get(); }
    bool isVptPageShown() const noexcept { return vptPageShown; }

private:
    /** Routes a page kind of runCommand to the selectors; false for kinds they do not own. */
    bool showSelectorForKind (int kind, bool on, int channel, int value);
    /** Hides the shown selector pages without returning to a previous page. */
    void closeSelectorPages();
    /** The change messages of the selector pages; false for another source. */
    bool handleSelectorChange (juce::ChangeBroadcaster* source);
    /** Shows a chosen multi on the setup selector while it is shown. */
    void showSetupInSelector (int multiId);
    void deleteFxcSelector();
    /** Returns to the page shown before a selector that closes. */
    void showPreviousPage (int closingCode);

    VoxletAudioProcessor& voxletProcessor;
    MidiCntrState& state;
    PageSwitcher pages;
    ShellEventRouter router;

    std::unique_ptr<WoodSide> leftSide, rightSide;
    std::unique_ptr<AppBar> appBar;
    std::unique_ptr<AppFoot> footer;
    std::unique_ptr<AboutPanel> aboutPanel;
    bool aboutShown = false;
    bool childrenBuilt = false;
    int playMode = 0;
    int timerPosition = 0;
    juce::Image logoImage;

    // mixer
    std::unique_ptr<ChMixerComp> mixerPage;
    bool mixerAsStrip = false;

    // controls
    std::unique_ptr<kontrols> controlsPage;

    // program
    std::unique_ptr<PrgSelClass> programSelector;

    // midisetup
    std::unique_ptr<MIDI_Setup> midiSetup;
    bool midiSetupOpen = false;

    // receive and write dialogs
    std::unique_ptr<RecTrn> receiveDialog, closedReceiveDialog;
    std::unique_ptr<WriteSnd> writeDialog, closedWriteDialog;

    // keys
    std::unique_ptr<KeyBrd> keyboardStrip;

    // library
    std::unique_ptr<Lib_Manager_Win> libraryWindow;
    /** A top-level window closed by a press stays until the press is let go. */
    DeleteAfterPress closedWindows;
    /** The library window, however it goes, gives the keys back to the editor. */
    FocusReturn windowFocus { *this };

    // selectors
    std::unique_ptr<StpSelClass> setupSelector;
    std::unique_ptr<FxcSelClass> fxcSelector;
    std::map<int, std::unique_ptr<ObjSelTemplate>> templateSelectors;
    std::unique_ptr<VinfoPclass> vptPage;
    bool vptPageShown = false;

    // Last, so they go first: every child above is gone or still there when they do.
    DialogLayer dialogs { *this };
    PressGuard pressGuard { *this, dialogs };
    EditPressWatch editPresses { *this, voxletProcessor };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
