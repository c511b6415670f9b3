#pragma once

#include <juce_core/juce_core.h>

class PlugBank;

/** The processor's bank state: a 27-byte header followed by the 64 slots of the
    arrangement bank (19,227 bytes). The content of the preset bank file; the host
    state adds a LiveStateTrailer after it. */
struct BankChunk
{
    static constexpr int headerSize = 27;
    static constexpr int size = 19227;

    /** Appends the header and the 64 slots to dest. */
    static void write (const PlugBank& bank, juce::MemoryBlock& dest);

    /** Copies the whole slots that follow the header over the first slots of the
        bank; the header text is not checked, and a chunk of 27 bytes or fewer
        changes nothing. The data is untrusted; any thread that owns the bank. */
    static void read (const void* data, int dataSize, PlugBank& bank);
};
