/*
 * Draws the mixer's program plate and turns a click on it into an event. The constructor loads the
 * three skin images and a default name. setProgram and setCategoryText store what the plate shows
 * and repaint, and paint picks the header or strip layout by type. A press only redraws. The
 * release first appends the channel's click event to pendingEvents and then sends the change
 * message, so a listener reading pendingEvents on that message finds the event already queued.
 */
#include "widgets/NameSlot.h"

#include "widgets/LcdLogic.h"
#include "widgets/NamePlateLogic.h"
#include "widgets/SkinImage.h"

NameSlot::NameSlot (int t, int ch) : channel (ch), type (t)
{
    setOpaque (true);
    // Runs before the images are loaded; setProgramName does not repaint, so the order does not
    // matter here.
    setProgramName ("Standard Grand");
    stripImage = SkinImage::get ("nameStrip");
    plateImage = SkinImage::get ("namePlate");
    categoryIconSheet = SkinImage::get ("categoryIconSheet");
}

NameSlot::~NameSlot() = default;

void NameSlot::setProgramName (const juce::String& name)
{
    auto lines = NamePlateLogic::splitProgramName (name);
    nameLine1 = std::move (lines.line1);
    nameLine2 = std::move (lines.line2);
}

void NameSlot::setProgram (const juce::String& id, const juce::String& name, int c, int s)
{
    // Values outside 0..255 wrap when narrowed to a byte.
    category = (uint8_t) c;
    subcategory = (uint8_t) s;
    idText = id;
    setProgramName (name);
    repaint();
}

void NameSlot::setCategoryText (const juce::String& text)
{
    categoryText = text;
    repaint();
}

void NameSlot::press()
{
    pressed = true;
    repaint();
}

void NameSlot::release()
{
    pressed = false;
    repaint();
    // The event is queued before the change message so a listener never sees the message without
    // it.
    pendingEvents.add (NamePlateLogic::clickEvent (channel));
    sendChangeMessage();
}

void NameSlot::mouseDown (const juce::MouseEvent&) { press(); }
void NameSlot::mouseUp (const juce::MouseEvent&) { release(); }

juce::Point<int> NameSlot::iconCell() const noexcept
{
    return LcdLogic::sheetCell (LcdLogic::categoryIconIndex (category, subcategory), 100, 50);
}

void NameSlot::paint (juce::Graphics& g)
{
    if (type == 0)
    {
        // The whole plate image is scaled into 58 x 70, whatever its own size.
        g.drawImage (plateImage, 0, 0, 58, 70, 0, 0, plateImage.getWidth(), plateImage.getHeight());
        if (pressed)
        {
            // One-pixel edges on whole pixels: dark top and left, grey bottom and right.
            const auto w = getWidth(), h = getHeight();
            g.setColour (juce::Colour (0xff000000));
            g.fillRect (0, 0, w - 1, 1);
            g.fillRect (0, 0, 1, h);
            g.setColour (juce::Colour (0xff777777));
            g.fillRect (0, h - 1, w, 1);
            g.fillRect (w - 1, 0, 1, h - 1);
        }
        g.setColour (idColour);
        g.setFont (idFont);
        g.drawText (idText, 6, 1, 60, 14, juce::Justification::centredLeft, true);
        g.setColour (nameColour);
        g.setFont (nameFont);
        g.drawText (nameLine1, 6, 16, 148, 13, juce::Justification::centredLeft, true);
        g.drawText (nameLine2, 6, 27, 148, 13, juce::Justification::centredLeft, true);
        const auto cell = iconCell();
        // The 100 x 50 sheet cell from iconCell is drawn at half size, 50 x 25.
        g.drawImage (categoryIconSheet, 5, 42, 50, 25, cell.x, cell.y, 100, 50);
    }
    else if (type == 1)
    {
        g.drawImage (stripImage, 0, 0, 58, 18, 0, 0, stripImage.getWidth(), stripImage.getHeight());
        g.setColour (categoryTextColour);
        g.setFont (idFont);
        g.drawText (categoryText, 0, 1, 58, 16, juce::Justification::centred, true);
    }
}
