#include "shell/PressGuard.h"

#include "platform/PlatformClock.h"
#include "shell/DialogLayer.h"

namespace
{
constexpr int lookEveryMs = 10;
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

bool PressGuard::blocks (juce::Point<int> point)
{
    const auto now = PlatformClock::millisecondCounter();
    if (! logic.isWatching (now) || ! logic.isNearPress (point))
        return false;
    return logic.blocks (now, point, layer.findBeneath (point));
}

void PressGuard::mouseDown (const juce::MouseEvent& e)
{
    // Presses that the shield took are not presses of a control.
    if (e.originalComponent == nullptr || e.originalComponent == &layer.getShield())
        return;

    logic.pressed (PlatformClock::millisecondCounter(), e.getEventRelativeTo (&host).getPosition(), e.originalComponent);
    // What the press changed at once (a button that hides and shows another in its place).
    look();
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
    if (logic.isWatching (PlatformClock::millisecondCounter()))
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
