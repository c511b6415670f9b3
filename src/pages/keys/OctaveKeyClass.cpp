/*
 * Draws the note-range map and darkens the notes outside the 61-note window from startNote; a
 * click or drag goes through OctaveMapLogic to a snapped start note and a change message.
 */
#include "pages/keys/OctaveKeyClass.h"

#include "pages/keys/KeysArt.h"
#include "pages/keys/OctaveMapLogic.h"

OctaveKeyClass::OctaveKeyClass()
    : rangeImage (KeysArt::noteRangeMap())
{
    setOpaque (true);
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
}

void OctaveKeyClass::setStartNote (int note)
{
    startNote = OctaveMapLogic::snapStartNote (note);
    repaint();
}

void OctaveKeyClass::chooseAt (float x)
{
    // A drag beyond either edge changes nothing.
    if (x < 0.0f || x > (float) getWidth())
        return;

    setStartNote (OctaveMapLogic::startNoteForClick (x, scale));
    octave = startNote / 12;
    sendChangeMessage();
}

void OctaveKeyClass::paint (juce::Graphics& g)
{
    g.addTransform (juce::AffineTransform::scale (scale));
    g.drawImage (rangeImage, 0, 0, 269, 18, 0, 0, 269, 18);
    g.setColour (juce::Colour (0x66000000));
    // The notes above the window are darkened; e.g. start 36 shades from noteX(97), x 204, and the
    // part below from 0 to noteX(36), x 75.
    g.fillRect (OctaveMapLogic::noteX (startNote + OctaveMapLogic::windowNotes), 0, 270, 18);
    g.fillRect (0, 0, OctaveMapLogic::noteX (startNote), 18);
}
