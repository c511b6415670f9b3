#pragma once

#include <optional>

#include <juce_gui_basics/juce_gui_basics.h>

/** The large data-entry knob of the selector pages: an endless encoder with positions
    0..35. Every change records whether the position went up or down and sends a change
    message; the page reads `direction` and moves its list by one row. Message thread. */
class BigKnob : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    static constexpr int maximum = 35;
    static constexpr float turnRange = 35.0f;

    BigKnob();

    /** Angle in degrees, clockwise from straight below the point (50, 50), of a mouse
        position; none exactly over that point, where the angle is undefined. */
    static std::optional<float> angleAt (float x, float y);
    /** The position an angle selects, limited to 0..maximum. */
    static int positionForAngle (float angle);

    /** What a drag to (x, y) does: sets the position from the angle. */
    void dragTo (float x, float y);
    /** What the mouse wheel does: one step up or down, wrapping around the ends. */
    void wheel (float deltaY);

    int getPosition() const noexcept { return position; }

    void mouseDrag (const juce::MouseEvent& e) override { dragTo (e.position.x, e.position.y); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& w) override { wheel (w.deltaY); }
    void paint (juce::Graphics& g) override;

    /** +1 when the last change raised the position, -1 when it lowered it. */
    int direction = 0;

private:
    void moveTo (int newPosition);

    int position = 0;
    int previousPosition = 0;
    juce::Image knobImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BigKnob)
};
