#pragma once

#include <vector>
#include <juce_core/juce_core.h>

/** What the host state carries after the BankChunk so that a reopened project gets
    back the player's live state: the current arrangement index, the live arrangement
    and the value of every parameter position of the module. Numbers are big-endian:

        16  marker "ZQ6___Live_State"
         2  version (1)
         2  current arrangement index (0..63)
       300  the live arrangement slot
         2  number of values n (the module's parameter count)
     4 x n  the values, signed
         4  check word over all bytes before it (32-bit FNV-1a)

    A trailer is taken only whole: another marker, version, index, count or size, or a
    check word that does not match, and it is ignored. Pure functions; any thread. */
struct LiveStateTrailer
{
    static constexpr const char* marker = "ZQ6___Live_State";
    static constexpr int markerSize = 16;
    static constexpr int version = 1;

    int arrangement = 0;
    juce::MemoryBlock slot;
    std::vector<int> values;

    /** The size of a trailer that holds count values. */
    static size_t sizeFor (int count) noexcept;

    /** Appends the trailer to dest. */
    void write (juce::MemoryBlock& dest) const;

    /** Reads a trailer that fills data exactly and holds expectedCount values; false,
        leaving out alone, for anything else. The data is untrusted. */
    static bool read (const void* data, size_t size, int expectedCount, LiveStateTrailer& out);
};
