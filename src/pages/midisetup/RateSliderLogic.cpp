/*
 * Keeps the value as a float clamped to 0..1000 and maps pixels to it by pixelsPerUnit (0.164): x
 * = 100, which is 82 pixels into the track, gives about 500 after truncation.
 */
#include "pages/midisetup/RateSliderLogic.h"

#include <algorithm>

bool RateSliderLogic::setValue (int newValue) noexcept
{
    const auto clamped = (float) std::clamp (newValue, 0, (int) maximum);
    const auto changed = clamped != value;
    value = clamped;
    return changed;
}

bool RateSliderLogic::press (int x) noexcept
{
    leftPressed = rightPressed = dragging = false;

    // The track is x 18..182 inclusive; x of 17 and below is the left arrow, 183 and above the
    // right one.
    if (x > trackStart - 1 && x < trackEnd + 1)
    {
        dragging = true;
        dragStartX = x;
        return false;
    }

    if (x <= trackStart - 1)
    {
        leftPressed = true;
        step = -1;
    }
    else
    {
        rightPressed = true;
        step = 1;
    }
    return true;
}

bool RateSliderLogic::drag (int x) noexcept
{
    if (! dragging)
        return false;
    return setValue ((int) ((float) (x - trackStart) / pixelsPerUnit));
}

bool RateSliderLogic::tick() noexcept
{
    if (! isStepping())
        return false;
    // At 0 or 1000 a further step clamps back to the same value and returns false.
    return setValue ((int) value + step);
}

void RateSliderLogic::release() noexcept
{
    leftPressed = rightPressed = false;
    dragging = false;
}
