#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "pages/library/LibBut.h"
#include "pages/library/LibraryListeners.h"

class DialogShield;
class KeyPlayClass;
class LibClass;
class Plugin_Bank;
class TextInputCont;
class VoxletAudioProcessor;
class WinMovCan;

/** The content of the library manager window: a title strip that drags the window,
    its close button and a computer-keyboard player, the tab and command buttons, and the panel of the shown tab (the
    preset bank, or the arrangement library). It runs the buttons' commands, shows only
    the buttons whose command applies, and tells its owner by a change message with
    resultCode 1113 when the window is to close. While the shown panel asks a question,
    nothing else of the window takes a press or the wheel. Message thread only. */
class Lib_Manager_Comp : public juce::Component,
                         public LibButListener,
                         public PBM_Listener,
                         public LIB_Listener,
                         public juce::ChangeBroadcaster,
                         public juce::ChangeListener,
                         public winToolListener
{
public:
    explicit Lib_Manager_Comp (VoxletAudioProcessor* processor);
    ~Lib_Manager_Comp() override;

    void showPresetBankTab();
    void showLibraryTab();

    /** Gives the key player the keyboard focus, unless a child of this component holds
        it already (a name being typed) or a question is open, which then takes it;
        called when the window comes to the front. */
    void focusKeyPlayer();
    /** The shown panel's question box while it asks, else nullptr. */
    TextInputCont* getOpenQuestion() const;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void libButClicked (LibBut* button, int command) override;
    void pbmEvent (int code) override;
    void libEvent (int code) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void winToolClicked (int code) override;

    /** The title strip's text. */
    juce::String getTitleText() const { return "ZQ 6 CHANNELS ARRANGEMENTS: " + tabTitle; }

    VoxletAudioProcessor* processor;
    /** Plays the computer keyboard on the instrument, as the footer's player does; it
        releases its notes when it loses the focus or the window closes. */
    std::unique_ptr<KeyPlayClass> keyPlayer;
    juce::String tabTitle;
    int resultCode = 0;
    bool dragging = false;
    int pressX = 0, pressY = 0;
    juce::Component* window = nullptr;
    std::unique_ptr<WinMovCan> windowButtons;
    juce::OwnedArray<LibBut> tabButtons, libraryButtons, presetButtons;
    std::unique_ptr<Plugin_Bank> bankPanel;
    std::unique_ptr<LibClass> libraryPanel;
    /** In front of everything: keeps presses and the wheel from all but an open question.
        It wants no keyboard focus: the question box holds it. */
    std::unique_ptr<DialogShield> questionShield;

private:
    /** Sets each button's visibility to its wanted one, touching only those that differ. */
    static void showButtons (juce::OwnedArray<LibBut>& row, const bool* wanted);
    void close();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Comp)
};
