#include "shell/EditPressWatch.h"

#include "core/VoxletAudioProcessor.h"
#include "platform/PointerButtons.h"

EditPressWatch::EditPressWatch (juce::Component& h, VoxletAudioProcessor& p)
    : host (h),
      processor (p),
      releaseWatch ([this] { return PressEndWatch::frameworkHoldsOver (host); }, [this] { endPress(); })
{
    host.addMouseListener (this, true);
    processor.setEditPressQuery ([this] { return isPressHeld(); });
}

EditPressWatch::~EditPressWatch()
{
    releaseWatch.stop();
    processor.setEditPressQuery ({});
    host.removeMouseListener (this);
    // A press cut short by the editor closing: its gestures end now.
    if (pressed)
        processor.editPressReleased();
}

bool EditPressWatch::isPressHeld() const
{
    // From the press to its release, the latch tells (the windowing system says the
    // buttons are up while the release is being handled); a latch whose release never
    // came is cleared once the windowing system says the buttons are up.
    if (pressed)
        return true;

    // The control's own mouseDown comes before ours: a press of a source over the host,
    // if the windowing system holds a button too (the framework's source keeps a button
    // down whose release went to a window that no longer exists).
    return PressEndWatch::frameworkHoldsOver (host) && PointerButtons::anyHeldNow();
}

void EditPressWatch::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    releaseWatch.watch();
}

void EditPressWatch::mouseUp (const juce::MouseEvent& e)
{
    // What the release queued (a control's change message, such as the pitch wheel's
    // spring back, and what its owner queued for the host then) is reported as part of
    // the press, before it counts as over.
    for (auto* c = e.originalComponent; c != nullptr && c != &host; c = c->getParentComponent())
        if (auto* broadcaster = dynamic_cast<juce::ChangeBroadcaster*> (c))
            broadcaster->dispatchPendingMessages();
    endPress();
}

void EditPressWatch::endPress()
{
    releaseWatch.stop();
    processor.editPressReleased();
    pressed = false;
}
