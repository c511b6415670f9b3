#pragma once

#include <juce_core/juce_core.h>

class GridCore;
class StsBut;

/** Small steps that every selector page takes the same way with its filter buttons and
    its list. Message thread only. */
struct SelectorControls
{
    /** Moves the light of a row of filter buttons from button lit to button pressed
        (repainting only a button that changes) and returns pressed, the new lit index. */
    static int moveFilterLight (const juce::Array<StsBut*>& buttons, int lit, int pressed);

    /** The list's posted events, oldest first; the list's own queue is emptied. */
    static juce::Array<int64_t> takeEvents (GridCore& list);
};
