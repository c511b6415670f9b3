#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "shell/PageSwitcher.h"
#include "shell/ShellEventRouter.h"
#include "widgets/ListenerInterfaces.h"

class AboutPanel;
class Lib_Manager_Win;
class AppBar;
class AppFoot;
class MidiCntrState;
class VoxletAudioProcessor;
class WoodSide;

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

    // Page switching and commands.
    void closeAllPages();
    bool showPageByKey (int pageCode);
    void showMixerPage (bool on);
    void showControlsPage (bool on);
    void handleAppBarCommand (int command);
    void runCommand (int command, bool on, int kind = 0, int channel = 0, int value = 0);
    void setPlayMode (int mode);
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
    void midiSetupEvent (int, int) override {}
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
    bool isKeyboardStripOpen() const noexcept { return keyboardStripOpen; }

    // library
    /** Opens the library window, or brings the open one to the front; false deletes it. */
    void showLibraryWindow (bool open);
    Lib_Manager_Win* getLibraryWindow() const noexcept { return libraryWindow.get(); }
    /** The library manager's change message: 1113 deletes the window. */
    void libraryWindowChanged (juce::ChangeBroadcaster* source);
    /** False keeps the library window off the desktop, for tests that run without a display. */
    bool libraryWindowOnDesktop = true;

private:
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

    VoxletAudioProcessor& voxletProcessor;
    MidiCntrState& state;
    PageSwitcher pages;
    ShellEventRouter router;

    std::unique_ptr<WoodSide> leftSide, rightSide;
    std::unique_ptr<AppBar> appBar;
    std::unique_ptr<AppFoot> footer;
    std::unique_ptr<AboutPanel> aboutPanel;
    bool aboutShown = false;
    bool keyboardStripOpen = false;
    bool childrenBuilt = false;
    int playMode = 0;
    int timerPosition = 0;
    juce::Image logoImage;

    // library
    std::unique_ptr<Lib_Manager_Win> libraryWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
