/*
 * Tests the VPT info page VinfoPclass and its vptGrid. cellText turns a controller-map entry of
 * VptData into column texts, and columnAtX maps an x to a column. A cell press binds the page's
 * value control to that entry and queues a kind 19 event. A reported value is written into the
 * edited program's map bytes. EXIT queues a kind 13 event with the channel's program. Tests read
 * pendingEvents and clear it between steps, and VptPage gives each test a fresh state, page and
 * mouse driver.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "model/ControllerNames.h"
#include "model/VptData.h"
#include "pages/PageMouse.h"
#include "pages/vpt/VinfoPclass.h"
#include "pages/vpt/vptGrid.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"
#include "widgets/StsBut.h"
#include "widgets/TlmCont.h"

TEST (VptGrid, CellTextsOfAMapEntry)
{
    VptData data;
    // entries: (section, id, value, controller)
    const int entries[][4] = { { 1, 40, 5, 71 }, { 2, 41, -1, 127 }, { 13, 42, 0, 1 }, { 0, 128, 3, 7 } };
    for (const auto& e : entries)
    {
        data.mapSection.add (e[0]);
        data.mapId.add (e[1]);
        data.mapValue.add (e[2]);
        data.mapController.add (e[3]);
    }
    // mapCount is set by hand to match the four entries added, and cellText reads the parallel
    // arrays by row.
    data.mapCount = 4;

    struct Case
    {
        int row, column;
        juce::String text;
    };
    // Section 1 shows as Synth, 2 as Aux 1, 0 as Global and 13 as empty, and a value of -1 shows
    // as ---. Row 1's column 3 takes its name from the entry's ID 41, not from its controller 127.
    const Case cases[] = {
        { 0, 0, "40" },       { 0, 2, "Synth" },  { 0, 3, getControllerNameForCC (71) }, { 0, 4, "# 71" }, { 0, 5, "5" },
        { 1, 2, "Aux 1" },    { 1, 3, getControllerNameForCC (41) }, { 1, 4, "# 127" }, { 1, 5, "---" },
        { 2, 2, "" },         { 2, 5, "0" },      { 3, 2, "Global" },   { 3, 6, "" },
        { 20, 2, "Global" }, // a row past the map's columns
    };
    for (const auto& c : cases)
        EXPECT_EQ (vptGrid::cellText (data, c.row, c.column), c.text) << c.row << "/" << c.column;

    // x 44 is still column 0 and x 46 is column 1. x 770 lies past the last column and maps back
    // to 0.
    const std::pair<int, int> columnOf[] = { { 1, 0 }, { 44, 0 }, { 46, 1 }, { 500, 3 }, { 650, 4 }, { 710, 5 }, { 770, 0 } };
    for (auto [x, column] : columnOf)
        EXPECT_EQ (vptGrid::columnAtX (x), column) << x;
}

namespace
{
struct VptPage : ::testing::Test
{
    MidiCntrState state;
    VinfoPclass page { &state };
    PageMouse mouse { page };
};
} // namespace

TEST_F (VptPage, ExitTellsTheChannelAndItsProgram)
{
    const struct
    {
        int program, told;
    } cases[] = { { 4100, 4100 }, { 0, 1 } };
    for (const auto& c : cases)
    {
        // Sets channel 4's program at table position 4 * 16 + 11. A program of 0 is reported as 1,
        // while 4100 passes through.
        state.parameterTable.setValue (4 * 16 + 11, c.program);
        page.showInArea (4, 16, 64, 996, 646);
        // Buttons 0 and 1 stay hidden on this page, and button 2 is the one clicked as EXIT.
        EXPECT_FALSE (page.getButton (0)->isVisible());
        EXPECT_FALSE (page.getButton (1)->isVisible());
        mouse.clickCentre (*page.getButton (2));
        EXPECT_EQ (std::vector<juce::int64> (page.pendingEvents.begin(), page.pendingEvents.end()),
                   std::vector<juce::int64> { ControlEvent::pack (13, 0, 11, 4, c.told) });
        page.pendingEvents.clearQuick();
    }
}

TEST_F (VptPage, ACellPressBindsTheValueControlToThatEntry)
{
    page.showInArea (0, 0, 0, 996, 646);
    auto& grid = page.getGrid();
    const auto mapCount = grid.getMapCount();
    ASSERT_GT (mapCount, 0) << "the first factory program carries a controller map";

    // Column 4 (MIDI CC) of row 0: bound, then told to MainComp as kind 19.
    mouse.click ({ 84 + 670, 56 + 10 });
    pumpMessages (30);
    auto& control = page.getValueControl();
    EXPECT_EQ (control.label, "MIDI CC");
    EXPECT_EQ (control.sub, 2);
    EXPECT_EQ (control.getMinimum(), 1);
    EXPECT_EQ ((int) control.address112, 9);
    EXPECT_EQ ((int) control.address113, 0);
    EXPECT_EQ (std::vector<juce::int64> (page.pendingEvents.begin(), page.pendingEvents.end()),
               std::vector<juce::int64> { ControlEvent::pack (19, 2, 0, 0, 0) });
    page.pendingEvents.clearQuick();

    // Column 5 of the same row: the entry value, from -1.
    mouse.click ({ 84 + 730, 56 + 10 });
    pumpMessages (30);
    EXPECT_EQ (control.label, "Entry Value");
    EXPECT_EQ (control.getMinimum(), -1);

    // A row past the map selects it but binds nothing.
    page.pendingEvents.clearQuick();
    // A y of 36 * 38 + 5 selects row 38. With fewer than 39 entries no event is queued, but the
    // row is still selected.
    page.getGrid().pressAt (670, 36 * 38 + 5, false);
    pumpMessages (30);
    if (mapCount < 39)
    {
        EXPECT_TRUE (page.pendingEvents.isEmpty());
    }
    EXPECT_EQ (grid.selectedRow, 38);
}

TEST_F (VptPage, AReportedValueIsWrittenIntoTheMap)
{
    page.showInArea (0, 0, 0, 996, 646);
    ASSERT_GT (page.getGrid().getMapCount(), 0);
    page.openCellEditor (0, 4);
    pumpMessages (30);
    page.getValueControl().setValueAndNotify (99);
    pumpMessages (30);

    const juce::ScopedLock sl (state.lock);
    const auto* program = state.model.getEditedProgram (0);
    // The value 99 set for row 0, column 4 lands at offset 4 + 3 from the map start, which follows
    // the VPT block.
    const auto mapStart = program->getVptPosition() + program->getVptSize();
    EXPECT_EQ (program->getByte (mapStart + 4 + 3), 99);

    // A place outside the program writes nothing.
    const auto before = program->data;
    // An offset far past the program's data must leave every byte as it was.
    page.writeMapByte (100000, 3, 1);
    EXPECT_EQ (program->data, before);
}

TEST_F (VptPage, TheWheelMovesTheListAndItsThumbAndTheStripGoesOnFromThere)
{
    auto& grid = page.getGrid();
    ASSERT_TRUE (grid.hasThumb());
    const auto thumbAtTop = grid.computeThumbY();
    const juce::MouseEvent at (juce::Desktop::getInstance().getMainMouseSource(), { 100.0f, 100.0f }, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                               &grid, &grid, juce::Time::getCurrentTime(), { 100.0f, 100.0f }, juce::Time::getCurrentTime(), 1, false);
    juce::MouseWheelDetails down {};
    // Each wheel move of -0.5 scrolls down one row, so three moves bring row 3 to the top and push
    // the thumb down.
    down.deltaY = -0.5f;

    for (int i = 0; i < 3; ++i)
        grid.mouseWheelMove (at, down);
    EXPECT_EQ (grid.topRow, 3);
    EXPECT_GT (grid.computeThumbY(), thumbAtTop);

    // A press on the strip below the thumb steps on from the wheeled place.
    const auto below = grid.computeThumbY() + grid.thumbHeight + 10;
    // The press pages on from the wheeled row 3 to row 4, not from row 0.
    grid.press (grid.getStripX() + 5, below, false);
    grid.release();
    EXPECT_EQ (grid.topRow, 4);
}
