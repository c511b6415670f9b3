/*
 * Holds the value control's state and turns mouse, wheel and hover input into Actions without
 * touching a window. Each handler updates pressed, dragging or newValue and returns an optional
 * event (kind and value) together with a repaint flag. configure must run first: it sets the
 * range, the unfed value one below the minimum, and the frame geometry that setValue and the drag
 * handlers read. value itself changes only through setValue.
 */
#include "widgets/StsContLogic.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

void StsContLogic::configure (int minimumValue, int maximumValue, int controlStyle, bool caption)
{
    minimum = minimumValue;
    maximum = maximumValue;
    value = minimum - 1;
    style = controlStyle;
    hasCaption = caption;

    switch (style)
    {
        case 3:
            knobFrame = 0;
            range = (float) (maximum - minimum);
            break;
        case 4:
        case 10:
        case 77:
            // Fader styles get a cap height and a value-per-pixel step for their track length. For
            // example, style 4 over 0..266 gets step 266 / 133 = 2 and starts at frame 266 / 2 + 1
            // = 134, the minimum's position.
            capHeight = style == 77 ? 41 : 13;
            range = faderStep (minimum, maximum, style == 4 ? 133 : (style == 10 ? 137 : 109));
            faderFrame = faderFrameFor (minimum, maximum, range);
            break;
        case 9:
            // Style 9 keeps knob frame 2, since setValue recomputes frames only for styles 3 and
            // 4.
            knobFrame = 2;
            break;
        default:
            break;
    }
}

int StsContLogic::clampValue (int v) const noexcept
{
    return std::max (minimum, std::min (maximum, v));
}

void StsContLogic::setValue (int v)
{
    value = clampValue (v);
    if (style == 3)
        knobFrame = knobFrameFor (value, minimum, maximum);
    else if (style == 4)
        faderFrame = faderFrameFor (value, maximum, range);
}

// Frames run 0..63 over 290 units divided by 4.6. For 0..127, value 0 gives 0; value 64 gives (290
// - 63 × 290 / 127) / 4.6 ≈ 31.8, rounded to 32; value 127 gives 63.04, clamped to 63.
int StsContLogic::knobFrameFor (int v, int minimumValue, int maximumValue) noexcept
{
    const auto r = (float) (maximumValue - minimumValue);
    if (r == 0.0f)
        return 0;
    const auto fromTop = (double) (r - (float) (v - minimumValue));
    const auto position = (290.0 - fromTop * (290.0 / (double) r)) / 4.6;
    return juce::roundToInt (std::max (0.0, std::min (63.0, position)));
}

float StsContLogic::faderStep (int minimumValue, int maximumValue, int trackPixels) noexcept
{
    // In floating point: an integer step is 0 for ranges shorter than the track.
    return trackPixels > 0 ? (float) (maximumValue - minimumValue) / (float) trackPixels : 0.0f;
}

// The result is truncated: with step 2 and maximum 266, value 266 gives frame 1 and value 0 gives
// 134.
int StsContLogic::faderFrameFor (int v, int maximumValue, float stepValue) noexcept
{
    if (stepValue == 0.0f)
        return 1;
    return (int) ((float) (maximumValue - v) / stepValue + 1.0f);
}

int StsContLogic::drawbarOffset (int v, int maximumValue) noexcept
{
    // For maximum 8 the table gives value 0 an offset of -3 and value 8 an offset of -91. For
    // maximum 127 the offset is -(v × 0.72 + 3), truncated: value 100 gives -75.
    if (maximumValue == 8)
    {
        static constexpr int offsets[] = { -3, -14, -25, -36, -46, -55, -67, -78, -91 };
        return offsets[std::max (0, std::min (8, v))];
    }
    if (maximumValue == 127)
        return (int) -((double) std::max (0, std::min (127, v)) * 0.72 + 3.0);
    return 0;
}

StsContLogic::Action StsContLogic::toggle()
{
    // Style 13 sends the minimum to the maximum and any other value to the minimum; the other
    // styles report 0 for any nonzero value and 1 otherwise. Only newValue changes here.
    if (style == 13)
        newValue = value == minimum ? maximum : minimum;
    else
        newValue = value == 0 ? 1 : 0;
    return { Event { 6, newValue }, true };
}

