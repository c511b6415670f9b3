/*
 * Draws the arrangement list. setUpRows gives the grid its widths, metrics and colours, and
 * placeIn sizes it to whole rows. paint draws each visible row as a rounded plate with its 1-based
 * number and the name the subclass returns for that row's entry.
 */
#include "pages/library/ArrangementListView.h"

ArrangementListView::ArrangementListView() : StsGrid (nullptr, false)
{
    setOpaque (true);
}

void ArrangementListView::setUpRows()
{
    juce::Array<int> widths { 50, 180, 0, 0 };
    setColumnWidths (widths);
    const auto rows = rowIds;
    setRowHeight (34);
    setRows (rows);
    numberColour = juce::Colour (0xffaaaaaau);
    nameColour = juce::Colour (0xffccccccu);
    selectedNumberColour = juce::Colour (0xffeeeeeeu);
    selectedNameColour = juce::Colour (0xffffffffu);
    rowFillColour = juce::Colour (0u);
    backgroundColour = 0xff373535u;
    setVisible (true);
}

int ArrangementListView::getSelectedEntry() const noexcept
{
    // Rows map to entries through rowIds, so a row outside 0..rowCount-1 gives -1.
    return juce::isPositiveAndBelow (selectedRow, rowCount) ? rowIds[selectedRow] : -1;
}

void ArrangementListView::placeIn (int panelHeight)
{
    listWidth = 302;
    auto h = juce::jmax (0, panelHeight - 20);
    // h is cut to a multiple of rowHeight, so setUpRows must set rowHeight before this runs; a
    // 600-pixel panel gives 580, then 578 for 17 rows of 34.
    h -= h % rowHeight;
    setBounds (20, 10, 334, h);
}

void ArrangementListView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));

    const auto n = juce::jmin (rowCount, getVisibleRows());
    for (int i = 0; i < n; ++i)
    {
        // Painting starts at topRow and draws each row at its offset within the view; rows past
        // the end are skipped.
        const auto row = topRow + i;
        if (row < rowCount)
            paintArrangementRow (g, row, i * rowHeight, row == selectedRow);
    }

    if (hasThumb())
        paintScrollStrip (g);
}

void ArrangementListView::paintArrangementRow (juce::Graphics& g, int row, int rowY, bool selected)
{
    const auto w = (float) (listWidth - 4);
    const juce::Rectangle<float> plate (0.0f, (float) rowY + 4.0f, w, (float) rowHeight - 8.0f);
    g.setColour (juce::Colour (selected ? 0xff7b7f95u : 0xff3b3b43u));
    g.fillRoundedRectangle (plate, 4.0f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (plate, 4.0f, 2.0f);

    const auto style = selected ? juce::Font::bold : juce::Font::plain;
    g.setFont (juce::Font ("Arial", (float) numberFontHeight, style));
    g.setColour (selected ? selectedNumberColour : numberColour);
    g.drawSingleLineText (juce::String (row + 1), 7, rowY + numberFontHeight + 4);

    g.setFont (juce::Font ("Arial", (float) nameFontHeight, style));
    g.setColour (selected ? selectedNameColour : nameColour);
    g.drawSingleLineText (getRowName (rowIds[row]), 44, rowY + numberFontHeight + 8);
}
