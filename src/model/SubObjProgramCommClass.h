#pragma once

#include <juce_events/juce_events.h>

/** The common part of an edited program; carries no data of its own. */
class SubObjProgramCommClass : public juce::ChangeBroadcaster
{
};
