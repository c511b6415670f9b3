/*
 * Shows what an arrangement entry would set. parseChannelPrograms reads sixteen program numbers
 * from a saved state, and fill turns them into per-channel numbers, names and category icons from
 * a program bank. paint draws one row per channel under the entry's title. fill does not repaint,
 * so showEntry follows it to show the new rows.
 */
#include "pages/library/LibPreview.h"

#include <cstring>
#include "model/ObjProgramBankClass.h"
#include "widgets/ProgramCategories.h"

LibPreview::LibPreview() : iconSheet (getCategoryIconSheet())
{
    for (int i = 0; i < 16; ++i)
    {
        channelLabels.add (juce::String (i + 1) + ".");
        programNumbers.add ({});
        programNames.add ({});
        categories.add (0);
        subcategories.add (0);
    }
    setVisible (false);
}

void LibPreview::showEntry (const juce::String& newTitle, bool hide)
{
    hidden = hide;
    if (hide)
    {
        setVisible (false);
        return;
    }

    title = newTitle;
    if (isVisible())
        repaint();
    else
        setVisible (true);
}

void LibPreview::fill (const juce::Array<int>& programs, const ObjProgramBankClass& bank)
{
    for (int i = 0; i < 16; ++i)
    {
        // juce::Array gives 0 for an index past its end, so the empty array from a rejected state
        // fills every row with program 0.
        const auto n = programs[i];
        // Program 7 shows as 0007.
        programNumbers.set (i, juce::String (n).paddedLeft ('0', 4));
        programNames.set (i, bank.getProgramName (n));

        // Only a program object long enough to hold its category bytes gives them.
        const auto hasCategory = bank.store.getObjectSize (n) >= 50;
        categories.set (i, hasCategory ? bank.store.getByte (n, 30) : (juce::uint8) 0);
        subcategories.set (i, hasCategory ? bank.store.getByte (n, 31) : (juce::uint8) 0);
    }
}

juce::Array<int> LibPreview::parseChannelPrograms (const juce::MemoryBlock& chunk)
{
    juce::Array<int> programs;
    // A state shorter than 330 bytes, or without the 20-byte header, yields no programs.
    if (chunk.getSize() < 330 || std::memcmp (chunk.getData(), "ZQ6___PluginSettings", 20) != 0)
        return programs;

    const auto* d = static_cast<const uint8_t*> (chunk.getData());
    for (int i = 0; i < 16; ++i)
        programs.add ((d[54 + 2 * i] << 8) | d[55 + 2 * i]);
    return programs;
}

void LibPreview::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff373535u));
    if (hidden)
        return;

    const juce::Font font ("Arial", 16.0f, juce::Font::plain);
    g.setFont (font);
    g.setColour (juce::Colours::white);
    g.drawText (title, 12, 2, getWidth(), 30, juce::Justification::centredLeft, true);

    for (int i = 0; i < 16; ++i)
    {
        // The frame starts one pixel above y and the text three pixels above it, so row 0 frames
        // 32..57 and centres its text in 30..59.
        const auto y = 33 + 30 * i;
        g.setColour (juce::Colour (0xff7b7f94u));
        g.drawRect (0, y - 1, getWidth(), 26, 1);

        const auto cell = getCategoryIconCell (getCategoryIconIndex (categories[i], subcategories[i]));
        g.drawImage (iconSheet, 36, y, 50, 25, cell.getX(), cell.getY(), cell.getWidth(), cell.getHeight());

        const auto rowY = 30 + 30 * i;
        g.setColour (juce::Colour (0xffeeeeeeu));
        g.drawText (channelLabels[i], 6, rowY, 20, 30, juce::Justification::centredRight, true);
        g.setColour (juce::Colour (0xddeeeeeeu));
        g.drawText (programNumbers[i], 96, rowY, 240, 30, juce::Justification::centredLeft, true);
        g.setColour (juce::Colour (0xffeeeeeeu));
        g.drawText (programNames[i], 138, rowY, 300, 30, juce::Justification::centredLeft, true);
    }
}
