/*
 * Tests StsContLogic, the state behind a control, with no drawing involved. configure sets range
 * and style, setValue feeds the shown value, and the mouse and wheel handlers each return an
 * optional Event of a kind and a value, which the tests compare whole. fed returns a logic already
 * configured and fed. The tables cover knob and fader frames, the drawbar offset, and what
 * presses, releases, drags and wheel steps send for each style. They also check that presses and
 * drags leave value as it was, since only setValue changes it.
 */
#include <gtest/gtest.h>

#include "widgets/StsContLogic.h"

#include <tuple>
#include <vector>

namespace
{
using Event = StsContLogic::Event;

// Configures first, then feeds; setValue clamps into the range, as the knob table checks with 200
// in 0..127.
StsContLogic fed (int minimum, int maximum, int style, int value, bool caption = false)
{
    StsContLogic l;
    l.configure (minimum, maximum, style, caption);
    l.setValue (value);
    return l;
}

// A function, so table rows can read none() wherever no Event is expected.
std::optional<Event> none() { return std::nullopt; }
} // namespace

TEST (StsContLogic, KnobFrameForValue)
{
    struct Case { int minimum, maximum, value, frame; };
    // Frames run from 0 to 63 across the range. Value 2 of 0..127 already gives frame 1 and 64
    // gives 32. Values beyond the range clamp, so 200 gives 63, and a range of a single value
    // stays at frame 0.
    for (auto c : { Case { 0, 127, 1, 0 }, { 0, 127, 2, 1 }, { 0, 127, 64, 32 }, { 0, 127, 0, 0 }, { 0, 127, 127, 63 },
                    { 0, 127, 200, 63 }, { -64, 63, -64, 0 }, { -64, 63, 63, 63 }, { 0, 7, 7, 63 }, { 5, 5, 5, 0 } })
    {
        auto l = fed (c.minimum, c.maximum, 3, c.value);
        EXPECT_EQ (l.knobFrame, c.frame) << c.minimum << ".." << c.maximum << " value " << c.value;
        EXPECT_EQ (l.value, std::max (c.minimum, std::min (c.maximum, c.value)));
    }
}

TEST (StsContLogic, FaderFrameForValue)
{
    struct Case { int minimum, maximum, value, frame; };
    // The fader frame counts down from 134 at the minimum to 1 at the maximum: 0 in -96..24 gives
    // 27, and 50 in 0..100 gives 67.
    for (auto c : { Case { -96, 24, 0, 27 }, { -96, 24, 24, 1 }, { -96, 24, -96, 134 }, { -96, 24, 99, 1 },
                    { 0, 127, 127, 1 }, { 0, 127, 0, 134 }, { 0, 100, 50, 67 },
                    // Ranges shorter than the track still move the cap; a zero range never divides.
                    { 0, 7, 0, 134 }, { 0, 1, 1, 1 }, { 3, 3, 3, 1 } })
    {
        auto l = fed (c.minimum, c.maximum, 4, c.value);
        EXPECT_EQ (l.faderFrame, c.frame) << c.minimum << ".." << c.maximum << " value " << c.value;
    }
}

TEST (StsContLogic, ConfigureStartsBelowTheRangeWithTheFaderAtTheBottom)
{
    struct Case { int style, minimum, maximum, frame; float step; int capHeight; };
    // Each range is the one giving one unit per pixel for its style, so the step field range is
    // 1.0; a zero range gives 0.0 and frame 1. The value starts at minimum - 1, and isFed stays
    // false until setValue.
    for (auto c : { Case { 4, 0, 133, 134, 1.0f, 13 }, { 10, 0, 137, 138, 1.0f, 13 }, { 77, 0, 109, 110, 1.0f, 41 },
                    { 4, 0, 0, 1, 0.0f, 13 } })
    {
        StsContLogic l;
        l.configure (c.minimum, c.maximum, c.style, false);
        EXPECT_EQ (l.value, c.minimum - 1);
        EXPECT_FALSE (l.isFed());
        EXPECT_EQ (l.faderFrame, c.frame) << "style " << c.style;
        EXPECT_FLOAT_EQ (l.range, c.step);
        EXPECT_EQ (l.capHeight, c.capHeight);
    }
    StsContLogic knob9;
    knob9.configure (0, 127, 9, false);
    // Style 9 starts its knob at frame 2, not 0.
    EXPECT_EQ (knob9.knobFrame, 2);
}

