/*
 * Tests the wheel control: clamping of its 0 to 127 position, the mapping of a position to one of
 * 35 picture frames, and which changes it reports to change listeners. It also covers how mouse
 * presses, drags, releases and wheel turns move the control. WheelLog collects the position seen
 * at each change message, and take() dispatches pending messages first, so each step's
 * expectations cover exactly the messages that step caused.
 */
#include <gtest/gtest.h>

#include "widgets/WheelCnt.h"

namespace
{
/** Records the wheel's position at every change message. */
struct WheelLog : juce::ChangeListener
{
    explicit WheelLog (WheelCnt& w) : wheel (w) { wheel.addChangeListener (this); }
    ~WheelLog() override { wheel.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { seen.push_back (wheel.getPosition()); }

    /** Delivers a pending message now and returns the positions heard since the last call. */
    std::vector<int> take()
    {
        // Change broadcasts arrive asynchronously. dispatchPendingMessages delivers a waiting one
        // now, so the log reflects the last call without running a message loop.
        wheel.dispatchPendingMessages();
        auto result = seen;
        seen.clear();
        return result;
    }

    WheelCnt& wheel;
    std::vector<int> seen;
};
} // namespace

TEST (WheelCnt, FrameForPosition)
{
    // Frames are coarse: positions 0 and 1 share frame 0, 63 and 64 fall on either side of the
    // 16/17 step, and 127 gives the last frame, 34.
    const std::pair<int, int> cases[] = { { 0, 0 }, { 1, 0 }, { 4, 1 }, { 63, 16 }, { 64, 17 }, { 126, 33 }, { 127, 34 } };
    for (const auto& [position, frame] : cases)
        EXPECT_EQ (WheelCnt::frameFor (position), frame) << position;
}

TEST (WheelCnt, ConstructionClampsThePosition)
{
    const struct
    {
        int given, position, frame;
    } cases[] = { { 64, 64, 17 }, { 0, 0, 0 }, { 200, 127, 34 }, { -3, 0, 0 } };
    for (const auto& c : cases)
    {
        WheelCnt wheel (c.given, false);
        EXPECT_EQ (wheel.getPosition(), c.position) << c.given;
        EXPECT_EQ (wheel.getFrame(), c.frame) << c.given;
        EXPECT_TRUE (wheel.isOpaque());
    }
}

TEST (WheelCnt, SetPositionClampsAndNotifiesOnlyOnChange)
{
    WheelCnt wheel (10, false);
    WheelLog log (wheel);
    const struct
    {
        // notify is passed to setPosition. heard lists the positions the listener should receive
        // for that step alone.
        int p;
        bool notify;
        int position, frame;
        std::vector<int> heard;
    } steps[] = {
        { 200, false, 127, 34, {} },  // a value from the instrument: shown, not reported
        { 10, false, 10, 2, {} },
        { -5, true, 0, 0, { 0 } },
        { 0, true, 0, 0, {} },        // unchanged: nothing
        { 64, true, 64, 17, { 64 } },
        { 63, true, 63, 16, { 63 } },
    };
    int i = 0;
    for (const auto& s : steps)
    {
        SCOPED_TRACE (i++);
        // With notify false the position and frame still change, but the log stays empty.
        wheel.setPosition (s.p, s.notify);
        EXPECT_EQ (wheel.getPosition(), s.position);
        EXPECT_EQ (wheel.getFrame(), s.frame);
        EXPECT_EQ (log.take(), s.heard);
    }
}

TEST (WheelCnt, MouseDragReleaseAndWheel)
{
    enum Action { press, drag, release, wheelMove };
    struct Step
    {
        Action action;
        float arg; // press/drag: y; wheel: deltaY
        int position;
        std::vector<int> heard;
    };
    const struct
    {
        const char* name;
        int start;
        bool springBack;
        std::vector<Step> steps;
    } cases[] = {
        { "pitch wheel springs back", 64, true,
          { { press, 100, 64, {} }, { drag, 64, 100, { 100 } }, { release, 0, 64, { 64 } } } },
        { "drag one step per pixel, clamped", 10, false,
          { { press, 50, 10, {} }, { drag, 20, 40, { 40 } }, { drag, 20, 40, {} }, { drag, 80, 0, { 0 } },
            { drag, 200, 0, {} }, { release, 0, 0, {} } } },
        { "drag above the top", 120, false, { { press, 10, 120, {} }, { drag, -20, 127, { 127 } } } },
        { "modulation wheel stays", 0, false,
          { { press, 30, 0, {} }, { drag, 0, 30, { 30 } }, { release, 0, 30, {} } } },
        { "spring back from the centre sends nothing", 64, true, { { press, 5, 64, {} }, { release, 0, 64, {} } } },
        { "mouse wheel", 126, false,
          { { wheelMove, 0.2f, 127, { 127 } }, { wheelMove, 0.2f, 127, {} }, { wheelMove, 0.0f, 127, {} },
            { wheelMove, -0.2f, 126, { 126 } } } },
        { "mouse wheel at the bottom", 0, true, { { wheelMove, -1.0f, 0, {} }, { wheelMove, 1.0f, 1, { 1 } } } },
    };
    // A drag moves the position one step per pixel, opposite to y. Starting at 10 and pressed at y
    // 50, a drag to y 20 gives 10 + 30 = 40, and a drag to y 80 gives -20, clamped to 0.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        WheelCnt wheel (c.start, c.springBack);
        WheelLog log (wheel);
        int i = 0;
        for (const auto& s : c.steps)
        {
            SCOPED_TRACE (i++);
            switch (s.action)
            {
                case press: wheel.press ((int) s.arg); break;
                case drag: wheel.dragTo ((int) s.arg); break;
                // A release reports only when springing back actually moves the position.
                case release: wheel.release(); break;
                // Any non-zero wheel delta moves exactly one step in its sign, whatever its size,
                // and zero does nothing. A spring-back wheel keeps the turned position.
                case wheelMove: wheel.wheel (s.arg); break;
            }
            EXPECT_EQ (wheel.getPosition(), s.position);
            EXPECT_EQ (log.take(), s.heard);
        }
    }
}

