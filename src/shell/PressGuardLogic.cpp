/*
 * Keeps the press guard's rules apart from JUCE's events. A press records its point, its target
 * and its moment on two clocks. For an interval after that moment, a press near that point is
 * blocked once something other than the pressed target lies beneath it. The first such block marks
 * the control as appeared and restarts the interval from that moment.
 */
#include "shell/PressGuardLogic.h"

#include <cstdlib>

void PressGuardLogic::EditorClock::look (uint32_t counterMs) noexcept
{
    // Unsigned subtraction keeps the step right across the counter's wrap. A gap longer than two
    // looks (the editor stalled) adds only one lookMs, so the editor's clock lags behind a stall.
    const auto step = counterMs - lastLook;
    time += step <= 2 * lookMs ? step : lookMs;
    lastLook = counterMs;
}

uint32_t PressGuardLogic::EditorClock::read (uint32_t counterMs) const noexcept
{
    // No more than a look adds, however late it comes: the clock never runs back.
    return time + juce::jmin (counterMs - lastLook, lookMs);
}

void PressGuardLogic::pressed (Moment now, juce::Point<int> point, const void* target) noexcept
{
    pressSeen = true;
    appeared = false;
    start = now;
    pressPoint = point;
    pressTarget = target;
}

void PressGuardLogic::released (Moment now) noexcept
{
    // A release restarts the interval only while nothing has appeared yet; after an appearance,
    // the interval keeps counting from that appearance.
    if (pressSeen && ! appeared)
        start = now;
}

bool PressGuardLogic::isNearPress (juce::Point<int> point) const noexcept
{
    return pressSeen && std::abs (point.x - pressPoint.x) < nearPixels && std::abs (point.y - pressPoint.y) < nearPixels;
}

bool PressGuardLogic::isWatching (Moment now) const noexcept
{
    // Differences of the wrapping clocks, so the guard survives their wrap.
    return pressSeen && (uint32_t) (now.editor - start.editor) < (uint32_t) interval
           && (uint32_t) (now.input - start.input) < (uint32_t) interval;
}

bool PressGuardLogic::wouldBlock (Moment now, juce::Point<int> point, const void* beneath) const noexcept
{
    return isWatching (now) && isNearPress (point) && (appeared || beneath != pressTarget);
}

bool PressGuardLogic::blocks (Moment now, juce::Point<int> point, const void* beneath) noexcept
{
    if (! wouldBlock (now, point, beneath))
        return false;
    if (! appeared)
    {
        appeared = true;
        start = now;
    }
    return true;
}
