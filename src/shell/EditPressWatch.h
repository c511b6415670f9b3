#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;

/** Tells the processor when a press in the editor's content begins and is let go, so
    that the host change gesture of a drag or a click spans that press and ends on its
    release. A listener of the host component's nested children. Message thread. */
class EditPressWatch : public juce::MouseListener
{
public:
    EditPressWatch (juce::Component& host, VoxletAudioProcessor& processor);
    ~EditPressWatch() override;

    /** Whether a press is held in the host now: from the press reaching the control (whose
        own mouseDown runs before this listener's) until the control has handled its
        release (a button acts there). */
    bool isPressHeld() const;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    juce::Component& host;
    VoxletAudioProcessor& processor;
    bool pressed = false;
};
