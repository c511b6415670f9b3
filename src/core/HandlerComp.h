#pragma once

#include <juce_events/juce_events.h>

/** Change hub of the controller state: its change message makes the processor report
    the queued host parameter changes on the message thread. */
class HandlerComp : public juce::ChangeBroadcaster
{
};
