#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Where a dialog lays out the control that closes it (OK, EXIT, CANCEL). An editor
    smaller than a dialog shows only the dialog's top left part, so the way out keeps
    to that part: the control stays at its own place while that lies inside the dialog
    (or the dialog has no size yet), and otherwise moves in just far enough to lie
    inside, a few pixels from the edge. Message thread. */
namespace ClosingControl
{
constexpr int edge = 4;

inline juce::Rectangle<int> place (juce::Rectangle<int> wanted, juce::Rectangle<int> dialogArea)
{
    if (dialogArea.isEmpty() || dialogArea.contains (wanted))
        return wanted;
    return wanted.constrainedWithin (dialogArea.reduced (edge));
}
} // namespace ClosingControl
