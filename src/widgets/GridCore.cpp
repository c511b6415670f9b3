/*
 * Keeps a list's rows, selection and scroll state, and turns presses, drags, wheel steps and
 * auto-repeat ticks into changes of that state and into event words appended to pendingEvents.
 * Selection goes through markRow, which also brings the row to the top and moves the scroll
 * position with it. Scrolling goes through scrollTo, which only clamps a repeated request. The
 * virtual hooks tell the owning component when to repaint, when an event is waiting and when to
 * start or stop the repeat timer.
 */
#include "widgets/GridCore.h"

#include "widgets/ControlEvent.h"

void GridCore::setColumnWidths (juce::Array<int>& widths)
{
    selectedRow = -1;
    topRow = 0;
    scrollPosition = 0;
    lastScrollRequest.reset();
    columnCount = widths.size();
    columnWidths = widths;
    widths.clear();
}

void GridCore::setRowHeight (int h)
{
    rowCount = 128;
    rowHeight = h;
    numberFontHeight = 14;
    nameFontHeight = 15;
    categoryFontHeight = 11;
    columnCount = 2;
}

void GridCore::setChannelAndListId (int newListId, int newChannel)
{
    // The event word has 12 bits of sub and 4 of channel.
    jassert (juce::isPositiveAndBelow (newListId, 2048) && juce::isPositiveAndBelow (newChannel, 16));
    listId = newListId;
    channel = newChannel;
}

void GridCore::setRows (const juce::Array<int>& ids)
{
    topRow = 0;
    scrollPosition = 0;
    // A request from the old rows must not make the first step in the new ones a repeat.
    lastScrollRequest.reset();
    selectedRow = -1;
    rowIds = ids;
    rowCount = rowIds.size();
    gridChanged();
}

void GridCore::selectRow (int row)
{
    if (row < 0 || row >= rowCount)
        return;

    markRow (row);
    postEvent (14);
}

void GridCore::stepSelection (int delta)
{
    // From no selection (-1) a step of +1 selects row 0; a step off either end selects nothing,
    // yet kind 7 is still posted with the previous selected ID.
    selectRow (selectedRow + delta);
    postEvent (7);
}

void GridCore::selectObject (int id, bool notify)
{
    for (int row = 0; row < rowIds.size(); ++row)
    {
        // Every row holding id is marked and posts, so with duplicate IDs the last of them ends up
        // selected and the events are posted once per match.
        if (rowIds.getUnchecked (row) != id || row >= rowCount)
            continue;

        markRow (row);
        postEvent (14);
        if (notify)
            postEvent (7);
    }
}

void GridCore::markObject (int id)
{
    const auto row = rowIds.indexOf (id);
    if (row < 0 || row >= rowCount)
        return;

    markRow (row);
}

void GridCore::markRow (int row)
{
    selectedRow = row;
    selectedId = getRowId (row);
    showSelectedRow (row);
    gridChanged();
}

void GridCore::postEvent (int kind)
{
    // listId fills both the parameter and sub fields: kind 7, listId 3, channel 2 and ID 5 give a
    // sub-channel of 3 × 16 + 2 = 50 and a value of 5.
    pendingEvents.add (ControlEvent::pack (kind, listId, listId, channel, selectedId));
    eventPosted();
}

int GridCore::getVisibleRows() const noexcept
{
    // Zero before a row height is set, so getMaxTop is then the whole row count.
    return rowHeight > 0 ? height / rowHeight : 0;
}

int GridCore::getMaxTop() const noexcept
{
    // Negative when all rows fit; callers clamp it up to 0.
    return rowCount - getVisibleRows();
}

int GridCore::getRowId (int index) const noexcept
{
    return juce::isPositiveAndBelow (index, rowIds.size()) ? rowIds.getUnchecked (index) : 0;
}

int GridCore::getColumnWidth (int column) const noexcept
{
    return juce::isPositiveAndBelow (column, columnWidths.size()) ? columnWidths.getUnchecked (column) : 0;
}

int GridCore::clampTopRow (int row) const noexcept
{
    // With no rows, rowCount - 1 is -1, and the outer jmax brings the top row back to 0.
    return juce::jmax (0, juce::jmin (row, rowCount - 1, getMaxTop()));
}

void GridCore::scrollTo (int p)
{
    // The position is clamped even for a repeated request, so a step past either end
    // never leaves the thumb or the next step's base beyond the track.
    const auto clamped = juce::jmax (0, juce::jmin (p, getMaxTop()));
    // A repeat clamps the position but skips the top row and the repaint: at position 0 an upward
    // step asks for -1, and each repeat tick asking for -1 again only keeps the position at 0.
    if (lastScrollRequest == p)
    {
        scrollPosition = clamped;
        return;
    }

    lastScrollRequest = p;
    scrollPosition = clamped;
    topRow = clampTopRow (clamped);
    gridChanged();
}

