#pragma once

#include <cstdint>
#include <vector>

#include <juce_core/juce_core.h>

/** Which of the host's change gestures are open, and when each ends, so that a gesture
    spans one edit: a host with touch or latch automation counts a control as held only
    while it is being changed. A change made under a press of the editor (a drag, a
    click) keeps its gesture open until the press is let go; any other change (the wheel,
    a key, a value the instrument reports) ends its gesture once its position has rested
    for restMs. The processor begins and ends the gestures this class names, in that
    order; it holds no time of its own (now is the millisecond counter, which wraps). */
class HostGestures
{
public:
    /** A pause without a change that ends a wheel's, a key's or the instrument's edit. */
    static constexpr uint32_t restMs = 500;

    /** Room for positions 0..positions - 1. */
    explicit HostGestures (int positions);

    /** A change of position is reported now; true when its gesture begins with it. */
    bool touch (int position, uint32_t now, bool underPress);

    /** The editor's press was let go: the gestures changed under it, in the order begun. */
    std::vector<int> release();

    /** The gestures whose position rested for restMs: those changed outside a press, and
        those of a press that is no longer held (pressHeld false), in the order begun. */
    std::vector<int> rested (uint32_t now, bool pressHeld);

    /** Every open gesture, in the order begun; none is open afterwards. */
    std::vector<int> endAll();

    bool isOpen (int position) const noexcept;
    bool anyOpen() const noexcept { return ! openGestures.isEmpty(); }
    int size() const noexcept { return gestureOpen.size(); }
    /** The open positions, in the order begun. */
    const juce::Array<int>& getOpen() const noexcept { return openGestures; }

private:
    template <typename Ends>
    std::vector<int> endWhere (Ends ends);

    /** One flag per position: 1 while its gesture is open. */
    juce::Array<int> gestureOpen;
    /** The open positions in the order begun. */
    juce::Array<int> openGestures;
    std::vector<uint32_t> lastChange;
    std::vector<bool> underPress;
};
