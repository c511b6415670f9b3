/*
 * Shared selector steps: the filter light, moving a list's events out, and the panel and list
 * geometry.
 */
#include "pages/selectors/SelectorControls.h"

#include "widgets/GridCore.h"
#include "widgets/StsBut.h"

int SelectorControls::moveFilterLight (const juce::Array<StsBut*>& buttons, int lit, int pressed)
{
    // juce::Array's operator[] gives null for an index out of range, so a lit index of -1 is just
    // skipped.
    if (auto* old = buttons[lit])
        old->setLit (false);
    if (auto* now = buttons[pressed])
        now->setLit (true);
    return pressed;
}

juce::Array<int64_t> SelectorControls::takeEvents (GridCore& list)
{
    auto events = list.pendingEvents;
    list.pendingEvents.clearQuick();
    return events;
}

juce::Rectangle<int> SelectorControls::panelIn (int width, int height, int panelWidth, int panelHeight) noexcept
{
    // Example: page 800 x 500 with panel 950 x 572 gives x 0 and a panel of 800 x 500.
    return { juce::jmax (0, (width - panelWidth) / 2), 0, juce::jlimit (0, panelWidth, width), juce::jlimit (0, panelHeight, height) };
}

juce::Rectangle<int> SelectorControls::wholeRowList (juce::Rectangle<int> layout, int rowHeight, juce::Rectangle<int> panel) noexcept
{
    // The list's frame is drawn this far around it, and must stay on the panel.
    constexpr int frameRoom = 10;
    const auto room = panel.getHeight() - layout.getY() - frameRoom;
    // A panel too short for one row gives zero rows, so the list gets an empty height.
    const auto rows = juce::jlimit (0, layout.getHeight() / rowHeight, room / rowHeight);
    return layout.withHeight (rows * rowHeight).translated (panel.getX(), panel.getY());
}
