#pragma once

#include <juce_core/juce_core.h>

#include "core/ArrangementSlot.h"

class ParameterTable;

/** The 64 arrangements that the host sees as its programs, plus a copy of the slot
    applied last. Member of MidiCntrState; used from the host's calling thread (program
    and state calls) and the message thread (library and preset bank panels), never at
    the same time, so it takes no lock. The bank holds 64 slots at all times. */
class PlugBank
{
public:
    static constexpr int numSlots = 64;
    static constexpr int bankSize = numSlots * ArrangementSlot::size;

    /** Starts with the built-in bank. */
    PlugBank();

    /** Resizes block to 300 bytes and copies slot i into it. */
    void getSlot (int i, juce::MemoryBlock& block) const;
    /** Copies the first 300 bytes of block into slot i (fewer when block is shorter). */
    void setSlot (int i, const juce::MemoryBlock& block);
    /** The slot's 24 name bytes as characters, trailing blanks included. */
    juce::String getSlotName (int i) const;
    /** Writes a name into slot i, blank-padded to 24 characters. */
    void renameSlot (int i, const juce::String& name);

    /** Makes currentSlot a copy of slot and stores its programs and multi settings
        into the values. Nothing is sent; the caller resends. */
    void applySlot (const juce::MemoryBlock& slot, ParameterTable& values);

    /** Builds the slot of the current state into out: the name, the 16 programs and
        the multi settings over the bytes of the slot applied last (slot i when none
        was applied). currentSlot keeps the result; the bank is unchanged. */
    void captureSlot (juce::MemoryBlock& out, const ParameterTable& values, const juce::String& name, int i);

    /** The 300 bytes of built-in slot i. */
    static juce::MemoryBlock buildDefaultSlot (int i) { return ArrangementSlot::buildDefault (i); }

    /** Replaces the bank by the 64 built-in slots. */
    void setDefaultBank();

    /** Copies the whole slots held in data over the first slots; the others keep
        their content and the bank never changes size. */
    void readSlots (const void* data, size_t size);

    juce::MemoryBlock bank;
    juce::MemoryBlock currentSlot;

private:
    uint8_t* slotData (int i) noexcept { return static_cast<uint8_t*> (bank.getData()) + i * ArrangementSlot::size; }
    const uint8_t* slotData (int i) const noexcept { return static_cast<const uint8_t*> (bank.getData()) + i * ArrangementSlot::size; }

    JUCE_DECLARE_NON_COPYABLE (PlugBank)
};