TEST (WheelCnt, ScaleMultipliesTheRememberedBounds)
{
    WheelCnt wheel (64, true);
    wheel.setBoundsUnscaled (10, 21, 33, 130);
    EXPECT_EQ (wheel.getBounds(), juce::Rectangle<int> (10, 21, 33, 130));
    wheel.setScale (1.5f);
    // Scaled bounds are computed from the remembered unscaled ones and truncated: 21 x 1.5 = 31.5
    // gives 31, and 33 x 1.5 = 49.5 gives 49. Going back to scale 1 restores them exactly.
    EXPECT_EQ (wheel.getBounds(), juce::Rectangle<int> (15, 31, 49, 195));
    wheel.setScale (1.0f);
    EXPECT_EQ (wheel.getBounds(), juce::Rectangle<int> (10, 21, 33, 130));
}

TEST (WheelCnt, PaintsTheFrameOfItsPosition)
{
    // Different positions show different pictures, and the whole face is covered.
    WheelCnt low (0, false), high (127, false);
    low.setBoundsUnscaled (0, 0, 33, 130);
    high.setBoundsUnscaled (0, 0, 33, 130);
    const auto a = low.createComponentSnapshot (low.getLocalBounds(), true, 1.0f);
    const auto b = high.createComponentSnapshot (high.getLocalBounds(), true, 1.0f);
    int differing = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 33; ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                ++differing;
    // At least one twentieth of the 4290 pixels, 214 by integer division, must differ between the
    // lowest and highest positions.
    EXPECT_GT (differing, 33 * 130 / 20);
}
