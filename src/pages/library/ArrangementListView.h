#pragma once

#include "widgets/StsGrid.h"

/** The list of arrangements shared by the library panels: one row per arrangement
    with its number and name, on the object lists' selection, scrolling and event
    rules. Subclasses say what a row's name is. Message thread only. */
class ArrangementListView : public StsGrid
{
public:
    ArrangementListView();

    /** The set-up both panels give their lists: widths, row metrics and colours. */
    void setUpRows();

    /** The entry shown by the selected row, -1 when none is selected. */
    int getSelectedEntry() const noexcept;
    bool hasSelection() const noexcept { return rowCount > 0 && getSelectedEntry() >= 0; }

    /** Places the list in a panel: the row area 302 wide, the height cut to whole rows. */
    void placeIn (int panelHeight);

    void paint (juce::Graphics& g) override;

    juce::uint32 backgroundColour = 0xff373535u;

protected:
    virtual juce::String getRowName (int entry) const = 0;

private:
    void paintArrangementRow (juce::Graphics& g, int row, int rowY, bool selected);
};
