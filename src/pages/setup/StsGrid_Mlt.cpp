/*
 * Lists the multis of the setup bank store as picture rows. The base grid decides which multi IDs
 * make up the rows, and this class keeps each row's name and info text in arrays that run parallel
 * to those IDs; setListMode refills them. paint draws the visible slice from topRow down and hands
 * each row to paintRow, which places number, name, info and icon on the 290 by 58 row picture.
 * Fonts are rebuilt on the next paint whenever the configured heights change.
 */
#include "pages/setup/StsGrid_Mlt.h"

#include "core/MidiCntrState.h"
#include "widgets/SkinImage.h"

StsGrid_Mlt::StsGrid_Mlt (MidiCntrState* o)
    : StsGrid (&o->model.setupBank->store, false), owner (o)
{
    rowPicture = SkinImage::get ("gridRow");
    selectedRowPicture = SkinImage::get ("gridRowSelected");
    multiIcon = SkinImage::get ("multiIcon");
}

StsGrid_Mlt::~StsGrid_Mlt() = default;

void StsGrid_Mlt::setListMode (int mode, int argument)
{
    // The base call must come first because it refills rowIds, which the loop below reads; names
    // and infos then line up index for index with the rows.
    StsGrid::setListMode (mode, argument);

    rowNames.clearQuick();
    rowInfos.clearQuick();
    const auto& multis = owner->model.setupBank->store;
    for (const auto id : rowIds)
    {
        rowNames.add (multis.getName (id));
        rowInfos.add (owner->model.multiInfo.getInfoText (id));
    }
}

void StsGrid_Mlt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));

    // Fonts are rebuilt only when a configured height differs from the cached font's, so a height
    // set elsewhere takes effect on the next paint.
    if (numberFont.getHeight() != (float) numberFontHeight || nameFont.getHeight() != (float) nameFontHeight)
    {
        numberFont = juce::Font ("Arial", "Regular", (float) numberFontHeight);
        numberFontBold = juce::Font ("Arial", "Bold", (float) numberFontHeight);
        nameFont = juce::Font ("Arial", "Regular", (float) nameFontHeight);
        nameFontBold = juce::Font ("Arial", "Bold", (float) nameFontHeight);
    }

    // Only rows that both exist and fit are drawn; view row i is list row topRow + i at y = i *
    // rowHeight.
    const auto n = juce::jmin (rowCount, getVisibleRows());
    for (int i = 0; i < n; ++i)
        paintRow (g, topRow + i, i * rowHeight, topRow + i == selectedRow);
    paintScrollStrip (g);
}

void StsGrid_Mlt::paintRow (juce::Graphics& g, int index, int rowY, bool selected)
{
    const auto id = getRowId (index);
    const auto x0 = getColumnWidth (0);
    const auto lineWidth = 4 + getColumnWidth (0) + getColumnWidth (1) + getColumnWidth (2);
    const auto baseline = rowY + numberFontHeight + 3;

    g.setColour (juce::Colour (0xff555555));
    g.drawRect (juce::Rectangle<float> (0.0f, (float) rowY, (float) lineWidth, 1.0f), 1.0f);

    g.setColour (juce::Colour (0xff000000));
    g.drawImage (selected ? selectedRowPicture : rowPicture, 0, rowY, 290, 58, 0, 0, 290, 58);

    g.setColour (juce::Colour (0xffecb613));
    g.setFont (selected ? numberFontBold : numberFont);
    g.drawSingleLineText (juce::String (id), 7, baseline);

    g.setColour (selected ? selectedNameColour : nameColour);
    g.setFont (selected ? nameFontBold : nameFont);
    // rowNames is indexed by list position, like rowIds; a position past the array gives an empty
    // string.
    g.drawSingleLineText (rowNames[index], x0 + 66, baseline);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (infoFont);
    g.drawText (rowInfos[index], 6, baseline + 10, 280, 26, juce::Justification::centredLeft, true);

    g.setOpacity (1.0f);
    g.drawImage (multiIcon, x0 + 10, baseline - 12, 49, 24, 0, 0, 49, 24);
}
