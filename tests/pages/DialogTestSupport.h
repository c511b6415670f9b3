#pragma once

#include <vector>

#include <juce_core/juce_core.h>

#include "core/MidiCntrState.h"
#include "platform/SimulatedObjectBank.h"
#include "support/TestSupport.h"
#include "widgets/StsBut.h"

namespace DialogTest
{
using Bytes = std::vector<juce::uint8>;

inline Bytes nameBytes (const char* name) { return Bytes (name, name + strlen (name)); }

inline Bytes objectBytes (int n, int seed)
{
    Bytes b ((size_t) n);
    for (int i = 0; i < n; ++i)
        b[(size_t) i] = (juce::uint8) (i * 31 + seed);
    return b;
}

/** The bytes a store keeps for a received object: the name padded to 20, then the data. */
inline juce::MemoryBlock storedForm (const char* name, const Bytes& data)
{
    auto n = nameBytes (name);
    n.resize (20, ' ');
    juce::MemoryBlock b (n.data(), n.size());
    b.append (data.data(), data.size());
    return b;
}

/** Hands an instrument message (F0 ... F7) to the transfer state as the MIDI input
    does while a transfer is routed, and lets the change message arrive. */
inline void deliver (MidiCntrState& state, const Bytes& message)
{
    state.model.fifo->storeReply (juce::MemoryBlock (message.data() + 1, message.size() - 1));
    pumpMessages (5);
}

inline juce::MemoryBlock stored (MidiCntrState& state, int type, int id)
{
    const juce::ScopedLock sl (state.lock);
    return state.model.getStore (type)->copyObject (id);
}

/** Counts the presses of a button it listens to. */
struct ClickCounter : stsbutListener
{
    void buttonClicked (StsBut*, int) override { ++count; }
    int count = 0;
};

struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};
} // namespace DialogTest
