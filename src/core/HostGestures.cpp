/*
 * Keeps per position an open flag, the last change time and whether that change came under a
 * press, plus the open positions in the order begun. touch opens a gesture on a closed position's
 * first change; release, rested and endAll each hand endWhere a test, and it ends the matching
 * gestures in that order.
 */
#include "core/HostGestures.h"

HostGestures::HostGestures (int positions)
    : lastChange ((size_t) juce::jmax (0, positions), 0),
      underPress ((size_t) juce::jmax (0, positions), false)
{
    gestureOpen.insertMultiple (0, 0, juce::jmax (0, positions));
}

bool HostGestures::touch (int position, uint32_t now, bool pressed)
{
    if (! juce::isPositiveAndBelow (position, gestureOpen.size()))
        return false;

    // Stored even when the gesture is already open, so each change restarts the rest and the
    // latest change decides whether release or rested ends it.
    lastChange[(size_t) position] = now;
    underPress[(size_t) position] = pressed;

    if (gestureOpen[position] != 0)
        return false;

    gestureOpen.set (position, 1);
    openGestures.add (position);
    return true;
}

template <typename Ends>
std::vector<int> HostGestures::endWhere (Ends ends)
{
    std::vector<int> ended;
    // i moves on only when nothing was removed, because remove shifts the next position into slot
    // i.
    for (int i = 0; i < openGestures.size();)
    {
        const auto position = openGestures.getUnchecked (i);
        if (ends (position))
        {
            ended.push_back (position);
            gestureOpen.set (position, 0);
            openGestures.remove (i);
        }
        else
        {
            ++i;
        }
    }
    return ended;
}

std::vector<int> HostGestures::release()
{
    return endWhere ([this] (int p) { return underPress[(size_t) p]; });
}

std::vector<int> HostGestures::rested (uint32_t now, bool pressHeld)
{
    // The subtraction is unsigned, so it stays right across the counter's wrap: lastChange
    // 4294967000 and now 204 give 500.
    return endWhere ([this, now, pressHeld] (int p)
    {
        // A press held keeps its gestures open however long the pointer rests.
        return (! underPress[(size_t) p] || ! pressHeld) && now - lastChange[(size_t) p] >= restMs;
    });
}

std::vector<int> HostGestures::endAll()
{
    return endWhere ([] (int) { return true; });
}

bool HostGestures::isOpen (int position) const noexcept
{
    return juce::isPositiveAndBelow (position, gestureOpen.size()) && gestureOpen.getUnchecked (position) != 0;
}
