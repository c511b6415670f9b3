/*
 * Stores a label's text and font settings and paints them, on a filled, outlined box in framed
 * mode. Both font setters rebuild the cached font through updateFont, while setText only repaints.
 * A press that lies inside the bounds becomes a change message.
 */
#include "widgets/StsLabel.h"

void StsLabel::setTextAndFont (const juce::String& t, const juce::String& name, float height, juce::Colour colour)
{
    text = t;
    fontName = name;
    fontHeight = height;
    textColour = colour;
    justification = juce::Justification::centred;
    updateFont();
}

void StsLabel::setText (const juce::String& t)
{
    text = t;
    repaint();
}

void StsLabel::setFramed()
{
    backgroundMode = framed;
    fillColour = juce::Colour (0xff282828);
    outlineColour = juce::Colour (0xff575757);
}

void StsLabel::setFontStyle (int style)
{
    fontStyle = style;
    updateFont();
}

// Both font setters call this, so the painted font always matches the last name, height and style.
void StsLabel::updateFont()
{
    font = juce::Font (fontName, fontHeight, fontStyle);
}

void StsLabel::press (int x, int y)
{
    if (x > 0 && x < getWidth() && y > 0 && y < getHeight())
        sendChangeMessage();
}

void StsLabel::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds();
    if (backgroundMode == framed)
    {
        g.setColour (fillColour);
        g.fillRect (area);
        g.setColour (outlineColour);
        g.drawRect (area, 1);
    }
    g.setFont (font);
    g.setColour (textColour);
    g.drawText (text, area, juce::Justification (justification), false);
}