StsContLogic::Action StsContLogic::step() const
{
    // Wraps past the maximum: over 0..3, value 3 reports 0, and an unfed value of minimum - 1
    // reports the minimum.
    auto next = value + 1;
    if (next > maximum)
        next = minimum;
    return { Event { 7, next }, true };
}

StsContLogic::Action StsContLogic::mouseDown (float x, float y, int width)
{
    pressX = (int) x;
    pressY = (int) y;
    const auto s = scale;

    switch (style)
    {
        case 0:
            pressed = y > 10.0f * s;
            return {};
        case 1:
            if (x < 25.0f * s)
            {
                pressed = true;
                return toggle();
            }
            return {};
        case 3:
        case 9:
            dragStart = value;
            dragging = true;
            return {};
        case 4:
        case 10:
        case 77:
            dragStart = value;
            dragging = true;
            return { {}, true };
        case 5:
        {
            auto a = toggle();
            a.repaint = false;
            return a;
        }
        case 8:
            if (y > 10.0f * s)
            {
                pressed = true;
                return { {}, true };
            }
            return {};
        case 13:
            pressed = true;
            return toggle();
        case 101:
        {
            // The hit zone is 20 units wide, centred with integer division before scaling; width
            // 40 at scale 1 accepts only 10 < x < 30.
            const auto left = (float) ((width - 20) / 2) * s;
            if (left < x && x < left + 20.0f * s)
            {
                pressed = true;
                return toggle();
            }
            return {};
        }
        case 203:
            pressed = true;
            return { {}, true };
        default:
            return {};
    }
}

StsContLogic::Action StsContLogic::mouseDrag (float x, float y)
{
    if (! dragging)
        return {};

    int computed = 0;
    switch (style)
    {
        case 3:
        {
            // Rightward and upward moves add whole steps, and each axis truncates toward zero on
            // its own. Below maximum 15, each step is 15 pixels, so dx 30 and dy -15 add 3;
            // otherwise a step is knobDivisor pixels.
            const auto dx = (int) x - pressX, dy = (int) y - pressY;
            if (maximum < 15)
                computed = dragStart + dx / 15 - dy / 15;
            else
                computed = dragStart + (int) ((float) dx / knobDivisor) - (int) ((float) dy / knobDivisor);
            break;
        }
        case 4:
        case 10:
        case 77:
            // The pointer height, less half the cap (integer half), is multiplied by the value per
            // pixel: with step 2, capHeight 13 and y 56, the value is 266 - (56 - 6) × 2 = 166.
            computed = maximum - (int) ((y - (float) (capHeight / 2)) * range);
            if (style == 4 && hasCaption)
                computed = (int) (14.0f * scale + (float) computed);
            break;
        default:
            return {};
    }

    newValue = clampValue (computed);
    // Kind 1 is reported only on a change; value itself waits for the page to call setValue.
    if (newValue != value)
        return { Event { 1, newValue }, false };
    return {};
}

StsContLogic::Action StsContLogic::mouseUp (float, float y)
{
    Action a;
    const auto s = scale;
    switch (style)
    {
        case 0:
            if (pressed && y > 13.0f * s)
                a.event = Event { 4, value };
            break;
        case 1:
        case 13:
        case 101:
            a.repaint = pressed;
            break;
        case 8:
            a.repaint = pressed;
            if (pressed && y > 13.0f * s)
                a = step();
            break;
        case 203:
            if (pressed)
                a = step();
            break;
        default:
            break;
    }
    // Both flags are cleared on every release, after the cases above have read pressed.
    dragging = false;
    pressed = false;
    return a;
}

StsContLogic::Action StsContLogic::wheel (float deltaY) const
{
    if (deltaY == 0.0f)
        return {};
    // A positive delta moves up by one. At either end of the range the clamp leaves the value
    // unchanged, and nothing is reported.
    const auto next = clampValue (deltaY > 0.0f ? value + 1 : value - 1);
    if (next != value)
        return { Event { 1, next }, false };
    return {};
}

StsContLogic::Action StsContLogic::mouseEnter() const
{
    return hoverEvents ? Action { Event { 2, 0 }, false } : Action {};
}

StsContLogic::Action StsContLogic::mouseExit() const
{
    return hoverEvents ? Action { Event { 3, 0 }, false } : Action {};
}
