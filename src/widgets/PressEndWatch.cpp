#include "widgets/PressEndWatch.h"

#include "platform/PlatformClock.h"
#include "platform/PointerButtons.h"

PressEndWatch::PressEndWatch (std::function<bool()> holds, std::function<void()> end)
    : frameworkHolds (std::move (holds)), ended (std::move (end))
{
}

PressEndWatch::~PressEndWatch()
{
    stop();
}

void PressEndWatch::watch()
{
    watching = true;
    upSince = 0;
    triggerAsyncUpdate();
    startTimer (lookMs);
}

void PressEndWatch::stop()
{
    watching = false;
    upSince = 0;
    cancelPendingUpdate();
    stopTimer();
}

bool PressEndWatch::frameworkHoldsOver (const juce::Component& component)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumDraggingMouseSources(); ++i)
        if (auto* source = desktop.getDraggingMouseSource (i))
            if (auto* under = source->getComponentUnderMouse(); under == &component || component.isParentOf (under))
                return true;
    return false;
}

bool PressEndWatch::frameworkHoldsAny()
{
    return juce::Desktop::getInstance().getNumDraggingMouseSources() > 0;
}

void PressEndWatch::look()
{
    if (! watching)
        return;

    if (PointerButtons::anyHeldNow())
    {
        upSince = 0;
        return;
    }

    // The buttons are up. A release that the framework has handled would have reached the
    // owner between two looks. While the framework still holds the press, its release may
    // wait in the queue behind other work, or never come.
    if (frameworkHolds != nullptr && frameworkHolds())
    {
        const auto now = PlatformClock::millisecondCounter();
        if (upSince == 0)
        {
            upSince = juce::jmax ((juce::uint32) 1, now);
            return;
        }
        if (now - upSince < (juce::uint32) frameworkLagMs)
            return;
    }

    stop();
    if (ended != nullptr)
        ended();
}
