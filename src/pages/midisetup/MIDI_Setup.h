#pragma once

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

#include "pages/midisetup/Check_But.h"
#include "pages/midisetup/MIDI_Sync.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/StsBut.h"
#include "widgets/StsLabel.h"

/** The MIDI setup window over the whole editor: the instrument's input and output
    ports with their LEDs, the on-line line, the clock and program-change options,
    the latency panel, OK and RECEIVE DATA, and the computer-key diagram. It changes
    nothing outside itself: every action becomes a MidiSetupCode for its listeners
    (MainComp), which fill it and apply the codes. Message thread. */
class MIDI_Setup : public juce::Component,
                   public stsbutListener,
                   public juce::ChangeListener
{
public:
    /** The codes sent to the listeners. */
    enum MidiSetupCode
    {
        pollCode = 201,
        okCode = 203,
        clockCode = 206,
        programChangeCode = 212,
        inputPortCode = 300,
        spareInputCode = 301,
        outputPortCode = 302,
        receiveCode = 2012,
        transmitCode = 2013
    };

    MIDI_Setup();
    ~MIDI_Setup() override;

    void addListener (MIDI_SetupListener* listener) { listeners.add (listener); }
    void sendSetupCode (int code, int value);

    /** "NONE" followed by the device names of each direction; indices are kept. */
    void setPortLists (const juce::StringArray& inputs, const juce::StringArray& outputs);
    void layoutChildren();

    /** The port code of the band under a click that no child took, or 0. */
    static int bandCodeAt (int x, int y) noexcept;
    /** Shows the list of a port code as a menu and applies the choice. */
    void choosePort (int code);
    /** Applies a menu result (item = position + 1; below 1 dismissed) of a port code. */
    void applyPortChoice (int code, int result);
    /** The menu of a port code's list, or an empty one when it holds only "NONE". */
    juce::PopupMenu buildPortMenu (int code) const;

    void paint (juce::Graphics& g) override;
    /** OK stays inside the window at every size. */
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    /** Escape does what OK does. */
    bool keyPressed (const juce::KeyPress& key) override;
    void buttonClicked (StsBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    StsLabel statusLabel;
    std::unique_ptr<MIDI_Sync> syncPanel;
    int keyDiagramX = 420, keyDiagramY = 390;
    bool inputOpen = false, outputOpen = false;
    juce::StringArray inputNames, outputNames;
    int inputIndex = 0, spareInputIndex = 0, outputIndex = 0;
    Check_But clockBox, programChangeBox;
    juce::Rectangle<int> panelBounds { 20, 120, 740, 260 };
    StsBut okButton { "OK", 1111, 140, false, 12.0f, 20 };
    StsBut pollButton { "POLL", 999, 140, false, 12.0f, 20 };
    StsBut receiveButton { "RECEIVE DATA", 999, 140, false, 12.0f, 20 };
    StsBut transmitButton { "TRANSMIT DATA", 999, 140, false, 12.0f, 20 };

    /** Shows a menu without blocking and hands its result (0 when dismissed) to the
        callback; replaceable so tests answer it. */
    std::function<void (juce::PopupMenu&, std::function<void (int)>)> runMenu;

private:
    /** OK's place in a window that shows the whole panel. */
    juce::Rectangle<int> okPlace() const noexcept;
    void paintPortBox (juce::Graphics& g, int boxY, const juce::String& name, bool open) const;
    void paintKeyDiagram (juce::Graphics& g) const;

    ListenerArray<MIDI_SetupListener> listeners;
    juce::Font labelFont { "Arial", 14.0f, juce::Font::plain };
    juce::Font keyFont { "Arial", 12.0f, juce::Font::plain };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Setup)
};
