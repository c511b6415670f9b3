/*
 * A small check box that fetches its three faces from SkinImage when it is built. A mouse press
 * toggles it, shows the pressed face and sends a change message; the release only ends the pressed
 * face. Its caption is drawn either by the box itself or, by default, by the parent through
 * paintCaption in the parent's coordinates.
 */
#include "pages/midisetup/Check_But.h"

#include "widgets/SkinImage.h"

Check_But::Check_But()
{
    for (int i = 0; i < 3; ++i)
        faces[i] = makeFace (i);
    setSize (30, 30);
}

namespace
{
juce::Image drawFace (int which)
{
    // Cleared to transparent, so what lies behind shows at the rounded corners.
    juce::Image face (juce::Image::ARGB, 20, 11, true);
    juce::Graphics g (face);
    const auto box = juce::Rectangle<float> (0.5f, 0.5f, 19.0f, 10.0f);
    g.setColour (which == 2 ? juce::Colour (0xff5a6163) : juce::Colour (0xff282626));
    g.fillRoundedRectangle (box, 2.0f);
    g.setColour (juce::Colour (0xfff3f3f3));
    g.drawRoundedRectangle (box, 2.0f, 1.0f);

    // Checked shows a red square on the right; unchecked and pressed show a dark square on the
    // left.
    if (which == 0)
    {
        g.setColour (juce::Colour (0xffff0000));
        g.fillRoundedRectangle (11.0f, 2.0f, 7.0f, 7.0f, 1.5f);
    }
    else
    {
        g.setColour (juce::Colour (0xff432d24));
        g.fillRoundedRectangle (2.0f, 2.0f, 7.0f, 7.0f, 1.5f);
    }
    return face;
}
} // namespace

juce::Image Check_But::makeFace (int which)
{
    // Drawn once per process and kept with the skin (not in the framework's image cache,
    // whose timer would be deleted off the message thread at a module's shutdown).
    static const char* const keys[] = { "checkButtonOn", "checkButtonOff", "checkButtonDimmed" };
    // Clamped so the key lookup stays in range: a which of 5 gets the pressed face.
    which = juce::jlimit (0, 2, which);
    return SkinImage::getOrMake (keys[which], [which] { return drawFace (which); });
}

void Check_But::setup (const juce::String& text, int y, int width, float height)
{
    fontHeight = height;
    textColour = juce::Colour (0xffffffff);
    caption = text;
    drawsOwnCaption = false;
    captionWidth = width;
    captionHeight = 15;
    // The height is 15 whatever the caption; the caption width only sets the box's width here.
    setBounds (20, y, width, 15);
}

void Check_But::setChecked (bool isChecked)
{
    checked = isChecked;
    repaint();
}

void Check_But::press()
{
    pressed = true;
    checked = ! checked;
    repaint();
    // The listener reads the state when the message arrives.
    sendChangeMessage();
}

void Check_But::release()
{
    pressed = false;
    repaint();
}

void Check_But::drawCaption (juce::Graphics& g, juce::Rectangle<int> area) const
{
    g.setColour (textColour);
    g.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
    g.drawText (caption, area, juce::Justification::centredLeft, true);
}

void Check_But::paintCaption (juce::Graphics& g) const
{
    if (drawsOwnCaption)
        return;
    // In the parent's coordinates: the caption starts 30 to the right of the box's left edge and
    // is 300 wide, whatever captionWidth holds.
    drawCaption (g, { getX() + 30, getY(), 300, 15 });
}

void Check_But::paint (juce::Graphics& g)
{
    if (drawsOwnCaption)
        drawCaption (g, { 30, 0, 300, 15 });

    // The pressed face wins over the checked state until the mouse is released.
    const auto& face = pressed ? faces[2] : (checked ? faces[0] : faces[1]);
    g.drawImage (face, 2, 2, 20, 11, 0, 0, face.getWidth(), face.getHeight());
}
