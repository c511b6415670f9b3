// The object lists' rules without a window: selection events, scrolling, strip and pointer.
#include <gtest/gtest.h>

#include "widgets/ControlEvent.h"
#include "widgets/GridCore.h"

namespace
{
/** A list that counts what its component would do. */
struct Grid : GridCore
{
    /** rows IDs 1000 + i in a view of the given height; rows of 34 pixels. */
    Grid (int rows, int viewHeight, int idBase = 1000)
    {
        // Four column widths, two of them zero; the right-press cases below depend on the 50 and
        // 180 columns.
        juce::Array<int> widths { 50, 180, 0, 0 };
        setColumnWidths (widths);
        setRowHeight (34);
        // A 476-pixel view holds 476 / 34 = 14 whole rows, so 300 rows give a largest top row of
        // 300 - 14 = 286.
        setViewSize (274, viewHeight);
        juce::Array<int> ids;
        for (int i = 0; i < rows; ++i)
            ids.add (idBase + i);
        setRows (ids);
        // The setup calls above may already have called gridChanged, so the count is reset here.
        // Each test then counts only the repaints its own actions cause.
        repaints = 0;
    }

    // These overrides only count and record, so a test can read how often the list would repaint
    // and whether a repeat timer would run.
    void gridChanged() override { ++repaints; }
    void startRepeat() override { repeating = true; }
    void stopRepeat() override { repeating = false; }

    /** The posted events as (kind, value) pairs; empties the pending array as an owner does. */
    std::vector<std::pair<int, int>> takeEvents()
    {
        // Each pending word is split back into its kind and value through ControlEvent, so cases
        // can be written as plain pairs.
        std::vector<std::pair<int, int>> out;
        for (auto word : pendingEvents)
            out.emplace_back (ControlEvent::kind (word), ControlEvent::value (word));
        // Emptying the array means a later call returns only events posted after this one.
        pendingEvents.clearQuick();
        return out;
    }

    int repaints = 0;
    bool repeating = false;
};

using Events = std::vector<std::pair<int, int>>;
} // namespace

TEST (GridCore, ThreeHundredRowsInFourHundredSeventySixPixels)
{
    Grid grid (300, 476);
    EXPECT_EQ (grid.getVisibleRows(), 14);
    // Largest top row: 300 rows minus the 14 that fit.
    EXPECT_EQ (grid.getMaxTop(), 286);
    EXPECT_TRUE (grid.hasThumb());
    EXPECT_EQ (grid.computeThumbY(), 0);

    // A negative wheel delta moves one row down per event, so 286 steps reach the last top row
    // exactly.
    for (int i = 0; i < 286; ++i)
        grid.wheel (-1.0f);
    EXPECT_EQ (grid.topRow, 286);
    EXPECT_EQ (grid.scrollPosition, 286);
    // At the end the 43-pixel thumb sits at the bottom of the track: 476 - 43 = 433.
    EXPECT_EQ (grid.computeThumbY(), 476 - 43);

    // Steps past the end keep the view, the thumb and the base of the next step.
    for (int i = 0; i < 3; ++i)
        grid.wheel (-1.0f);
    EXPECT_EQ (grid.topRow, 286);
    EXPECT_EQ (grid.scrollPosition, 286);
    // One step back from the end lands on 285, not 288. The three overshooting steps therefore did
    // not move the stored position past 286.
    grid.wheel (1.0f);
    EXPECT_EQ (grid.topRow, 285);

    // A wheel event without vertical movement repeats the last request: nothing happens.
    const auto before = grid.repaints;
    // A zero delta re-sends the last request, row 285. Asking again for the current row changes
    // nothing and repaints nothing.
    grid.wheel (0.0f);
    EXPECT_EQ (grid.topRow, 285);
    EXPECT_EQ (grid.repaints, before);
}

TEST (GridCore, FewerRowsThanFitStayAtTheTop)
{
    Grid grid (5, 476);
    // Five rows fit in the 14-row view, so there is nothing to scroll and no thumb.
    EXPECT_FALSE (grid.hasThumb());
    // Selecting row 4 needs no scroll, because the row is already on screen.
    grid.selectObject (1004, false);
    EXPECT_EQ (grid.selectedRow, 4);
    EXPECT_EQ (grid.topRow, 0);
    for (float delta : { -1.0f, -1.0f, 1.0f, 1.0f, 1.0f })
    {
        grid.wheel (delta);
        EXPECT_EQ (grid.topRow, 0);
    }
}

