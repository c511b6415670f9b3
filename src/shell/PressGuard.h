#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "shell/PressGuardLogic.h"

class DialogLayer;

/** Watches the presses in a component (the editor's content) and has its dialog
    layer's shield take the second press of a double click from a control that the first
    press made appear under the pointer (PressGuardLogic). Message thread. */
class PressGuard : public juce::MouseListener,
                   private juce::Timer
{
public:
    PressGuard (juce::Component& host, DialogLayer& layer);
    ~PressGuard() override;

    /** Whether a press at a point of the host is taken from what lies there now (the
        shield's hitTest, as JUCE looks for the mouse's target). */
    bool blocks (juce::Point<int> point);

    /** A press anywhere in the host (as a listener of its nested children). */
    void mouseDown (const juce::MouseEvent& e) override;
    /** Moves and drags give the time of the player's input. */
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    /** Its release, after the control under it has acted. */
    void mouseUp (const juce::MouseEvent& e) override;
    /** A new target of the mouse: a press that changed it tells its own time here,
        before JUCE hands the press over. */
    void mouseEnter (const juce::MouseEvent& e) override;

private:
    void timerCallback() override;
    /** Now on the editor's clock, which runs while the editor takes its input as it comes,
        and on the player's, the time of the latest input event. */
    PressGuardLogic::Moment moment() const;
    void noteInput (const juce::MouseEvent& e);
    /** Looks at the pressed point again; a control that came there makes JUCE find the
        mouse's target anew, so the next press meets the shield. */
    void look();
    /** Has JUCE look for the target of the press it is handing over once more, now that
        the press's own time is known. */
    void lookForPressTargetAgain (const juce::MouseEvent& enter);

    juce::Component& host;
    DialogLayer& layer;
    PressGuardLogic logic;
    PressGuardLogic::EditorClock editorClock;
    uint32_t inputTime = 0;
    juce::Point<int> lastInputPosition;
    /** A press whose target JUCE is looking for waits for its own time (the enter of
        its first target); while JUCE looks again, the time is known. */
    bool pressAwaitsItsTime = false, lookingAgain = false;
};
