#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "pages/midisetup/PortScanLogic.h"

class MidiCntrState;

/** Looks for the instrument by trying every pair of MIDI input and output ports,
    200 ms each, until the instrument answers the identity request. Hidden while it
    scans; when no pair answers it reopens the ports that were open before, and shows
    "NOT CONNECTED!" until clicked. It announces its end (found, or the warning
    clicked away) by a change message; its owner then deletes it and clears the
    controller state's scan-running flag, which the owner also set. Message thread. */
class MIDI_scan : public juce::Component,
                  public juce::ChangeBroadcaster,
                  public juce::Timer,
                  private PortScanLogic::Ports
{
public:
    explicit MIDI_scan (MidiCntrState* state);
    ~MIDI_scan() override;

    void start();
    void stop();

    void mouseDown (const juce::MouseEvent&) override { stop(); }
    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    const PortScanLogic& getLogic() const noexcept { return logic; }
    static constexpr int stepIntervalMs = 200;

private:
    void selectInput (int position) override;
    void selectOutput (int position) override;
    void sendIdentityRequest() override;
    bool instrumentAnswered() override;
    void reopenPreviousPorts();

    MidiCntrState* state;
    PortScanLogic logic { *this };
    juce::String previousInput, previousOutput;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_scan)
};