TEST (GridCore, TheThumbFollowsASelectionAndTheNextStepGoesOnFromIt)
{
    // An opener selects the channel's program far down the list: the list starts there,
    // the thumb shows it, and the wheel steps on from that row, not from the top.
    for (auto select : { +[] (Grid& g) { g.selectObject (1200, false); }, +[] (Grid& g) { g.selectRow (200); } })
    {
        Grid grid (300, 476);
        // Both ways select row 200. That row is below the largest top row of 286, so the list can
        // start exactly there.
        select (grid);
        EXPECT_EQ (grid.topRow, 200);
        EXPECT_EQ (grid.scrollPosition, 200);
        EXPECT_GT (grid.computeThumbY(), 0);
        // The step goes on from 200 to 201, then two steps back give 199.
        grid.wheel (-1.0f);
        EXPECT_EQ (grid.topRow, 201);
        grid.wheel (1.0f);
        grid.wheel (1.0f);
        EXPECT_EQ (grid.topRow, 199);
    }
}

TEST (GridCore, RepeatedScrollRequestDoesNothing)
{
    Grid grid (300, 476);
    grid.scrollTo (5);
    EXPECT_EQ (grid.repaints, 1);
    EXPECT_EQ (grid.topRow, 5);
    // The second request asks for the row already shown, so gridChanged is not called again.
    grid.scrollTo (5);
    EXPECT_EQ (grid.repaints, 1);
    EXPECT_EQ (grid.topRow, 5);
}

TEST (GridCore, RefillForgetsTheLastScrollRequest)
{
    Grid grid (300, 476);
    grid.wheel (-1.0f);
    // One wheel step down is stored as a request for row 1.
    EXPECT_EQ (grid.lastScrollRequest, 1);

    // Refilling, even with the same IDs, returns to the top and forgets the stored request.
    // Otherwise the next step would ask for row 1 again and be ignored as a repeat, leaving the
    // top at 0.
    grid.setRows (grid.rowIds);
    EXPECT_EQ (grid.topRow, 0);
    grid.wheel (-1.0f);
    EXPECT_EQ (grid.topRow, 1);

    // New column widths start the scroll over as well.
    juce::Array<int> widths { 40, 232 };
    grid.setColumnWidths (widths);
    // setColumnWidths takes the caller's array and leaves it empty, so the caller must not reuse
    // it.
    EXPECT_TRUE (widths.isEmpty());
    EXPECT_EQ (grid.columnCount, 2);
    grid.wheel (-1.0f);
    // Position 1 after one step shows the new widths reset the scroll and its stored request too.
    EXPECT_EQ (grid.scrollPosition, 1);
}

