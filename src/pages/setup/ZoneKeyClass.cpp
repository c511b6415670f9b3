/*
 * Shows one zone's key range on a keyboard strip and moves the whole range when it is dragged; low
 * and high are the state the zone editor writes in and reads back after each change message.
 */
#include "pages/setup/ZoneKeyClass.h"

#include "widgets/SkinImage.h"

ZoneKeyClass::ZoneKeyClass()
{
    keyStripImage = SkinImage::get ("zoneKeyStrip");
    setOpaque (true);
}

ZoneKeyClass::~ZoneKeyClass() = default;

int ZoneKeyClass::keyX (int n) noexcept
{
    static const int offsets[12] = { 0, 4, 5, 9, 10, 15, 19, 20, 24, 25, 29, 30 };
    if (n < 0)
        return 0;
    // Each octave adds 35 pixels and the table adds the key's place within the octave, so keyX(24)
    // is 70; a negative key gives 0.
    return (n / 12) * 35 + offsets[n % 12];
}

int ZoneKeyClass::draggedHigh (int startX, int startHigh, int x, int max) noexcept
{
    const auto pixelsPerKey = (double) stripWidth / (double) juce::jmax (1, max);
    // Dragging right gives a negative delta and raises high: at about 2.69 pixels a key, a drag of
    // 27 pixels to the right adds 10 keys.
    const auto delta = (int) ((double) (startX - x) / pixelsPerKey);
    return startHigh - delta;
}

void ZoneKeyClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff232528));
    g.drawImage (keyStripImage, 0, 0, stripWidth, stripHeight, 0, 0, stripWidth, stripHeight);

    const auto a = keyX (low);
    const auto b = keyX (high + 1) - a;
    g.setColour (juce::Colour (0x66000000));
    g.fillRect (0, 0, a, stripHeight);
    g.fillRect (a + b, 0, getWidth(), stripHeight);
}

void ZoneKeyClass::mouseDown (const juce::MouseEvent& e)
{
    if (clickOnly)
    {
        sendChangeMessage();
        return;
    }
    dragStartX = e.x;
    dragStartHigh = high;
    dragging = true;
}

void ZoneKeyClass::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    auto newHigh = draggedHigh (dragStartX, dragStartHigh, e.x, maxKey);
    if (newHigh == high)
        return;

    const auto span = high - low;
    // Clamping high between span and maxKey keeps low at 0 or above while the range keeps its
    // width.
    newHigh = juce::jlimit (span, maxKey, newHigh);
    high = newHigh;
    low = newHigh - span;
    repaint();
    sendChangeMessage();
}

void ZoneKeyClass::mouseUp (const juce::MouseEvent& e)
{
    dragging = false;
    if (e.x >= 0 && e.x <= getWidth() && e.y >= 0 && e.y <= getHeight())
        sendChangeMessage();
}
