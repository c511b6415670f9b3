#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <juce_gui_basics/juce_gui_basics.h>

#include "frame/ShellPage.h"
#include "pages/program/ProgramBrowserLogic.h"
#include "pages/program/QuickEditLayout.h"
#include "widgets/ListenerInterfaces.h"

class FxcSelClass;
class LCD_Comp;
class MidiCntrState;
class ProgPanel;
class StsBut;
class StsCont;
class StsLabel;
class VoxletAudioProcessor;

/** The program selector of one MIDI channel: an LCD with the channel's program, the
    program browser that a press on the LCD opens, and up to 50 quick-edit controls
    bound to the channel's parameters (the organ-mode panel for organ programs, the
    synthesis panel for the others). Edits go out through the processor; a program
    chosen in the browser is not applied here but passed to the PrgSelListeners (the
    editor's MainComp), which load it and ask for a re-show. Message thread only. */
class PrgSelClass : public juce::Component,
                    public StsContListener,
                    public juce::ChangeListener,
                    public stsbutListener,
                    private juce::Timer,
                    public ShellPage
{
public:
    /** Picks a value from a menu of first..last as texts of the display kind; nothing
        when the menu is dismissed. */
    using ValueChooser = std::function<std::optional<int> (int displayKind, int first, int last)>;

    explicit PrgSelClass (VoxletAudioProcessor* processor);
    ~PrgSelClass() override;

    void addListener (PrgSelListener* listener);

    /** Shows the page for channel (0-15) in the given area. */
    void showInArea (int channel, int x, int y, int width, int height);
    /** Shows program on the page when channel is the shown one. */
    void showChannel (int channel, int program);
    /** Shows the channel again 50 ms after the last of several quick calls. */
    void scheduleReshow (int channel, int program);

    /** A parameter change of the shown channel; moves the controls bound to it. */
    void updateParameter (int position, int value) override;
    void controlEvent (StsCont* control, int64_t event) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (StsBut* button, int buttonId) override;

    /** An event of the FX chain popup's list; true when it closed the popup. */
    bool handleListEvent (int64_t event);
    /** Opens the FX chain selector over the page for one of a channel's slots (0, 3,
        6) with its current chain, or closes it; a popup closed from inside its own
        change message is deleted once that has returned. */
    void openFxChainPopup (bool open, int slot, int channel, int currentChain);

    /** Opens or closes the browser as a press on the LCD does. */
    void toggleBrowser();
    void closeBrowser();

    void paint (juce::Graphics& g) override;
    void resized() override;
    /** The shell hides the page by making it invisible. */
    void visibilityChanged() override;

    VoxletAudioProcessor* const processor;
    MidiCntrState& state;
    std::unique_ptr<ProgPanel> browser;
    bool browserOpen = false;
    bool shown = false;
    bool reshowPending = false;
    int reshowChannel = 0, reshowProgram = 0;
    /** How many times showChannel rebuilt the page (what a re-show costs). */
    int rebuildCount = 0;
    int channel = 0;
    int program = 1;
    std::unique_ptr<FxcSelClass> fxPopup;
    bool fxPopupOpen = false;
    const int lcdWidth = 280, lcdHeight = 150;
    std::unique_ptr<StsLabel> label;
    std::array<std::unique_ptr<StsCont>, QuickEditLayout::maxControls> controls;
    int listId = 11;
    juce::Image background;
    int areaWidth = 0, areaHeight = 0;
    int pageKind = 0;
    int renderedPageKind = -1;
    QuickEditLayout layout;
    /** The page width the synthesis panel's rows were laid out for. */
    int layoutWidth = 0;
    juce::Image pageImage;
    std::unique_ptr<LCD_Comp> lcd;
    ProgramBrowserLogic browserLogic;
    /** The menu of a click on a control; tests put their own choice here. */
    ValueChooser chooseValue;

    int usedControls() const noexcept { return layout.usedControls; }
    /** The type text the LCD shows for a program: "WX2" for organ programs. */
    static juce::String typeText (int byte157);

private:
    void timerCallback() override;
    void bindControls();
    /** The channel's panel (the organ's or the synthesis one, by the program's type byte)
        laid out for the page's width; nothing else changes. */
    void buildLayout (bool organ);
    void renderBackground();
    void paintOrganBackground (juce::Graphics& g);
    void forwardListEvents();
    void handlePopupEvents();
    void applyValue (int position, int value);
    juce::String valueText (int position, int value);
    bool isFxChainPosition (int position) const noexcept;
    static juce::Image handlePicture (QuickEditLayout::Handle handle);

    ListenerArray<PrgSelListener> listeners;
    /** The LCD's presses seen so far; a press and release that arrive in one change
        message still count as a press. */
    int lcdPressesSeen = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrgSelClass)
};