TEST (GridCore, SelectionEventsInTheirOrder)
{
    struct Case
    {
        const char* what;
        std::function<void (Grid&)> act;
        Events events;
        int selectedRow;
    };
    // Kind 14 comes from each selection by row or object, and from a step that moves the row. Kind
    // 7 comes from presses, from steps and from objects selected with notification. A step that
    // cannot move, from row 0 back or past row 9, posts only the 7 with the unchanged ID. A press
    // below the rows selects the last row.
    const std::vector<Case> cases {
        { "row by program", [] (Grid& g) { g.selectRow (3); }, { { 14, 1003 } }, 3 },
        { "row outside", [] (Grid& g) { g.selectRow (20); }, {}, -1 },
        { "negative row", [] (Grid& g) { g.selectRow (-1); }, {}, -1 },
        { "step from row 0 back", [] (Grid& g) { g.selectRow (0); g.stepSelection (-1); },
          { { 14, 1000 }, { 7, 1000 } }, 0 },
        { "step forward", [] (Grid& g) { g.selectRow (0); g.stepSelection (2); },
          { { 14, 1000 }, { 14, 1002 }, { 7, 1002 } }, 2 },
        { "step with nothing selected", [] (Grid& g) { g.stepSelection (1); }, { { 14, 1000 }, { 7, 1000 } }, 0 },
        { "step off the end keeps the ID", [] (Grid& g) { g.selectRow (9); g.stepSelection (1); },
          { { 14, 1009 }, { 7, 1009 } }, 9 },
        { "object, notified", [] (Grid& g) { g.selectObject (1006, true); }, { { 14, 1006 }, { 7, 1006 } }, 6 },
        { "object, quiet", [] (Grid& g) { g.selectObject (1006, false); }, { { 14, 1006 } }, 6 },
        { "object not listed", [] (Grid& g) { g.selectObject (7, true); }, {}, -1 },
        { "press on a row", [] (Grid& g) { g.press (100, 2 * 34 + 5, false); }, { { 7, 1002 } }, 2 },
        { "press on the selected row again", [] (Grid& g) { g.press (100, 5, false); g.press (100, 5, false); },
          { { 7, 1000 }, { 7, 1000 } }, 0 },
        { "press below the last row", [] (Grid& g) { g.press (100, 400, false); }, { { 7, 1009 } }, 9 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Ten rows with IDs 1000 to 1009, fresh for each case.
        Grid grid (10, 476);
        c.act (grid);
        EXPECT_EQ (grid.takeEvents(), c.events);
        EXPECT_EQ (grid.selectedRow, c.selectedRow);
    }
}

TEST (GridCore, RefillKeepsTheSelectedIdForTheNextEvent)
{
    Grid grid (10, 476);
    // Before any selection the selected ID reads 1.
    EXPECT_EQ (grid.selectedId, 1);
    grid.selectRow (4);
    // Refilling clears the selected row but keeps its ID, 1004.
    grid.setRows ({ 5, 6, 7 });
    EXPECT_EQ (grid.selectedRow, -1);
    EXPECT_EQ (grid.selectedId, 1004);
    grid.stepSelection (-1);
    grid.selectRow (0);
    // Event 1 is the selection of row 4 made before the refill. Event 2 is the step, which has no
    // row to move from and carries the kept 1004. Event 3 is row 0 of the new IDs, whose ID is 5.
    EXPECT_EQ (grid.takeEvents(), (Events { { 14, 1004 }, { 7, 1004 }, { 14, 5 } }));
}

TEST (GridCore, EventWordCarriesListIdAndChannel)
{
    Grid grid (10, 476);
    // The word carries the list ID 11 in both its parameter and sub fields, and channel 3.
    grid.setChannelAndListId (11, 3);
    grid.selectRow (2);
    ASSERT_EQ (grid.pendingEvents.size(), 1);
    const auto word = grid.pendingEvents.getFirst();
    EXPECT_EQ (ControlEvent::kind (word), 14);
    EXPECT_EQ (ControlEvent::parameter (word), 11);
    EXPECT_EQ (ControlEvent::sub (word), 11);
    EXPECT_EQ (ControlEvent::channel (word), 3);
    EXPECT_EQ (ControlEvent::value (word), 1002);
}

TEST (GridCore, RightPressFindsTheColumn)
{
    struct Case
    {
        int listWidth;
        int x;
        Events events;
    };
    // A right press (third argument true) posts the row's 7 and then 91 for the 50-pixel column or
    // 88 for the 180-pixel one. In a 290-wide list the strip zone starts at x 260, and presses
    // there post nothing. In a 242-wide list that zone also covers x 220.
    const std::vector<Case> cases {
        { 290, 20, { { 7, 1000 }, { 91, 1000 } } },
        { 290, 240, { { 7, 1000 }, { 88, 1000 } } },
        { 290, 50, { { 7, 1000 }, { 88, 1000 } } }, // a boundary belongs to no column
        { 290, 262, {} },                           // the strip zone
        { 290, 260, {} },                           // where the strip zone begins
        { 242, 220, {} },                           // the strip zone covers the category area
        { 242, 100, { { 7, 1000 }, { 91, 1000 } } },
        { 242, 0, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.listWidth) + " / " + juce::String (c.x));
        Grid grid (10, 476);
        grid.listWidth = c.listWidth;
        grid.press (c.x, 10, true);
        EXPECT_EQ (grid.takeEvents(), c.events);
    }
}

TEST (GridCore, EmptyListSelectsNothing)
{
    Grid grid (0, 476);
    grid.selectedId = 77;
    // With no rows, a right press still posts 91 with the kept ID 77 but no 7. No row is selected,
    // yet the press is still marked as a row press.
    grid.press (20, 10, true);
    EXPECT_EQ (grid.takeEvents(), (Events { { 91, 77 } }));
    EXPECT_EQ (grid.selectedRow, -1);
    EXPECT_TRUE (grid.rowPressed);

    // With no rows there is no thumb, so a press in the strip zone starts neither a thumb drag nor
    // a repeat.
    grid.press (250, 10, false);
    EXPECT_FALSE (grid.thumbDragging);
    EXPECT_FALSE (grid.repeating);
    // A step on an empty list selects nothing and posts only 7 with the kept ID.
    grid.stepSelection (1);
    EXPECT_EQ (grid.takeEvents(), (Events { { 7, 77 } }));
}

TEST (GridCore, RowsWithoutIdsReadZero)
{
    GridCore grid;
    grid.setRowHeight (34);
    grid.setViewSize (274, 476);
    // Without any setRows call the list reports 128 rows. Each reads ID 0, including indexes
    // outside 0 to 127.
    EXPECT_EQ (grid.rowCount, 128);
    grid.selectRow (5);
    EXPECT_EQ (grid.selectedId, 0);
    for (int index : { -1, 0, 5, 127, 128 })
        EXPECT_EQ (grid.getRowId (index), 0);
    EXPECT_EQ (grid.getColumnWidth (0), 0);
    EXPECT_EQ (grid.columnAt (10), 2);
}

