#pragma once

#include <map>

#include <juce_audio_processors/juce_audio_processors.h>

#include "shell/PageSwitcher.h"
#include "shell/ShellEventRouter.h"
#include "widgets/ListenerInterfaces.h"

class AboutPanel;
class AppBar;
class FxcSelClass;
class ObjSelTemplate;
class StpSelClass;
class VinfoPclass;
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
    bool keyboardStripOpen = false;
    bool childrenBuilt = false;
    int playMode = 0;
    int timerPosition = 0;
    juce::Image logoImage;

    // selectors
    std::unique_ptr<StpSelClass> setupSelector;
    std::unique_ptr<FxcSelClass> fxcSelector;
    std::map<int, std::unique_ptr<ObjSelTemplate>> templateSelectors;
    std::unique_ptr<VinfoPclass> vptPage;
    bool vptPageShown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
