#pragma once

#include <cstdint>
#include <juce_graphics/juce_graphics.h>

/** Decides which presses are taken from a control that a press made appear under the
    pointer (the program browser's list where the display was, CANCEL in START's place):
    such a control takes no press within the double-click interval after it appeared,
    near enough to the first press to make a double click with it. Targets are only
    compared, never followed.

    Two clocks tell when the interval is over, whichever says so first: the editor's
    (the time it handles input in, which runs slow while the editor is kept busy) and the
    player's (the time of the latest input event, which a busy editor sees late). So a
    second press made in time that waited in a busy queue is still taken, and a press
    made after the interval is not, however late either is handled. A moment is both
    clocks in milliseconds; they wrap. */
class PressGuardLogic
{
public:
    /** The double-click distance of a mouse: closer presses can make a double click. */
    static constexpr int nearPixels = 8;

    struct Moment
    {
        uint32_t editor = 0, input = 0;
    };

    /** The editor's clock, from a millisecond counter: it runs while the editor takes its
        input as it comes. Its owner looks every lookMs while it watches; a look that comes
        later than two of them was held up by the editor's work, and so was the input
        queued meanwhile, so its step counts as one look's. Read between looks, it runs on
        for one look's time at most. */
    class EditorClock
    {
    public:
        static constexpr uint32_t lookMs = 10;

        /** A look at the counter's time: the clock takes the step since the last one. */
        void look (uint32_t counterMs) noexcept;
        uint32_t read (uint32_t counterMs) const noexcept;

    private:
        uint32_t time = 0, lastLook = 0;
    };

    explicit PressGuardLogic (int doubleClickMs) noexcept : interval (doubleClickMs) {}

    /** A press reached target at point. */
    void pressed (Moment now, juce::Point<int> point, const void* target) noexcept;
    /** The press was let go: a button acts on its release, so what it shows appears then,
        and the look for it runs from here. */
    void released (Moment now) noexcept;
    /** Whether a press at point now, which would reach beneath, is taken from it; the
        first time beneath is not the pressed target counts as its appearance. */
    bool blocks (Moment now, juce::Point<int> point, const void* beneath) noexcept;
    /** The same answer, noting nothing: for a press whose own time is still to come,
        which can only end the interval earlier. */
    bool wouldBlock (Moment now, juce::Point<int> point, const void* beneath) const noexcept;
    /** Whether a press now could still be taken (the owner keeps looking while so). */
    bool isWatching (Moment now) const noexcept;
    bool isNearPress (juce::Point<int> point) const noexcept;
    juce::Point<int> getPressPoint() const noexcept { return pressPoint; }
    bool hasAppeared() const noexcept { return appeared; }

private:
    int interval;
    bool pressSeen = false, appeared = false;
    /** From the press (or its release) until an appearance, then from the appearance. */
    Moment start;
    juce::Point<int> pressPoint;
    const void* pressTarget = nullptr;
};