TEST (StsContLogic, DrawbarOffset)
{
    struct Case { int maximum, value, offset; };
    // With maximum 8 the offset runs from -3 at 0 to -91 at 8, and with maximum 127 from -3 to
    // -94. Values outside clamp, so -1 gives -3 and 9 gives -91, and maximum 64 gives 0.
    for (auto c : { Case { 8, 0, -3 }, { 8, 4, -46 }, { 8, 8, -91 }, { 8, -1, -3 }, { 8, 9, -91 }, { 127, 0, -3 },
                    { 127, 100, -75 }, { 127, 127, -94 }, { 64, 10, 0 } })
        EXPECT_EQ (StsContLogic::drawbarOffset (c.value, c.maximum), c.offset) << c.maximum << " / " << c.value;
}

TEST (StsContLogic, PressAndReleaseOfPlatesTogglesAndSwitches)
{
    // Each case: style, range, value, press (x, y), release y, events of press and release.
    struct Case { const char* what; int style, minimum, maximum, value; float px, py, ry; std::optional<Event> down, up; bool pressed; };
    // Push plate 0 arms only when pressed at y 12 or more, and a release at y 14 sends kind 4 with
    // its value, while one at y 12 sends nothing. LED and toggle styles send kind 6 with the
    // flipped value on the press, and value 5 counts as lit. Step plates send kind 7 with the next
    // value on a release at y 14, wrapping from maximum to minimum. Switch 13 sends the maximum
    // from the minimum and the minimum otherwise.
    const std::vector<Case> cases {
        { "push, press above the plate", 0, 0, 127, 5, 10, 8, 20, none(), none(), false },
        { "push, release on the caption edge", 0, 0, 127, 5, 10, 12, 12, none(), none(), true },
        { "push, click", 0, 0, 127, 5, 10, 12, 14, none(), Event { 4, 5 }, true },
        { "LED on its lamp", 1, 0, 1, 0, 10, 5, 5, Event { 6, 1 }, none(), true },
        { "LED lit", 1, 0, 1, 1, 24, 5, 5, Event { 6, 0 }, none(), true },
        { "LED beside its lamp", 1, 0, 1, 0, 25, 5, 5, none(), none(), false },
        { "LED from a value of 5", 1, 0, 127, 5, 1, 5, 5, Event { 6, 0 }, none(), true },
        { "toggle on press", 5, 0, 1, 0, 1, 1, 1, Event { 6, 1 }, none(), false },
        { "step plate", 8, 0, 3, 1, 5, 12, 14, none(), Event { 7, 2 }, true },
        { "step plate wraps", 8, 0, 3, 3, 5, 12, 14, none(), Event { 7, 0 }, true },
        { "step plate released high", 8, 0, 3, 1, 5, 12, 13, none(), none(), true },
        { "step plate pressed high", 8, 0, 3, 1, 5, 10, 20, none(), none(), false },
        { "switch at minimum", 13, 0, 127, 0, 5, 5, 5, Event { 6, 127 }, none(), true },
        { "switch in the middle", 13, 0, 127, 64, 5, 5, 5, Event { 6, 0 }, none(), true },
        { "switch at maximum", 13, 10, 20, 20, 5, 5, 5, Event { 6, 10 }, none(), true },
        // LED button 60 wide: the lamp spans 20 < x < 40.
        { "LED button on its lamp", 101, 0, 1, 0, 21, 5, 5, Event { 6, 1 }, none(), true },
        { "LED button left edge", 101, 0, 1, 0, 20, 5, 5, none(), none(), false },
        { "LED button right edge", 101, 0, 1, 0, 40, 5, 5, none(), none(), false },
        { "labelled step plate", 203, 0, 2, 2, 5, 5, 5, none(), Event { 7, 0 }, true },
        { "small key", 200, 0, 1, 0, 5, 5, 5, none(), none(), false },
        { "number plate", 202, 0, 99, 3, 5, 5, 5, none(), none(), false },
        { "unknown style", 55, 0, 99, 3, 5, 5, 5, none(), none(), false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto l = fed (c.minimum, c.maximum, c.style, c.value);
        // 60 is the width passed to mouseDown, which places the lamp of LED button 101.
        EXPECT_EQ (l.mouseDown (c.px, c.py, 60).event, c.down);
        EXPECT_EQ (l.pressed, c.pressed);
        EXPECT_EQ (l.mouseUp (c.px, c.ry).event, c.up);
        EXPECT_FALSE (l.pressed);
        EXPECT_EQ (l.value, c.value) << "the mouse never changes the shown value";
    }
}

TEST (StsContLogic, DragsOfKnobsAndFaders)
{
    // Each case: style, range, caption, value, press point, drag point, event of the drag.
    struct Case { const char* what; int style, minimum, maximum; bool caption; int value; float px, py, dx, dy; std::optional<Event> event; };
    const std::vector<Case> cases {
        { "knob one step per pixel right", 3, 0, 127, false, 64, 10, 10, 15, 10, Event { 1, 69 } },
        { "knob up increases", 3, 0, 127, false, 64, 10, 10, 10, 0, Event { 1, 74 } },
        { "knob down decreases", 3, 0, 127, false, 64, 10, 10, 10, 30, Event { 1, 44 } },
        { "knob clamps at maximum", 3, 0, 127, false, 120, 10, 10, 60, 10, Event { 1, 127 } },
        { "knob unchanged", 3, 0, 127, false, 64, 10, 10, 10, 10, none() },
        { "knob at maximum pushed on", 3, 0, 127, false, 127, 10, 10, 30, 10, none() },
        { "short knob, 14 pixels", 3, 0, 7, false, 3, 10, 10, 24, 10, none() },
        { "short knob, 15 pixels", 3, 0, 7, false, 3, 10, 10, 25, 10, Event { 1, 4 } },
        { "short knob, 15 pixels up", 3, 0, 7, false, 3, 10, 30, 10, 15, Event { 1, 4 } },
        { "short knob, 14 left", 3, 0, 7, false, 3, 24, 10, 10, 10, none() },
        { "knob without drawing", 9, 0, 127, false, 64, 10, 10, 40, 10, none() },
        // Fader 0..133 (one unit per pixel): new = 133 - (int) (y - 6).
        { "fader at the top", 4, 0, 133, false, 0, 5, 50, 5, 6, Event { 1, 133 } },
        { "fader in the middle", 4, 0, 133, false, 0, 5, 50, 5, 72.5f, Event { 1, 67 } },
        { "fader below the track", 4, 0, 133, false, 10, 5, 50, 5, 300, Event { 1, 0 } },
        { "fader same value", 4, 0, 133, false, 67, 5, 50, 5, 72, none() },
        { "fader with caption adds 14", 4, 0, 133, true, 0, 5, 50, 5, 72, Event { 1, 81 } },
        { "level fader", 4, -96, 24, false, 5, 5, 50, 5, 33, Event { 1, 0 } },
        { "short fader drags", 4, 0, 7, false, 0, 5, 50, 5, 6, Event { 1, 7 } },
        { "zero range fader", 4, 5, 5, false, 5, 5, 50, 5, 80, none() },
        { "vertical slider ignores caption", 10, 0, 137, true, 0, 5, 50, 5, 37, Event { 1, 106 } },
        { "drawbar", 77, 0, 109, false, 0, 5, 50, 5, 20, Event { 1, 109 } },
        { "drawbar low", 77, 0, 109, false, 0, 5, 50, 5, 100, Event { 1, 29 } },
        { "LED does not drag", 1, 0, 1, false, 0, 5, 5, 40, 40, none() },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto l = fed (c.minimum, c.maximum, c.style, c.value, c.caption);
        l.mouseDown (c.px, c.py, 40);
        // The drag reports the new value, but value stays until the page feeds it back.
        EXPECT_EQ (l.mouseDrag (c.dx, c.dy).event, c.event);
        EXPECT_EQ (l.value, c.value);
        l.mouseUp (c.dx, c.dy);
        EXPECT_FALSE (l.dragging);
        // A further drag after mouseUp must send nothing, since dragging has ended.
        EXPECT_EQ (l.mouseDrag (c.dx + 50, c.dy - 50).event, none()) << "no drag after the release";
    }
}

TEST (StsContLogic, DragStepsCompareWithTheShownValueNotTheLastSent)
{
    // Pressing at (0, 0) makes every drag to (5, 0) a move of 5 pixels right. Repeating it resends
    // 69 because the comparison is against value, still 64, while newValue keeps the last sent 69.
    // Once setValue (69) arrives, the same drag matches the shown value and sends nothing.
    auto l = fed (0, 127, 3, 64);
    l.mouseDown (0, 0, 40);
    EXPECT_EQ (l.mouseDrag (5, 0).event, (Event { 1, 69 }));
    EXPECT_EQ (l.mouseDrag (5, 0).event, (Event { 1, 69 })) << "sent again while the page has not answered";
    EXPECT_EQ (l.newValue, 69);
    l.setValue (69);
    EXPECT_EQ (l.mouseDrag (5, 0).event, none());
}

TEST (StsContLogic, WheelStepsOneAndClamps)
{
    struct Case { int style, minimum, maximum, value; float delta; std::optional<Event> event; };
    // Any positive delta steps +1 and any negative one -1, whatever its size, so 0.1 gives 65. A
    // step past the range, or a zero delta, sends nothing. Style 55, which ignores presses, still
    // wheels.
    for (auto c : { Case { 3, 0, 127, 64, 0.1f, Event { 1, 65 } }, { 3, 0, 127, 64, -0.5f, Event { 1, 63 } },
                    { 3, 0, 127, 127, 1.0f, none() }, { 4, -96, 24, -96, -1.0f, none() }, { 4, 0, 127, 64, 0.0f, none() },
                    { 200, 0, 1, 0, 1.0f, Event { 1, 1 } }, { 202, 1, 16, 16, 1.0f, none() }, { 55, 0, 9, 4, 1.0f, Event { 1, 5 } } })
    {
        auto l = fed (c.minimum, c.maximum, c.style, c.value);
        EXPECT_EQ (l.wheel (c.delta).event, c.event) << "style " << c.style << " value " << c.value << " delta " << c.delta;
    }

    // A control not yet fed wheels into its range.
    StsContLogic unfed;
    unfed.configure (0, 127, 3, false);
    // Unfed, the value is minimum - 1, so a step up lands on 0, and a step down is clamped up to 0
    // as well.
    EXPECT_EQ (unfed.wheel (1.0f).event, (Event { 1, 0 }));
    EXPECT_EQ (unfed.wheel (-1.0f).event, (Event { 1, 0 }));
}

TEST (StsContLogic, HoverOnlyWhenAskedFor)
{
    auto l = fed (0, 127, 3, 10);
    EXPECT_EQ (l.mouseEnter().event, none());
    EXPECT_EQ (l.mouseExit().event, none());
    l.hoverEvents = true;
    // Kind 2 on enter and 3 on exit, both with value 0.
    EXPECT_EQ (l.mouseEnter().event, (Event { 2, 0 }));
    EXPECT_EQ (l.mouseExit().event, (Event { 3, 0 }));
}
