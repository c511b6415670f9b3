#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class MIDI_scan;

/** The overlay with the product picture and the version, over the whole editor. A
    click, or the end of its display time, makes it announce itself by a change
    message; its owner then closes it. It also owns the port scan: showScan starts it,
    and the scan's end (found, or its warning clicked away) closes the scan and then
    this panel. Message thread. */
class AboutPanel : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster,
                   public juce::Timer
{
public:
    /** displayMs above 0 closes the panel by itself after that time. */
    AboutPanel (MidiCntrState* state, int displayMs);
    ~AboutPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void mouseDown (const juce::MouseEvent&) override;
    /** Escape does what a click does: on the scan's warning while it shows, else on the panel. */
    bool keyPressed (const juce::KeyPress& key) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    /** Starts the port scan (on) or ends it (off); sets the controller state's
        scan-running flag to on either way. */
    void showScan (bool on);

    MidiCntrState* controllerState;
    juce::Image picture;
    std::unique_ptr<juce::Label> versionLabel;
    bool timerRunning = false;
    std::unique_ptr<MIDI_scan> scanPanel;

    static const char* const creditLines[3];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
