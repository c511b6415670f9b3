#include "pages/selectors/SelectorControls.h"

#include "widgets/GridCore.h"
#include "widgets/StsBut.h"

int SelectorControls::moveFilterLight (const juce::Array<StsBut*>& buttons, int lit, int pressed)
{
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
