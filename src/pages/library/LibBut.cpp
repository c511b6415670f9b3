/*
 * Draws a skinned face with a right-hand end cap and centred text, and turns a press into a
 * libButClicked call that carries its command.
 */
#include "pages/library/LibBut.h"

#include "widgets/SkinImage.h"

LibBut::LibBut (const juce::String& t, int c, float size)
    : text (t), command (c), fontSize (size),
      bodyImage (SkinImage::get ("buttonFace")), capImage (SkinImage::get ("buttonFaceEnd"))
{
    setSize (60, 40);
}

void LibBut::sendClick()
{
    listeners.callLastFirst ([this] (LibButListener& l) { l.libButClicked (this, command); });
}

void LibBut::paint (juce::Graphics& g)
{
    // The face is 24 pixels high and centred vertically: a 40-pixel button draws it from y 8.
    const auto c = (getHeight() - 24) / 2;
    g.setOpacity (1.0f);
    g.drawImage (bodyImage, 0, c, 100, 24, 0, 0, bodyImage.getWidth(), bodyImage.getHeight());
    g.drawImage (capImage, getWidth() - 5, c, 5, 24, 0, 0, capImage.getWidth(), capImage.getHeight());

    if (text.isNotEmpty())
    {
        g.setColour (juce::Colour (0xfff7f7f7u));
        g.setFont (juce::Font ("Arial", fontSize, juce::Font::plain));
        g.drawText (text, getLocalBounds(), juce::Justification::centred, true);
    }
}
