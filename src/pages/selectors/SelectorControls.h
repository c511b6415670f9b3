#pragma once

#include <juce_graphics/juce_graphics.h>

class GridCore;
class StsBut;

/** Small steps that every selector page takes the same way with its filter buttons and
    its list. Message thread only. */
struct SelectorControls
{
    /** Moves the light of a row of filter buttons from button lit to button pressed
        (repainting only a button that changes) and returns pressed, the new lit index. */
    static int moveFilterLight (const juce::Array<StsBut*>& buttons, int lit, int pressed);

    /** Refills a list (null: none yet) for a list mode under the controller state's
        lock, since the MIDI input thread may replace objects of the store meanwhile. A
        template, so that a list class's own setListMode is the one called. */
    template <typename List>
    static void setListMode (List* list, const juce::CriticalSection& lock, int mode, int argument)
    {
        if (list == nullptr)
            return;
        const juce::ScopedLock sl (lock);
        list->setListMode (mode, argument);
    }

    /** The list's posted events, oldest first; the list's own queue is emptied. */
    static juce::Array<int64_t> takeEvents (GridCore& list);

    /** A selector's panel of at most panelWidth x panelHeight in a page: centred, never
        left of the page, and no larger than the page. */
    static juce::Rectangle<int> panelIn (int width, int height, int panelWidth, int panelHeight) noexcept;
    /** The list of a panel: whole rows of rowHeight only (at most as many as its layout
        holds), with the list's frame on the panel. */
    static juce::Rectangle<int> wholeRowList (juce::Rectangle<int> layout, int rowHeight, juce::Rectangle<int> panel) noexcept;
};
