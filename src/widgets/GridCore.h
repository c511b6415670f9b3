#pragma once

#include <optional>

#include <juce_core/juce_core.h>

/** The state and maths shared by the object lists: row IDs, selection, scrolling, the
    scroll strip, the pointer and the events they post. No window is involved, so a
    list's behaviour is driven by plain calls; the component around it repaints, runs
    the repeat timer and announces posted events through the hooks below.

    Owners read selectedRow, selectedId and pendingEvents (which they empty), and
    write listWidth before they place the list. Message thread only. */
class GridCore
{
public:
    GridCore() = default;
    virtual ~GridCore() = default;

    /** Takes the widths (the array passed is emptied) and clears selection and scroll. */
    void setColumnWidths (juce::Array<int>& widths);
    /** Row pitch and font heights; counts 128 rows and 2 columns until the next refill. */
    void setRowHeight (int h);
    /** The parameter and sub (listId) and channel fields of posted events. */
    void setChannelAndListId (int newListId, int newChannel);
    /** Refills the rows: top row, scroll position and selected row start over; the
        selected ID stays. */
    void setRows (const juce::Array<int>& ids);

    /** Selects a row by index and brings it to the top (kind 14); outside the rows nothing. */
    void selectRow (int row);
    /** Moves the selection by delta, then posts kind 7 even when the step left the list. */
    void stepSelection (int delta);
    /** Selects the row that holds id (kind 14, then kind 7 with notify); an ID that is
        not listed changes and posts nothing. */
    void selectObject (int id, bool notify);
    /** Shows the row that holds id selected and in view, posting nothing: what a page
        shows as current before the player chooses. An ID not listed changes nothing. */
    void markObject (int id);
    /** Appends the event word of the kind with the selected ID and announces it. */
    void postEvent (int kind);

    int getVisibleRows() const noexcept;
    int getMaxTop() const noexcept;
    /** A row's object ID, 0 outside the rows. */
    int getRowId (int index) const noexcept;
    /** A column's width, 0 outside the widths. */
    int getColumnWidth (int column) const noexcept;

    /** Moves the view to position p (clamped); a repeat of the last request does nothing. */
    void scrollTo (int p);
    /** Moves the top row without touching the scroll position. */
    void setTopRow (int row);
    /** Brings a selected row to the top and the scroll position with it, so the thumb
        shows where the list stands and the next step goes on from there. */
    void showSelectedRow (int row);

    /** Whether there are more rows than fit, so the thumb is shown. */
    bool hasThumb() const noexcept;
    /** The thumb's top for the scroll position, kept when there is no thumb. */
    int computeThumbY() const noexcept;
    /** The x where the scroll strip is drawn. */
    int getStripX() const noexcept { return listWidth + thumbWidth / 18; }
    /** The column under x for the right-button test: columnCount when none. */
    int columnAt (int x) const noexcept;

    /** The pointer, in list coordinates. */
    void press (int x, int y, bool rightButton);
    void drag (int y);
    void release();
    void wheel (float deltaY);
    /** One step of the auto-repeat. */
    void repeatTick();

    /** Copies the component's size. */
    void setViewSize (int w, int h) noexcept { width = w; height = h; }

    juce::Array<int64_t> pendingEvents;
    int channel = 0;
    int listWidth = 242;
    int selectedRow = -1;
    int rowCount = 0;
    int columnCount = 0;
    juce::Array<int> rowIds;
    int selectedId = 1;
    int topRow = 0;
    int scrollPosition = 0;
    int repeatDirection = 0;
    int pressX = 0, pressY = 0;
    int thumbHeight = 43;
    int thumbWidth = 36;
    int width = 0, height = 0;
    int rowHeight = 0;
    std::optional<int> lastScrollRequest;
    int thumbY = 0;
    int numberFontHeight = 14, nameFontHeight = 15, categoryFontHeight = 11;
    juce::Array<int> columnWidths;
    bool rowPressed = false;
    bool thumbDragging = false;
    int listId = 0;

protected:
    /** Called when what is shown changed. */
    virtual void gridChanged() {}
    /** Called after an event was appended to pendingEvents. */
    virtual void eventPosted() {}
    /** The 200 ms auto-repeat of a strip press starts or stops. */
    virtual void startRepeat() {}
    virtual void stopRepeat() {}

private:
    /** Selects a row and shows it, without posting anything. */
    void markRow (int row);
    int clampTopRow (int row) const noexcept;
    void pressStrip (int y);
};
