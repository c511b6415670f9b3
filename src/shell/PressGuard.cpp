#include "shell/PressGuard.h"

#include "platform/PlatformClock.h"
#include "shell/DialogLayer.h"

#include <utility>

namespace
{
void lookForThePointersTargetAgain()
{
    for (auto& source : juce::Desktop::getInstance().getMouseSources())
        source.triggerFakeMove();
}

/** JUCE looks for the target of a press before it hands over the press and its time: the
    platform has set the button's modifier, the mouse is not yet dragging. */
bool isLookingForAPressTarget()
{
    return juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown()
           && ! juce::Desktop::getInstance().getMainMouseSource().isDragging();
}
} // namespace

PressGuard::PressGuard (juce::Component& h, DialogLayer& l)
    : host (h), layer (l), logic (juce::MouseEvent::getDoubleClickTimeout())
{
    host.addMouseListener (this, true);
}

PressGuard::~PressGuard()
{
    stopTimer();
    host.removeMouseListener (this);
}

PressGuardLogic::Moment PressGuard::moment() const
{
    return { editorClock.read (PlatformClock::millisecondCounter()), inputTime };
}

void PressGuard::noteInput (const juce::MouseEvent& e)
{
    inputTime = (uint32_t) e.eventTime.toMilliseconds();
    lastInputPosition = e.getScreenPosition();
}

bool PressGuard::blocks (juce::Point<int> point)
{
    const auto now = moment();
    if (! logic.isWatching (now) || ! logic.isNearPress (point))
        return false;

    auto* beneath = layer.findBeneath (point);
    // The latest time known is the previous event's; a press that waited behind the
    // editor's work may have been made long after it. JUCE tells a press's time before
    // it hands the press over only when the press changes the mouse's target (the old
    // target's exit, the new one's enter): the answer here changes it, and the press is
    // judged in that enter.
    if (! lookingAgain && isLookingForAPressTarget() && logic.wouldBlock (now, point, beneath))
    {
        pressAwaitsItsTime = true;
        return juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse() == beneath;
    }
    return logic.blocks (now, point, beneath);
}

void PressGuard::mouseEnter (const juce::MouseEvent& e)
{
    if (! std::exchange (pressAwaitsItsTime, false))
        return;

    noteInput (e);
    const auto point = e.getEventRelativeTo (&host).getPosition();
    const auto taken = logic.blocks (moment(), point, layer.findBeneath (point));
    if (taken != (e.originalComponent == &layer.getShield()))
        lookForPressTargetAgain (e);
}

void PressGuard::lookForPressTargetAgain (const juce::MouseEvent& enter)
{
    auto* peer = host.getPeer();
    if (peer == nullptr)
        return;

    // A move without the button to the press's own point, at its own time: JUCE looks
    // for the mouse's target again, now judged on that time, and hands the press there.
    // The press keeps its point, time and button, so nothing else of it changes.
    auto& window = peer->getComponent();
    const auto withinPeer = window.getLocalPoint (enter.eventComponent, enter.position) * window.getDesktopScaleFactor();
    const juce::ScopedValueSetter<bool> again (lookingAgain, true);
    peer->handleMouseEvent (enter.source.getType(), withinPeer, juce::ModifierKeys::currentModifiers.withoutMouseButtons(),
                            enter.pressure, enter.orientation, enter.eventTime.toMilliseconds(),
                            { enter.rotation, enter.tiltX, enter.tiltY });
}

void PressGuard::mouseMove (const juce::MouseEvent& e)
{
    // A move to where the pointer already was is JUCE's own, made to look for its target
    // again, and carries no time of the player's.
    if (e.getScreenPosition() == lastInputPosition)
        return;
    noteInput (e);

    // The player moved on after the interval while the shield held the pointer: the
    // control under it takes the next press.
    if (e.originalComponent == &layer.getShield() && ! blocks (e.getEventRelativeTo (&host).getPosition()))
        lookForThePointersTargetAgain();
}

void PressGuard::mouseDrag (const juce::MouseEvent& e)
{
    noteInput (e);
}

void PressGuard::mouseDown (const juce::MouseEvent& e)
{
    pressAwaitsItsTime = false;
    noteInput (e);
    // Presses that the shield took are not presses of a control.
    if (e.originalComponent == nullptr || e.originalComponent == &layer.getShield())
        return;

    editorClock.look (PlatformClock::millisecondCounter());
    logic.pressed (moment(), e.getEventRelativeTo (&host).getPosition(), e.originalComponent);
    // What the press changed at once (a button that hides and shows another in its place).
    look();
    startTimer ((int) PressGuardLogic::EditorClock::lookMs);
}

void PressGuard::mouseUp (const juce::MouseEvent& e)
{
    noteInput (e);
    if (e.originalComponent == nullptr || e.originalComponent == &layer.getShield())
        return;

    logic.released (moment());
    look();
    if (! isTimerRunning() && logic.isWatching (moment()))
    {
        editorClock.look (PlatformClock::millisecondCounter());
        startTimer ((int) PressGuardLogic::EditorClock::lookMs);
    }
}

void PressGuard::look()
{
    const auto appearedBefore = logic.hasAppeared();
    const auto point = logic.getPressPoint();
    logic.blocks (moment(), point, layer.findBeneath (point));
    if (logic.hasAppeared() && ! appearedBefore)
        lookForThePointersTargetAgain();
}

void PressGuard::timerCallback()
{
    editorClock.look (PlatformClock::millisecondCounter());

    if (logic.isWatching (moment()))
    {
        look();
        return;
    }

    stopTimer();
    // The shield may still be the mouse's target: the control under it gets the next press.
    if (logic.hasAppeared())
        lookForThePointersTargetAgain();
}
