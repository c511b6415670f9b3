#include <gtest/gtest.h>

#include "widgets/BigKnob.h"

namespace
{
/** Records the knob's position and direction at every change message. */
struct KnobLog : juce::ChangeListener
{
    explicit KnobLog (BigKnob& k) : knob (k) { knob.addChangeListener (this); }
    ~KnobLog() override { knob.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { seen.push_back ({ knob.getPosition(), knob.direction }); }

    /** Delivers a pending message now and returns what arrived since the last call. */
    std::vector<std::pair<int, int>> take()
    {
        knob.dispatchPendingMessages();
        auto result = seen;
        seen.clear();
        return result;
    }

    BigKnob& knob;
    std::vector<std::pair<int, int>> seen;
};
} // namespace

TEST (BigKnob, AngleAndPositionForMousePositions)
{
    const struct
    {
        float x, y, angle;
        int position;
    } cases[] = {
        { 50, 90, 0, 0 },   // straight below
        { 10, 90, 45, 4 },  { 10, 50, 90, 8 }, { 10, 10, 135, 13 }, { 50, 10, 180, 17 },
        { 90, 10, 225, 21 }, { 90, 50, 270, 26 }, { 90, 90, 315, 30 },
        { 51, 90, 358.57f, 34 }, // just right of straight below: almost a full turn
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.x) + ", " + juce::String (c.y));
        const auto angle = BigKnob::angleAt (c.x, c.y);
        ASSERT_TRUE (angle.has_value());
        EXPECT_NEAR (*angle, c.angle, 0.01f);
        EXPECT_EQ (BigKnob::positionForAngle (*angle), c.position);
    }
    EXPECT_EQ (BigKnob::positionForAngle (360.0f), 35);
    EXPECT_EQ (BigKnob::positionForAngle (-10.0f), 0);
    // Exactly over the centre the angle is undefined.
    EXPECT_FALSE (BigKnob::angleAt (50, 50).has_value());
}

TEST (BigKnob, DragsAndWheelStepsReportPositionAndDirection)
{
    BigKnob knob;
    KnobLog log (knob);
    EXPECT_EQ (knob.getWidth(), 120);
    EXPECT_EQ (knob.direction, 0);

    enum Action { drag, wheel };
    const struct
    {
        Action action;
        float a, b; // drag: x, y; wheel: deltaY
        std::vector<std::pair<int, int>> messages; // (position, direction) heard
    } steps[] = {
        { drag, 10, 50, { { 8, 1 } } },
        { drag, 10, 51, {} },       // same position again: nothing sent
        { drag, 50, 50, {} },       // over the centre: nothing changes
        { drag, 50, 10, { { 17, 1 } } },
        { drag, 50, 90, { { 0, -1 } } },
        { wheel, -0.1f, 0, { { 35, 1 } } }, // wraps from 0 to 35 and reads as a step up
        { wheel, 0.1f, 0, { { 0, -1 } } },  // wraps from 35 to 0 and reads as a step down
        { wheel, 0.1f, 0, { { 1, 1 } } },
        { wheel, 0.0f, 0, {} },             // a horizontal-only wheel move
        { wheel, -0.5f, 0, { { 0, -1 } } },
    };
    int i = 0;
    for (const auto& s : steps)
    {
        SCOPED_TRACE (i++);
        if (s.action == drag)
            knob.dragTo (s.a, s.b);
        else
            knob.wheel (s.a);
        EXPECT_EQ (log.take(), s.messages);
    }
    EXPECT_EQ (knob.getPosition(), 0);
}

TEST (BigKnob, MouseEventsReachTheKnob)
{
    BigKnob knob;
    KnobLog log (knob);
    const juce::MouseEvent e (juce::Desktop::getInstance().getMainMouseSource(), { 90.0f, 50.0f }, {}, 0.0f, 0.0f, 0.0f,
                              0.0f, 0.0f, &knob, &knob, {}, { 90.0f, 50.0f }, {}, 1, true);
    knob.mouseDrag (e);
    EXPECT_EQ (log.take(), (std::vector<std::pair<int, int>> { { 26, 1 } }));

    juce::MouseWheelDetails w {};
    w.deltaY = -0.2f;
    knob.mouseWheelMove (e, w);
    EXPECT_EQ (log.take(), (std::vector<std::pair<int, int>> { { 25, -1 } }));
}

TEST (BigKnob, PaintsTheKnobPicture)
{
    BigKnob knob;
    const auto image = knob.createComponentSnapshot (knob.getLocalBounds(), true, 1.0f);
    // The disc is light grey at its middle.
    EXPECT_GT (image.getPixelAt (60, 60).getBrightness(), 0.5f);
}
