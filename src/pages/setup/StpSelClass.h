#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/ListenerInterfaces.h"

class LCD_Comp;
class MidiCntrState;
class StsBut;
class StsGrid_Mlt;
class ZonesArray;

/** The setup (multi) selector: an LCD with the chosen multi, a keypad that types a multi
    number or steps through the multis, and the zone editor with the zones of the edited
    multi. Every selection runs through the multi grid, whose events go to the
    StpSelListeners (MainComp); MainComp loads the multi and calls showSetup. The grid
    has no size and the filter buttons lie under the zone editor, so neither is seen.
    Message thread only. */
class StpSelClass : public juce::Component,
                    public stsbutListener,
                    public juce::ChangeListener
{
public:
    static constexpr int objectKind114 = 114;
    static constexpr int pageCode = '{';

    explicit StpSelClass (MidiCntrState* owner);
    ~StpSelClass() override;

    void addListener (StpSelListener* listener) { listeners.add (listener); }
    int getNumListeners() const noexcept { return listeners.size(); }

    void showInArea (int x, int y, int w, int h);
    void hidePanel();
    void reshow();
    void setListMode (int mode, int argument);
    /** Shows multi id on the LCD and the edited multi's zones; remembers id as the
        current multi. */
    void showSetup (int id);
    void handleKeypadKey (int id);

    void buttonClicked (StsBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void resized() override {}
    void visibilityChanged() override { shown = isVisible(); }

    StsGrid_Mlt& getGrid() const noexcept { return *multiGrid; }
    LCD_Comp& getLcd() const noexcept { return *lcd; }
    ZonesArray& getZones() const noexcept { return *zones; }
    int getMaxTypedId() const noexcept;

    bool shown = false;
    int listMode = 0, listArgument = 0;
    int objectKind = 0;
    juce::Rectangle<int> savedBounds;
    int selectedFilter = 0;
    int lcdWidth = 280, lcdHeight = 150;
    juce::Array<StsBut*> filterButtons;
    juce::Array<StsBut*> keypadButtons;

private:
    StsBut* makeButton (const juce::String& text, int id, int style, float fontHeight, juce::Rectangle<int> bounds);

    ListenerArray<StpSelListener> listeners;
    MidiCntrState* owner = nullptr;
    StsGrid_Mlt* multiGrid = nullptr;
    LCD_Comp* lcd = nullptr;
    ZonesArray* zones = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StpSelClass)
};
