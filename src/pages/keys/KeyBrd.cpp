/*
 * Builds and lays out the performance keyboard strip. The constructor puts the velocity control,
 * octave map and wheels at fixed unscaled positions and seeds them from the state's velocity and
 * octave shift. place records the unscaled geometry, setScale multiplies it and every child's
 * bounds by the scale, and placeAtScale combines the two so the strip fits an on-screen width. The
 * mouse handlers let the top bar move the strip up and down.
 */
#include "pages/keys/KeyBrd.h"

#include "core/MidiCntrState.h"
#include "pages/keys/KeysArt.h"

KeyBrd::KeyBrd (MidiCntrState& s)
    : state (s),
      velocityControl (s),
      pianoPad (s),
      barImage (KeysArt::stripBar()),
      wheelFrameImage (KeysArt::wheelFrame())
{
    setOpaque (true);

    velocityControl.setBounds (15, 32, 70, 120);
    velocityControl.setValue (state.keyboardVelocity);
    addAndMakeVisible (velocityControl);

    pianoPad.setScale (scale);
    addAndMakeVisible (pianoPad);

    octaveStrip.setScale (0.7f);
    octaveStrip.setBounds (427, 7, 188, 11);
    // octaveShift counts octaves; setStartNote snaps the note, so octave is read back from the
    // snapped value, e.g. shift 4 gives note 48 and octave 4.
    octaveStrip.setStartNote (12 * state.octaveShift);
    octaveStrip.octave = octaveStrip.getStartNote() / 12;
    addAndMakeVisible (octaveStrip);

    pitchWheel.setBoundsUnscaled (86, 45, 31, 112);
    addAndMakeVisible (pitchWheel);
    modWheel.setBoundsUnscaled (136, 45, 31, 112);
    addAndMakeVisible (modWheel);
}

KeyBrd::~KeyBrd()
{
    // Any key still sounding gets its note off before the strip goes away.
    releaseAllNotes();
}

void KeyBrd::place (int newY, int newWidth, int newHeight)
{
    x = 16.0f;
    y = (float) newY;
    width = (float) newWidth;
    height = (float) newHeight;

    // The octave map keeps its y and is centred across the width, e.g. width 800 and map width 188
    // give x 306.
    octaveStrip.setTopLeftPosition ((newWidth - octaveStrip.getWidth()) / 2, octaveStrip.getY());
    // The pad is as tall as its keys, so it ends inside the strip.
    if (newWidth - 180 > 100)
        pianoPad.place (20, newWidth - 180, PianoPadLogic::whiteHeight);

    setBounds (16, newY, newWidth, newHeight);
}

void KeyBrd::placeAtScale (int newY, int newWidth, float s)
{
    // The strip is laid out at full size in the width it covers at that scale, and
    // every child is drawn at the scale.
    const auto unscaledWidth = (int) ((float) newWidth / s);
    // Layout happens in unscaled units, e.g. width 700 at scale 0.5 lays out 1400; the final
    // setBounds replaces the scaled bounds setScale set, keeping x 16 and the given y.
    place (newY, unscaledWidth, fullHeight);
    setScale (s);
    // setScale moved the map, so it is centred again in the real width.
    octaveStrip.setTopLeftPosition ((newWidth - octaveStrip.getWidth()) / 2, (int) (7.0f * s));
    setBounds (16, newY, newWidth, (int) ((float) fullHeight * s));
}

void KeyBrd::setScale (float s)
{
    scale = s;
    // Built from the unscaled geometry stored by place, so repeated calls do not compound the
    // scale.
    setBounds ((int) (x * s), (int) (y * s), (int) (width * s), (int) (height * s));

    const auto mapScale = s * 0.7f;
    octaveStrip.setScale (mapScale);
    octaveStrip.setBounds ((int) (610 * mapScale), (int) (11 * mapScale), (int) (269 * mapScale), (int) (16 * mapScale));

    pitchWheel.setScale (s);
    modWheel.setScale (s);
    pianoPad.setScale (s);
    velocityControl.setScale (s);
    velocityControl.setBounds (juce::Rectangle<int> (15, 32, 70, 120) * s);
}

void KeyBrd::releaseAllNotes()
{
    pianoPad.getLogic().releaseAll();
}

void KeyBrd::mouseMove (const juce::MouseEvent& e)
{
    // The position is taken back to unscaled units; the grip test matches the three grip lines
    // KeysArt::stripBar draws at x 11..18, y 8..14.
    const auto p = e.position / scale;
    const auto grip = p.x > 10 && p.x < 19 && p.y > 7 && p.y < 16;
    setMouseCursor (p.y >= barHeight || grip ? juce::MouseCursor::NormalCursor : juce::MouseCursor::UpDownResizeCursor);
}

void KeyBrd::mouseDown (const juce::MouseEvent& e)
{
    toFront (false);
    setAlwaysOnTop (true);
    dragStartX = getX();
    dragStartY = e.y;
    // Only a press inside the bar, at its scaled height, starts a drag.
    dragging = (float) e.y < (float) barHeight * scale;
}

int KeyBrd::draggedY (int stripY, int mouseY, int pressY) noexcept
{
    // e.y is relative to the strip, which moves, so adding it to the current y keeps the press
    // point under the mouse; e.g. stripY 600, mouseY 100, pressY 10 gives 690, which snaps to 730.
    auto newY = stripY + mouseY - pressY;
    if (newY > 680)
        newY = 730;
    return juce::jmax (64, newY);
}

void KeyBrd::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    const auto newY = draggedY (getY(), e.y, dragStartY);
    setTopLeftPosition (dragStartX, newY);
    // Stored so a later setScale keeps the dragged position.
    y = (float) newY;
}

void KeyBrd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111111));
    g.addTransform (juce::AffineTransform::scale (scale));
    // The left 1024 source pixels of the bar picture are stretched over the strip's unscaled width
    // at bar height 20.
    g.drawImage (barImage, 0, 0, (int) ((float) getWidth() / scale), barHeight, 0, 0, 1024, 24);
    // The frames sit just around the pitch wheel at 86 and the mod wheel at 136.
    g.drawImage (wheelFrameImage, 85, 43, 43, 116, 0, 0, wheelFrameImage.getWidth(), wheelFrameImage.getHeight());
    g.drawImage (wheelFrameImage, 135, 43, 43, 116, 0, 0, wheelFrameImage.getWidth(), wheelFrameImage.getHeight());
}