TEST (GridCore, RowHeightZeroNeverDivides)
{
    // The row height is left at zero. The calls below must each avoid dividing by it.
    GridCore grid;
    grid.setViewSize (274, 476);
    grid.setRows ({ 1, 2, 3 });
    EXPECT_EQ (grid.getVisibleRows(), 0);
    EXPECT_FALSE (grid.hasThumb());
    // With zero-high rows a press anywhere maps to row 0.
    grid.press (100, 300, false);
    EXPECT_EQ (grid.selectedRow, 0);
    grid.thumbDragging = true;
    // A thumb drag cannot move the position when no rows fit.
    grid.drag (200);
    EXPECT_EQ (grid.scrollPosition, 0);
    grid.wheel (-1.0f);
    // The wheel still steps one row.
    EXPECT_EQ (grid.topRow, 1);
}

TEST (GridCore, StripPressesStepAndRepeat)
{
    struct Case
    {
        int startPosition;
        int y;
        bool dragging;
        bool repeating;
        int position;   // after the press
        int afterTicks; // after two repeat ticks
    };
    // 300 rows in 476 pixels: thumbY = position × 433 / 286, the thumb is 43 high.
    const std::vector<Case> cases {
        { 0, 0, false, false, 0, 0 },      // on the thumb's top edge
        { 0, 43, false, false, 0, 0 },     // on its bottom edge
        { 0, 20, true, false, 0, 0 },
        { 0, 100, false, true, 1, 3 },
        { 100, 10, false, true, 99, 97 },  // thumb at 151
        { 100, 170, true, false, 100, 100 },
        { 1, 300, false, true, 2, 4 },
        { 286, 100, false, true, 285, 283 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.startPosition) + " / " + juce::String (c.y));
        Grid grid (300, 476);
        grid.scrollTo (c.startPosition);
        grid.press (250, c.y, false);
        EXPECT_EQ (grid.thumbDragging, c.dragging);
        EXPECT_EQ (grid.repeating, c.repeating);
        EXPECT_EQ (grid.scrollPosition, c.position);
        if (c.repeating)
        {
            grid.repeatTick();
            grid.repeatTick();
        }
        // When no repeat started, the position after the ticks equals the position after the
        // press.
        EXPECT_EQ (grid.scrollPosition, c.afterTicks);
        EXPECT_EQ (grid.topRow, c.afterTicks);
        // Releasing stops the repeat, and strip presses never post selection events.
        grid.release();
        EXPECT_FALSE (grid.repeating);
        EXPECT_TRUE (grid.takeEvents().empty());
    }
}

TEST (GridCore, ThumbDragMapsPointerToPosition)
{
    // track = 14 × 34 - 43 = 433; position = (y + 20 - 43) × 286 / 433, truncated.
    const std::vector<std::pair<int, int>> cases {
        { -50, 0 }, { 23, 0 }, { 24, 0 }, { 25, 1 }, { 100, 50 }, { 250, 149 }, { 455, 285 }, { 456, 286 }, { 2000, 286 },
    };
    for (const auto& [y, position] : cases)
    {
        SCOPED_TRACE (y);
        Grid grid (300, 476);
        // The press lands 20 pixels into the thumb at the top, which is the +20 in the formula.
        grid.press (250, 20, false);
        ASSERT_TRUE (grid.thumbDragging);
        grid.drag (y);
        EXPECT_EQ (grid.scrollPosition, position);
        EXPECT_EQ (grid.topRow, position);
    }
}

TEST (GridCore, RowDragBeyondTheListMovesOneRowPerEvent)
{
    Grid grid (300, 476);
    // A press on row 0 starts a row press, not a thumb drag.
    grid.press (100, 10, false);
    ASSERT_TRUE (grid.rowPressed);

    struct Step
    {
        int y;
        int top;
        bool repainted;
    };
    // Dragging below the 476-pixel view or above 0 moves the top one row per event. Inside the
    // view, as at y 200, it does not move. At row 0 the top stops and nothing repaints. Through
    // all of this the stored scroll position stays 0.
    const std::vector<Step> steps {
        { 500, 1, true }, { 500, 2, true }, { 200, 2, false }, { -5, 1, true }, { -5, 0, true }, { -5, 0, false },
    };
    for (const auto& step : steps)
    {
        const auto before = grid.repaints;
        grid.drag (step.y);
        EXPECT_EQ (grid.topRow, step.top);
        EXPECT_EQ (grid.scrollPosition, 0);
        EXPECT_EQ (grid.repaints > before, step.repainted);
    }
}
