/*
 * Tests the keyboard strip's octave map, velocity control, bar dragging and placement. The
 * OctaveMapLogic functions and KeyBrd::draggedY are static and checked on numbers alone; the other
 * tests build a KeyBrd on a MidiCntrState and read its child components and the state it writes.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "pages/keys/KeyBrd.h"
#include "pages/keys/OctaveMapLogic.h"

TEST (OctaveMap, AClickCentresThePlayedWindowOnWholeOctaves)
{
    EXPECT_EQ (OctaveMapLogic::startNoteForClick (100.0f, 0.7f), 24);

    // Start notes come down to a multiple of 12 within 0..72: 47 gives 36, and notes below 0 or
    // above 72 stop at 0 or 72.
    const std::pair<int, int> snaps[] { { -5, 0 }, { 0, 0 }, { 11, 0 }, { 12, 12 }, { 47, 36 }, { 72, 72 }, { 127, 72 } };
    for (const auto& [note, start] : snaps)
        EXPECT_EQ (OctaveMapLogic::snapStartNote (note), start) << note;

    // Cases are (note, x): the x of a note on the octave map's drawing.
    const std::pair<int, int> xs[] { { 0, 0 }, { 1, 4 }, { 11, 26 }, { 12, 25 }, { 36, 75 }, { 96, 200 } };
    for (const auto& [note, x] : xs)
        EXPECT_EQ (OctaveMapLogic::noteX (note), x) << note;
}

TEST (KeyBrdControls, OctaveMapAndVelocityControlKeepTheirState)
{
    MidiCntrState state;
    // The octave shift is set before the strip is built, so the strip starts on 2 * 12 = 24.
    state.octaveShift = 2;
    KeyBrd strip (state);
    EXPECT_EQ (strip.octaveStrip.getStartNote(), 24);
    EXPECT_EQ (strip.octaveStrip.octave, 2);

    strip.octaveStrip.chooseAt (100.0f);
    EXPECT_EQ (strip.octaveStrip.octave, 2);
    // A click further right moves the window to start at 72; a click at a negative x leaves it
    // there.
    strip.octaveStrip.chooseAt (180.0f);
    EXPECT_EQ (strip.octaveStrip.getStartNote(), 72);
    strip.octaveStrip.chooseAt (-1.0f);
    EXPECT_EQ (strip.octaveStrip.getStartNote(), 72);

    EXPECT_EQ (strip.velocityControl.getValue(), 100);
    // Values outside 0..127 are kept at the nearest end before they reach the state.
    const std::pair<int, int> values[] { { 200, 127 }, { -4, 0 }, { 5, 5 }, { 64, 64 } };
    for (const auto& [in, out] : values)
    {
        strip.velocityControl.setValue (in);
        EXPECT_EQ (state.keyboardVelocity, out) << in;
    }
    EXPECT_EQ (VelIndClass::valueText (5), "5");
    // 4 is shown as "KBD" rather than a number.
    EXPECT_EQ (VelIndClass::valueText (4), "KBD");
}

TEST (KeyBrdControls, DraggingTheBarStaysInsideTheEditor)
{
    // Cases are (strip y, mouse y, y where the press began, new y). In the first and third, the
    // result is strip y + mouse y - press y; a drag far up stops at 64.
    const std::tuple<int, int, int, int> cases[] {
        { 558, 10, 5, 563 }, { 558, 130, 5, 730 }, { 558, 127, 5, 680 }, { 100, -200, 5, 64 },
    };
    for (const auto& [stripY, mouseY, pressY, expected] : cases)
        EXPECT_EQ (KeyBrd::draggedY (stripY, mouseY, pressY), expected) << stripY << " " << mouseY;
}

TEST (KeyBrdControls, PlacingLaysTheStripOut)
{
    MidiCntrState state;
    KeyBrd strip (state);
    strip.setScale (1.0f);
    strip.place (558, 996, 172);
    EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (16, 558, 996, 172));
    EXPECT_EQ (strip.pianoPad.getBounds(), juce::Rectangle<int> (180, 20, 786, 152));
    EXPECT_EQ (strip.pianoPad.getOverlay().getBounds(), juce::Rectangle<int> (0, 0, 786, 152));
    // The octave strip is centred in the 996-pixel width, (996 - 188) / 2.
    EXPECT_EQ (strip.octaveStrip.getX(), (996 - 188) / 2);
    EXPECT_EQ (strip.pitchWheel.getBounds(), juce::Rectangle<int> (86, 45, 31, 112));
    EXPECT_EQ (strip.modWheel.getBounds(), juce::Rectangle<int> (136, 45, 31, 112));
    // Both wheels start in their rest positions, pitch in the middle and modulation at 0.
    EXPECT_EQ (strip.pitchWheel.getPosition(), 64);
    EXPECT_EQ (strip.modWheel.getPosition(), 0);
}
