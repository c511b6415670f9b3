#include "shell/PressGuardLogic.h"

#include <cstdlib>

void PressGuardLogic::pressed (uint32_t now, juce::Point<int> point, const void* target) noexcept
{
    pressSeen = true;
    appeared = false;
    watchStart = now;
    pressPoint = point;
    pressTarget = target;
}

void PressGuardLogic::released (uint32_t now) noexcept
{
    if (pressSeen && ! appeared)
        watchStart = now;
}

bool PressGuardLogic::isNearPress (juce::Point<int> point) const noexcept
{
    return pressSeen && std::abs (point.x - pressPoint.x) < nearPixels && std::abs (point.y - pressPoint.y) < nearPixels;
}

bool PressGuardLogic::isWatching (uint32_t now) const noexcept
{
    if (! pressSeen)
        return false;
    // Differences of the wrapping counter, so the guard survives its wrap.
    return (uint32_t) (now - (appeared ? appearTime : watchStart)) < (uint32_t) interval;
}

bool PressGuardLogic::blocks (uint32_t now, juce::Point<int> point, const void* beneath) noexcept
{
    if (! isWatching (now) || ! isNearPress (point))
        return false;
    if (appeared)
        return true;
    if (beneath == pressTarget)
        return false;

    appeared = true;
    appearTime = now;
    return true;
}
