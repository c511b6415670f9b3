/*
 * Holds a meter level from 0 to 127 that setLevel raises and a 60 ms timer lowers. Each tick takes
 * 8 off the level and drops it to 0 once it falls under 5, which also stops the timer. paint turns
 * the level into a count of lit rows through litRows and copies the matching part of the strip
 * image.
 */
#include "widgets/Vu_Meter.h"

#include "widgets/SkinImage.h"

Vu_Meter::Vu_Meter()
    : stripImage (SkinImage::get ("meterStrip"))
{
    setOpaque (true);
}

// For v = 64, 107 - 53.5 truncates to 53 dark rows, so 54 are lit. v = 127 gives 0 dark rows (all
// lit). Any v of 0 or less is clamped to 107 dark rows.
int Vu_Meter::litRows (int v)
{
    // The level scaled by 107/128; the dark rows are the rest, from the top.
    const auto dark = juce::jlimit (0, rows, (int) ((float) rows - (float) v * 0.8359375f));
    return rows - dark;
}

void Vu_Meter::setLevel (int v)
{
    v = juce::jmin (v, 127);
    // A lower level is dropped, but an equal one still repaints and restarts the fall.
    if (v < level)
        return;
    level = v;
    repaint();
    startTimer (tickMs);
}

void Vu_Meter::tick()
{
    // From 127 the level steps 119, 111, … 7, and the next step gives -1, which becomes 0: sixteen
    // ticks, about 0.96 s.
    level -= 8;
    if (level < 5)
        level = 0;
    repaint();
    if (level == 0)
        stopTimer();
}

void Vu_Meter::setMeterBounds (int x, int y, int w, int h)
{
    boundsX = x;
    boundsY = y;
    boundsWidth = w;
    setBounds (x, y, w, h);
}

void Vu_Meter::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
    g.setColour (juce::Colour (0xff5a5058));
    g.drawRoundedRectangle (0.0f, 0.0f, 5.0f, 109.0f, 2.0f, 1.0f);
    if (! stripImage.isValid())
        return;

    // The dark rows copy the strip's top rows at the low alpha of 0x24, and the lit rows copy the
    // rows beneath them at full alpha. Both sit one pixel inside the border.
    const auto dark = rows - litRows (level);
    if (dark > 0)
    {
        g.setColour (juce::Colour (0x24000000));
        g.drawImage (stripImage, 1, 1, 3, dark, 0, 0, 3, dark);
    }
    if (dark < rows)
    {
        g.setColour (juce::Colour (0xff000000));
        g.drawImage (stripImage, 1, 1 + dark, 3, rows - dark, 0, dark, 3, rows - dark);
    }
}
