/*
 * Turns mouse drags into knob positions via the angle around (50, 50), steps them by the wheel,
 * and broadcasts each real change with its direction.
 */
#include "widgets/BigKnob.h"

#include <cmath>

#include "widgets/SkinImage.h"

BigKnob::BigKnob()
    : knobImage (SkinImage::get ("dataEntryKnob"))
{
    setSize (120, 120);
}

std::optional<float> BigKnob::angleAt (float x, float y)
{
    // Over the centre both differences are 0 and the angle is undefined: no change.
    if (x == 50.0f && y == 50.0f)
        return std::nullopt;

    // Multiplying the arctangent by 57.295828 turns radians into degrees; y equal to 50 gives no
    // quotient, so d is 0.
    const auto d = y != 50.0f ? std::atan ((x - 50.0f) / (y - 50.0f)) * 57.295828f : 0.0f;
    float angle = 0.0f;
    // Example (60, 60): d = 45, angle 360 - 45 = 315; (40, 60): d = -45, angle 45.
    if (x > 50.0f)
        angle = y < 50.0f ? 180.0f - d : (y == 50.0f ? 270.0f : 360.0f - d);
    else if (x == 50.0f)
        angle = y < 50.0f ? 180.0f : 0.0f;
    else
        angle = y > 50.0f ? -d : (y < 50.0f ? 180.0f - d : 90.0f);
    return juce::jlimit (0.0f, 360.0f, angle);
}

int BigKnob::positionForAngle (float angle)
{
    // An angle of 315 gives 35 / 360 × 315 = 30.6, truncated to position 30; 360 gives 35.
    return juce::jlimit (0, maximum, (int) (turnRange / 360.0f * angle));
}

void BigKnob::dragTo (float x, float y)
{
    if (const auto angle = angleAt (x, y))
        moveTo (positionForAngle (*angle));
}

void BigKnob::wheel (float deltaY)
{
    if (deltaY == 0.0f)
        return;
    // Any wheel movement is a single step, whatever its size.
    auto next = position + (deltaY > 0.0f ? 1 : -1);
    // Up from 35 wraps to 0 and down from 0 wraps to 35.
    if (next > maximum)
        next = 0;
    else if (next < 0)
        next = maximum;
    moveTo (next);
}

void BigKnob::moveTo (int newPosition)
{
    // An unchanged position sends no message and keeps the old direction.
    if (newPosition == position)
        return;
    // The direction compares positions, so a wrap from the top to 0 reads as a step down.
    direction = newPosition > previousPosition ? 1 : -1;
    position = previousPosition = newPosition;
    sendChangeMessage();
    repaint();
}

void BigKnob::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    // Scales the image's 260 by 260 region from (20, 20) into 120 by 120 at (4, 4).
    if (knobImage.isValid())
        g.drawImage (knobImage, 4, 4, 120, 120, 20, 20, 260, 260);
}
