#include "shell/PressGuard.h"

#include "platform/PlatformClock.h"
#include "shell/DialogLayer.h"

namespace
{
constexpr int lookEveryMs = 10;
/** The longest step of the guard's clock between two looks. */
constexpr uint32_t longestStepMs = 50;
}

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

uint32_t PressGuard::guardTime (bool restart)
{
    // The guard's time runs while the editor can take input: a stall of the message
    // thread (heavy work after a press, a slow machine) counts as one short step, so the
    // presses that waited in the queue during it still meet the guard.
    const auto now = PlatformClock::millisecondCounter();
    if (restart)
        lastClock = now;
    guardClock += juce::jmin ((uint32_t) (now - lastClock), longestStepMs);
    lastClock = now;
    return guardClock;
}

bool PressGuard::blocks (juce::Point<int> point)
{
    const auto now = guardTime (false);
    if (! logic.isWatching (now) || ! logic.isNearPress (point))
        return false;
    return logic.blocks (now, point, layer.findBeneath (point));
}

void PressGuard::mouseDown (const juce::MouseEvent& e)
{
    // Presses that the shield took are not presses of a control.
    if (e.originalComponent == nullptr || e.originalComponent == &layer.getShield())
        return;

    logic.pressed (guardTime (true), e.getEventRelativeTo (&host).getPosition(), e.originalComponent);
    // What the press changed at once (a button that hides and shows another in its place).
    look();
    startTimer (lookEveryMs);
}

void PressGuard::mouseUp (const juce::MouseEvent& e)
{
    if (e.originalComponent == nullptr || e.originalComponent == &layer.getShield())
        return;

    logic.released (guardTime (false));
    look();
    if (logic.isWatching (guardTime (false)))
        startTimer (lookEveryMs);
}

void PressGuard::look()
{
    const auto appearedBefore = logic.hasAppeared();
    blocks (logic.getPressPoint());
    if (logic.hasAppeared() && ! appearedBefore)
        for (auto& source : juce::Desktop::getInstance().getMouseSources())
            source.triggerFakeMove();
}

void PressGuard::timerCallback()
{
    if (logic.isWatching (guardTime (false)))
    {
        look();
        return;
    }

    stopTimer();
    // The shield may still be the mouse's target: the control under it gets the next press.
    if (logic.hasAppeared())
        for (auto& source : juce::Desktop::getInstance().getMouseSources())
            source.triggerFakeMove();
}
