#pragma once

#include <juce_core/juce_core.h>

/** The VST 2 program (.fxp) and bank (.fxb) files in their opaque-chunk form, as a
    VST 2 host writes them for this plug-in: a big-endian header with the plug-in's ID
    followed by the processor's own chunk. Import finds the chunk by its marker, so
    files that hosts saved (whose chunks carry more after the bank) load too.
    Pure functions on bytes; any thread. File bytes are untrusted. */
struct VstPresetFile
{
    static constexpr int bankHeaderSize = 160;
    static constexpr int programHeaderSize = 60;
    /** How far into a file the chunk marker is looked for. */
    static constexpr int bankMarkerSearch = 200;
    static constexpr int programMarkerSearch = 300;

    static constexpr const char* bankMarker = "ZQ6___Plugin_Bank";
    static constexpr const char* programMarker = "ZQ6___PluginSettings";

    /** The lowest position below n at which the marker's bytes (low 8 bits of each
        character) lie wholly inside the block and match it; -1 when there is none. */
    static int findChunkMarker (const char* marker, const juce::MemoryBlock& block, int n);

    /** A bank file around a bank chunk: programs 64. */
    static juce::MemoryBlock buildBankFile (const juce::MemoryBlock& bankChunk);

    /** A program file around a program chunk; name fills the 28-byte name field (at
        most 27 characters, zero-terminated). */
    static juce::MemoryBlock buildProgramFile (const juce::MemoryBlock& programChunk, const juce::String& name);

    /** The whole bank chunk (header and 64 slots) that a bank file holds; empty when the
        marker is missing among the first positions or the chunk does not lie wholly
        inside the file. */
    static juce::MemoryBlock extractBankChunk (const juce::MemoryBlock& file);

    /** The 300 slot bytes of the program chunk that a program file holds; empty when
        the marker is missing or the chunk does not lie wholly inside the file. */
    static juce::MemoryBlock extractProgramSlot (const juce::MemoryBlock& file);
};
