#pragma once

#include <juce_events/juce_events.h>

#include "model/ObjBankClass.h"

/** The multi (setup) bank: the multi store and the block of a received multi part.
    Callers hold MidiCntrState's lock. */
class ObjSetupBankClass : public ObjBankClass, public juce::ChangeBroadcaster
{
public:
    ObjSetupBankClass() : ObjBankClass (ObjectType::multis) {}

    /** Keeps a received block for a multi ID and announces it. MIDI input thread, under
        the controller state's lock. */
    void setReceivedBlock (const juce::MemoryBlock& bytes, int id)
    {
        receivedBlock.replaceAll (bytes.getData(), bytes.getSize());
        receivedId = id;
        sendChangeMessage();
    }

    juce::MemoryBlock receivedBlock;
    int receivedId = 0;
};
