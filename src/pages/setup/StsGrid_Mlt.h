#pragma once

#include "widgets/StsGrid.h"

class MidiCntrState;

/** The list of the multis of the multi store, through which the setup selector runs
    every selection: picture rows with the multi's number, name, info text and icon. Its
    events carry list id 114. Message thread only. */
class StsGrid_Mlt : public StsGrid
{
public:
    static constexpr int multiListId = 114;

    explicit StsGrid_Mlt (MidiCntrState* owner);
    ~StsGrid_Mlt() override;

    /** Refills the rows from the multi store (and reads their names and info texts).
        The caller holds MidiCntrState's lock. */
    void setListMode (int mode, int argument);
    /** Selects the row of an ID with notification (kinds 14 and 7); nothing for an ID
        that is not listed. */
    void selectObjectId (int id) { selectObject (id, true); }
    void setChannel (int newChannel) { setChannelAndListId (multiListId, newChannel); }
    void setRowMetrics() { setRowHeight (58); }

    void paint (juce::Graphics& g) override;

private:
    void paintRow (juce::Graphics& g, int index, int rowY, bool selected) override;

    MidiCntrState* owner = nullptr;
    juce::Image rowPicture, selectedRowPicture, multiIcon;
    juce::StringArray rowNames, rowInfos;
    juce::Font numberFont, numberFontBold, nameFont, nameFontBold, infoFont { "Arial", 10.0f, juce::Font::plain };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsGrid_Mlt)
};
