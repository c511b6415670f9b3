#include "pages/selectors/SelectorControls.h"

#include "widgets/GridCore.h"
#include "widgets/StsBut.h"

int SelectorControls::moveFilterLight (const juce::Array<StsBut*>& buttons, int lit, int pressed)
{
    if (auto* old = buttons[lit]; old != nullptr && old->lit)
    {
        old->lit = false;
        old->repaint();
    }
    if (auto* now = buttons[pressed]; now != nullptr && ! now->lit)
    {
        now->lit = true;
        now->repaint();
    }
    return pressed;
}

juce::Array<int64_t> SelectorControls::takeEvents (GridCore& list)
{
    auto events = list.pendingEvents;
    list.pendingEvents.clearQuick();
    return events;
}
