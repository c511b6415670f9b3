#pragma once

#include <juce_core/juce_core.h>

/** The processor's program state: a 30-byte header followed by one arrangement slot
    (330 bytes). Also the content of the arrangement file. */
struct ProgramChunk
{
    static constexpr int headerSize = 30;
    static constexpr int size = 330;

    /** Appends the header and the slot to dest. */
    static void write (const juce::MemoryBlock& slot, juce::MemoryBlock& dest);

    /** Takes the slot out of a chunk whose first 20 bytes are the header text and that
        holds the whole slot; returns false, leaving slot alone, for anything else. The
        data is untrusted. */
    static bool read (const void* data, int size, juce::MemoryBlock& slot);
};
