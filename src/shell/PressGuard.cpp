#include "shell/PressGuard.h"

#include "platform/PlatformClock.h"
#include "shell/DialogLayer.h"

namespace
{
constexpr uint32_t lookEveryMs = 10;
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

uint32_t PressGuard::guardTime() const
{
    const auto sinceLook = PlatformClock::millisecondCounter() - lastLook;
    return responsiveTime + juce::jmin (sinceLook, 2 * lookEveryMs);
}

bool PressGuard::blocks (juce::Point<int> point)
{
    const auto now = guardTime();
    if (! logic.isWatching (now) || ! logic.isNearPress (point))
        return false;
    return logic.blocks (now, point, layer.findBeneath (point));
}

void PressGuard::mouseDown (const juce::MouseEvent& e)
{
    // Presses that the shield took are not presses of a control.
    if (e.originalComponent == nullptr || e.originalComponent == &layer.getShield())
        return;

    lastLook = PlatformClock::millisecondCounter();
    logic.pressed (guardTime(), e.getEventRelativeTo (&host).getPosition(), e.originalComponent);
    // What the press changed at once (a button that hides and shows another in its place).
    look();
    startTimer ((int) lookEveryMs);
}

void PressGuard::mouseUp (const juce::MouseEvent& e)
{
    if (e.originalComponent == nullptr || e.originalComponent == &layer.getShield())
        return;

    logic.released (guardTime());
    look();
    if (! isTimerRunning() && logic.isWatching (guardTime()))
    {
        lastLook = PlatformClock::millisecondCounter();
        startTimer ((int) lookEveryMs);
    }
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
    // The guard's time runs while the editor takes its input as it comes. A look that
    // comes late was kept waiting by the editor's work, and so was the input queued
    // meanwhile (a second press made in time): its step counts as one look's.
    const auto now = PlatformClock::millisecondCounter();
    const auto step = now - lastLook;
    responsiveTime += step <= 2 * lookEveryMs ? step : lookEveryMs;
    lastLook = now;

    if (logic.isWatching (guardTime()))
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
