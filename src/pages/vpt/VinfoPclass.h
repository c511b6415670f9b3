#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/ListenerInterfaces.h"

class MidiCntrState;
class ObjProgramEditClass;
class StsBut;
class TlmCont;
class vptGrid;

/** The virtual parameter table page of one MIDI channel: the map of the channel's
    edited program in a vptGrid, and EXIT (EDIT and WRITE exist but stay hidden). A press
    on a MIDI CC or entry value cell binds the page's value control to that cell; a value
    it reports is written into the program's map. EXIT posts kind 13 with sub 11, the
    channel and its program to MainComp, which hides the page. Message thread only. */
class VinfoPclass : public juce::Component,
                    public juce::ChangeListener,
                    public stsbutListener,
                    public juce::ChangeBroadcaster
{
public:
    enum ButtonId
    {
        editId = 968,
        writeId = 969,
        exitId = 1111
    };

    explicit VinfoPclass (MidiCntrState* state);
    ~VinfoPclass() override;

    void showInArea (int channel, int x, int y, int width, int height);
    /** Binds the value control to a cell (columns 4 and 5; others nothing). */
    void openCellEditor (int row, int column);
    /** Writes one byte of map entry `entry` into the channel's edited program; nothing for
        a map under 20 bytes or a place outside the program. */
    void writeMapByte (int entry, int byteIndex, int value);
    /** The same on a program's bytes, which may come from the instrument; false when
        nothing was written. The caller holds MidiCntrState's lock. */
    static bool writeMapByteInto (ObjProgramEditClass& program, int entry, int byteIndex, int value);

    void buttonClicked (StsBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    /** EXIT stays inside the page at every size. */
    void resized() override;
    /** Escape does what EXIT does. */
    bool keyPressed (const juce::KeyPress& key) override;

    vptGrid& getGrid() const noexcept { return *grid; }
    TlmCont& getValueControl() const noexcept { return *valueControl; }
    StsBut* getButton (int index) const noexcept { return buttons[index]; }

    juce::Array<juce::int64> pendingEvents;
    int channel = 0;
    bool shown = false;
    juce::Rectangle<int> savedBounds;
    float scale = 1.0f;
    /** The map entry the value control is bound to. */
    int editRow = 0;

private:
    /** A button's place on a page that shows whole: close under the table. */
    static juce::Rectangle<int> buttonPlace (int index) noexcept { return { 685 + 95 * index, 606, 80, 32 }; }

    MidiCntrState* state = nullptr;
    TlmCont* valueControl = nullptr;
    juce::Array<StsBut*> buttons;
    vptGrid* grid = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VinfoPclass)
};
