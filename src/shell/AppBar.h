#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/ListenerInterfaces.h"

class AppSetBarBut;
class MidiCntrState;
class StsBut;
class WinMovCan;

/** The bar at the top of the editor: the menu button and the page buttons PROGRAM,
    MULTI (never shown), MIDI, KEYS, MIXER, CONTROLS and ABOUT. It decides nothing:
    each click becomes its last command, announced by a change message that the
    content component reads. Message thread. */
class AppBar : public juce::Component,
               public juce::ChangeBroadcaster,
               public stsbutListener,
               public juce::ChangeListener
{
public:
    /** AppBarCommand: the commands the bar announces. */
    enum Command
    {
        program = 301,
        multi = 302,
        midi = 77,
        keys = 967,
        mixer = 816,
        controlsPage = 817,
        about = 888,
        menu = 128,
        drag = 123
    };

    explicit AppBar (MidiCntrState* state);
    ~AppBar() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;

    void buttonClicked (StsBut* button, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Lights a page button, repainting it only when its state changes. */
    void setLit (int index, bool lit);

    /** Where page button index (in the order of buttons) sits in a bar of that width. The
        bar's last 32 pixels lie under the editor's right side panel or beyond its edge;
        when the buttons' usual places do not fit before them, the buttons close up and
        narrow in the same order, so every one stays whole and reachable. */
    static juce::Rectangle<int> pageButtonBounds (int index, int barWidth);

    MidiCntrState* controllerState;
    std::unique_ptr<AppSetBarBut> menuButton;
    std::unique_ptr<WinMovCan> windowButtons;
    juce::OwnedArray<StsBut> buttons;
    const int programIndex = 0;
    const int multiIndex = 1;
    int lastCommand = 0;
    /** The product logo, drawn at half size 36 pixels from the editor's right edge
        when that place is clear of every visible button. */
    juce::Image logo;

private:
    void announce (int command);
    juce::Rectangle<int> getLogoBounds() const;
    bool logoMeetsAVisibleChild() const;

    juce::Point<int> pressPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppBar)
};
