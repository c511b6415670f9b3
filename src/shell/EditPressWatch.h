#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/PressEndWatch.h"

class VoxletAudioProcessor;

/** Tells the processor when a press in the editor's content begins and is let go, so
    that the host change gesture of a drag or a click spans that press and ends on its
    release. A listener of the host component's nested children. A press whose release
    never reaches the content (it closed or covered what it landed on, or the button came
    up over another window) ends when the windowing system says the buttons are up.
    Message thread. */
class EditPressWatch : public juce::MouseListener
{
public:
    EditPressWatch (juce::Component& host, VoxletAudioProcessor& processor);
    ~EditPressWatch() override;

    /** Whether a press that began in the host is held now: from the press reaching the
        control (whose own mouseDown runs before this listener's) until the control has
        handled its release (a button acts there), or until the windowing system says
        the buttons are up when the release never comes. */
    bool isPressHeld() const;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    /** The press is over: what its release queued is reported, then its gestures end. */
    void endPress();

    juce::Component& host;
    VoxletAudioProcessor& processor;
    bool pressed = false;
    PressEndWatch releaseWatch;
};
