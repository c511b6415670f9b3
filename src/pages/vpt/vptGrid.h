#pragma once

#include "widgets/StsGrid.h"

class MidiCntrState;
struct VptData;

/** The table of the virtual parameter table page: 39 rows, one per entry of the
    virtual parameter map of a channel's edited program, with the parameter's unique ID,
    name, sub-system, physical controller, MIDI controller and entry value. A press on
    an editable cell posts the bare code 6 (91 more for the right button, 13 for a double
    click) into pendingCodes and sends a change message. Message thread only. */
class vptGrid : public StsGrid
{
public:
    static constexpr int fixedRows = 39;
    static constexpr int columns = 7;
    static constexpr int gridListWidth = 775;
    static constexpr int gridRowHeight = 36;

    explicit vptGrid (MidiCntrState* owner);
    ~vptGrid() override;

    /** A column's left edge, 0 outside the columns. */
    static int columnX (int column) noexcept;
    static int columnWidth (int column) noexcept;
    /** The column whose x range holds x (the last one when ranges touch); 0 when none. */
    static int columnAtX (int x) noexcept;
    /** The text of a cell of map entry row. */
    static juce::String cellText (const VptData& data, int row, int column);

    /** The map's and the table's entry counts of the channel's program; 0 for a map or a
        table under 20 bytes. Takes MidiCntrState's lock. */
    int getMapCount() const;
    int getTableCount() const;

    /** What the mouse does, in grid coordinates. */
    void pressAt (int x, int y, bool rightButton);

    void mouseDown (const juce::MouseEvent& e) override { pressAt (e.x, e.y, e.mods.isRightButtonDown()); }
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& w) override;
    void paint (juce::Graphics& g) override;

    juce::Array<int> pendingCodes;
    int clickedColumn = 0;

private:
    void postCode (int code);

    MidiCntrState* owner = nullptr;
    juce::Image background;
    juce::Font cellFont { "Arial", 15.0f, juce::Font::bold };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (vptGrid)
};
