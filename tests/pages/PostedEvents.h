#pragma once

#include <vector>

#include <juce_core/juce_core.h>

#include "support/TestSupport.h"

/** Lets a page's change messages arrive, then takes the event words it posted, oldest
    first, and empties its queue. */
inline std::vector<juce::int64> takePostedEvents (juce::Array<juce::int64>& pending)
{
    pumpMessages (20);
    std::vector<juce::int64> words (pending.begin(), pending.end());
    pending.clearQuick();
    return words;
}