void GridCore::setTopRow (int row)
{
    if (row >= 0)
        topRow = clampTopRow (row);
}

void GridCore::showSelectedRow (int row)
{
    setTopRow (row);
    scrollPosition = topRow;
    // Forgetting the last request makes the next step from the new position count as new, even if
    // it asks for the same number as before.
    lastScrollRequest.reset();
}

bool GridCore::hasThumb() const noexcept
{
    // Compared in 64 bits, so large row counts cannot overflow the product.
    return (int64_t) rowCount * rowHeight > (int64_t) rowHeight * getVisibleRows();
}

int GridCore::computeThumbY() const noexcept
{
    if (! hasThumb())
        return thumbY;

    // scrollPosition / ((rowCount - visibleRows) / (height - thumbHeight)), in exact integers.
    const auto rowsBeyond = (int64_t) (rowCount - getVisibleRows());
    const auto travel = (int64_t) (height - thumbHeight);
    if (travel <= 0)
        return 0;
    // With rowCount 128, rowHeight 20 and height 300 there are 15 visible rows and 113 beyond, and
    // the travel is 300 - 43 = 257; position 56 gives 56 × 257 / 113 = 127.
    return (int) ((int64_t) scrollPosition * travel / rowsBeyond);
}

int GridCore::columnAt (int x) const noexcept
{
    int start = 0;
    for (int c = 0; c < columnCount; ++c)
    {
        const auto w = getColumnWidth (c);
        // The bounds are strict, so an x on a column boundary matches no column: with widths 40,
        // 150 and 50, x = 40 gives columnCount and x = 200 gives column 2.
        if (start < x && x < start + w)
            return c;
        start += w;
    }
    return columnCount;
}

void GridCore::press (int x, int y, bool rightButton)
{
    rowPressed = false;
    thumbDragging = false;
    pressX = x;
    pressY = y;

    // The last 30 pixels of the list width belong to the strip; an x of exactly listWidth - 30
    // hits neither.
    if (0 < x && x < listWidth - 30)
    {
        rowPressed = true;
        // y = 45 with rowHeight 20 and topRow 10 gives row 12, which is then clamped into the
        // rows.
        const auto row = juce::jlimit (0, juce::jmax (0, rowCount - 1),
                                       (rowHeight > 0 ? y / rowHeight : 0) + topRow);
        if (rowCount > 0)
        {
            selectedRow = row;
            selectedId = getRowId (row);
            postEvent (7);
        }
        gridChanged();

        if (rightButton)
            postEvent (columnAt (x) == 2 ? 88 : 91);
    }
    else if (x > listWidth - 30 && (int64_t) rowCount * rowHeight > height)
    {
        pressStrip (y);
    }
}

void GridCore::pressStrip (int y)
{
    thumbY = computeThumbY();
    // The bounds are strict, so a press exactly on the thumb's top or bottom edge does nothing.
    // Direction 1 repeats upward steps and 0 downward ones.
    if (thumbY < y && y < thumbY + thumbHeight)
    {
        thumbDragging = true;
    }
    else if (y < thumbY)
    {
        repeatDirection = 1;
        scrollTo (scrollPosition - 1);
        startRepeat();
    }
    else if (y > thumbY + thumbHeight)
    {
        repeatDirection = 0;
        scrollTo (scrollPosition + 1);
        startRepeat();
    }
}

void GridCore::drag (int y)
{
    if (thumbDragging)
    {
        const auto visible = getVisibleRows();
        // With 15 visible rows of 20 pixels and a 43-pixel thumb the track is 257; y = 150 gives t
        // = 127 and position 127 × 113 / 257 = 55.
        const auto track = rowHeight * visible - thumbHeight;
        if (track <= 0)
            return;

        auto t = juce::jmax (0, y + 20 - thumbHeight);
        if (t > track)
            t = track + 1;
        // t × (rowCount - visibleRows) / track, truncated, in exact integers.
        scrollTo ((int) ((int64_t) t * (rowCount - visible) / track));
    }
    else if (rowPressed)
    {
        const auto before = topRow;
        // Dragging a row past the list's bottom or top edge moves the top row one step per drag
        // event, without changing the scroll position.
        if (y > height)
            setTopRow (topRow + 1);
        else if (y < 0 && topRow >= 1)
            setTopRow (topRow - 1);
        if (topRow != before)
            gridChanged();
    }
}

void GridCore::release()
{
    stopRepeat();
}

void GridCore::wheel (float deltaY)
{
    // Only the sign counts: each wheel event moves one row, upward for a positive delta.
    const auto d = deltaY > 0.0f ? -1 : (deltaY < 0.0f ? 1 : 0);
    scrollTo (scrollPosition + d);
}

void GridCore::repeatTick()
{
    if (repeatDirection == 0)
        scrollTo (scrollPosition + 1);
    else if (repeatDirection == 1)
        scrollTo (scrollPosition - 1);
}
