/*
 * Draws the virtual parameter map of one channel's edited program as a table with fixed rows and
 * turns presses into numeric codes for the page. Column geometry lives in the tables below and is
 * shared with the page headings through columnX and columnWidth. Every read of the program happens
 * under the owner's lock. Codes go into pendingCodes followed by a change message, and the page
 * drains them.
 */
#include "pages/vpt/vptGrid.h"

#include "core/MidiCntrState.h"
#include "model/ControllerNames.h"
#include "model/VptData.h"
#include "widgets/SkinImage.h"

namespace
{
constexpr int widths[vptGrid::columns] = { 45, 340, 100, 160, 60, 60, 0 };
// Each x is the sum of the widths before it; the last column has width 0 and marks the table's
// right edge at 765.
constexpr int xs[vptGrid::columns] = { 0, 45, 385, 485, 645, 705, 765 };
constexpr bool centred[vptGrid::columns] = { true, false, true, false, true, true, false };
} // namespace

vptGrid::vptGrid (MidiCntrState* o) : StsGrid (nullptr, false), owner (o)
{
    background = SkinImage::get ("gridBackground");
    juce::Array<int> w (widths, columns);
    setColumnWidths (w);
    rowHeight = gridRowHeight;
    listWidth = gridListWidth;

    juce::Array<int> rows;
    for (int r = 0; r < fixedRows; ++r)
        rows.add (r);
    // The rows are always 0..fixedRows-1, whatever the map holds; rows past the map count are
    // drawn empty.
    setRows (rows);
}

vptGrid::~vptGrid() = default;

int vptGrid::columnX (int column) noexcept
{
    return juce::isPositiveAndBelow (column, columns) ? xs[column] : 0;
}

int vptGrid::columnWidth (int column) noexcept
{
    return juce::isPositiveAndBelow (column, columns) ? widths[column] : 0;
}

int vptGrid::columnAtX (int x) noexcept
{
    // Where two columns share an edge the later one wins, because the loop keeps overwriting: x 45
    // gives column 1. An x that matches no column, such as 800, gives 0.
    int found = 0;
    for (int c = 0; c < columns; ++c)
        if (x >= xs[c] && x <= xs[c] + widths[c])
            found = c;
    return found;
}

juce::String vptGrid::cellText (const VptData& data, int row, int column)
{
    const auto id = data.mapId[row];
    const auto controller = data.mapController[row];
    switch (column)
    {
        case 0: return juce::String (id);
        case 1: return data.getAssignedName (row);
        case 2: return VptData::getSectionName (data.mapSection[row]);
        // A controller above 126 takes its name from the entry's ID instead.
        case 3: return getControllerNameForCC (controller > 126 ? id : controller);
        case 4: return "# " + juce::String (controller);
        case 5:
        {
            const auto value = data.mapValue[row];
            return value < 0 ? juce::String ("---") : juce::String (value);
        }
        default: return {};
    }
}

int vptGrid::getMapCount() const
{
    const juce::ScopedLock sl (owner->lock);
    const auto* program = owner->model.getEditedProgram (channel);
    // A map under 20 bytes counts as no map; writeMapByteInto makes the same test before writing.
    if (program == nullptr || program->vptData == nullptr || program->getVptMapSize() < 20)
        return 0;
    return juce::jmax (0, program->vptData->mapCount);
}

int vptGrid::getTableCount() const
{
    const juce::ScopedLock sl (owner->lock);
    const auto* program = owner->model.getEditedProgram (channel);
    // The table count is tested against the VPT size, not the map size.
    if (program == nullptr || program->vptData == nullptr || program->getVptSize() < 20)
        return 0;
    return juce::jmax (0, program->vptData->programList.count);
}

//==============================================================================
void vptGrid::postCode (int code)
{
    pendingCodes.add (code);
    sendChangeMessage();
}

void vptGrid::pressAt (int x, int y, bool rightButton)
{
    // A press inside the list selects a row, and a press at or past the list width goes to the
    // base grid; an x of 0 or less does nothing.
    if (x > 0 && x < gridListWidth)
    {
        selectedRow = juce::jlimit (0, fixedRows - 1, y / gridRowHeight + topRow);
        clickedColumn = columnAtX (x);
        repaint();

        const auto row = selectedRow;
        // Column 1 is editable only for rows inside the table count, and columns 4 and 5 for any
        // row; code 6 is posted only for rows that hold a map entry.
        const bool editable = clickedColumn == 4 || clickedColumn == 5 || (clickedColumn == 1 && row < getTableCount());
        if (row < getMapCount() && editable)
            postCode (6);
        // A right press also posts 91, after any 6.
        if (rightButton)
            postCode (91);
    }
    else if (x >= gridListWidth)
    {
        press (x, y, rightButton);
    }
}

void vptGrid::mouseDoubleClick (const juce::MouseEvent&)
{
    postCode (13);
}

void vptGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& w)
{
    if (w.deltaY == 0.0f)
        return;
    // One row, moving the scroll position with the rows, so the thumb follows and the
    // next step of the strip starts where the list is.
    wheel (w.deltaY);
    repaint();
}

void vptGrid::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
    const auto area = getLocalBounds().toFloat();
    // The colour's alpha sets the image opacity, so the background goes down at about 90 percent
    // under the lines and text.
    g.setColour (juce::Colour (0xe6000000));
    g.drawImage (background, area);

    g.setColour (juce::Colour (0xffffffff));
    for (int c = 0; c < columns; ++c)
        g.fillRect (xs[c], 0, 1, getHeight());
    for (int r = 0; r < fixedRows; ++r)
        g.fillRect (0, r * gridRowHeight, 765, 1);

    g.setFont (cellFont);
    {
        // The lock is held over the whole row loop, so the map is read under the same lock that
        // writeMapByte takes.
        const juce::ScopedLock sl (owner->lock);
        const auto* program = owner->model.getEditedProgram (channel);
        const auto* data = program != nullptr ? program->vptData.get() : nullptr;
        const auto mapCount = program != nullptr && program->getVptMapSize() >= 20 && data != nullptr ? data->mapCount : 0;

        for (int i = 0; topRow + i < fixedRows && i * gridRowHeight < getHeight(); ++i)
        {
            const auto row = topRow + i;
            const auto y = i * gridRowHeight;
            const bool selected = row == selectedRow;
            if (selected)
            {
                g.setColour (juce::Colour (0x22606060));
                g.fillRect (0, y, gridListWidth, gridRowHeight + 2);
            }
            if (data == nullptr || row >= mapCount)
                continue;

            g.setColour (juce::Colour (selected ? 0xffffffff : 0xffaaaaaa));
            for (int c = 0; c < columns; ++c)
            {
                const auto text = cellText (*data, row, c);
                if (centred[c])
                    g.drawText (text, xs[c], y, widths[c], gridRowHeight, juce::Justification::centred, true);
                else
                    g.drawText (text, xs[c] + 7, y, juce::jmax (0, widths[c] - 7), gridRowHeight, juce::Justification::centredLeft, true);
            }
        }
    }

    paintScrollStrip (g);
    g.setColour (juce::Colour (0x40000000));
    // A second, faint pass of the background lies over the drawn rows.
    g.drawImage (background, area);
}
