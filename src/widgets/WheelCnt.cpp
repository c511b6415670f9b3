/*
 * Keeps a wheel position clamped to 0..127 as a float, maps it to a picture index of the strip,
 * and paints that picture stretched to the drawn size. Drag, mouse-wheel and release moves all go
 * through setPosition with notify set, so each real move sends one change message. Scaling always
 * starts from the bounds stored by setBoundsUnscaled.
 */
#include "widgets/WheelCnt.h"

#include "widgets/SkinImage.h"

namespace
{
// The strip holds 35 pictures of 65 x 260 at a pitch of 68 pixels, the first at x = 1.
constexpr int pictureWidth = 65, pictureHeight = 260, picturePitch = 68;
} // namespace

WheelCnt::WheelCnt (int p, bool spring)
    : position (juce::jlimit (minimum, maximum, (float) p)),
      springBack (spring),
      stripImage (SkinImage::get ("wheelStrip"))
{
    frame = frameFor ((int) position);
    setOpaque (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

// The result truncates. Position 64 gives 17.13, so picture 17, and position 3 gives 0.80, still
// picture 0.
int WheelCnt::frameFor (int p)
{
    return (int) ((float) p * frameFactor);
}

void WheelCnt::setPosition (int p, bool notify)
{
    const auto clamped = juce::jlimit (minimum, maximum, (float) p);
    // Comparing after clamping means a drag past either end stops sending messages and repainting.
    if (clamped == position)
        return;
    position = clamped;
    frame = frameFor ((int) position);
    if (notify)
        sendChangeMessage();
    repaint();
}

void WheelCnt::setBoundsUnscaled (int x, int y, int w, int h)
{
    boundsX = x;
    boundsY = y;
    boundsWidth = w;
    boundsHeight = h;
    drawWidth = w;
    drawHeight = h;
    setBounds (x, y, w, h);
}

void WheelCnt::setScale (float s)
{
    scale = s;
    // Works from the stored unscaled bounds, so calling it twice with 2.0 still gives twice the
    // original size, not four times.
    drawWidth = (int) (s * (float) boundsWidth);
    drawHeight = (int) (s * (float) boundsHeight);
    setBounds ((int) (s * (float) boundsX), (int) (s * (float) boundsY), drawWidth, drawHeight);
}

void WheelCnt::press (int y)
{
    pressY = y;
    pressPosition = (int) position;
}

void WheelCnt::dragTo (int y)
{
    // Moving up raises the position by one step per pixel.
    const auto p = pressPosition + pressY - y;
    if ((float) p != position)
        setPosition (p, true);
}

void WheelCnt::release()
{
    // Only a spring-back wheel moves on release, and it sends a message only when it was away from
    // 64.
    if (springBack)
        setPosition (centre, true);
}

void WheelCnt::wheel (float deltaY)
{
    if (deltaY > 0.0f)
        setPosition ((int) position + 1, true);
    else if (deltaY < 0.0f)
        setPosition ((int) position - 1, true);
}

void WheelCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff0e0d0d));
    g.setColour (juce::Colour (0xff000000));
    // The source x is frame * 68 + 1, so picture 17 starts at x = 1157.
    if (stripImage.isValid() && drawWidth > 0 && drawHeight > 0)
        g.drawImage (stripImage, 0, 0, drawWidth, drawHeight, frame * picturePitch + 1, 0, pictureWidth, pictureHeight);
}
