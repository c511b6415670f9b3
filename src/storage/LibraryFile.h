#pragma once

#include <juce_core/juce_core.h>

/** The arrangement library file (".zq6_arrlib") and its entries. An entry is a
    300-byte name field followed by the state bytes of one arrangement; the file is a
    count followed by each entry's length and bytes, every number as ten 7-bit digits,
    least significant first. Pure functions; any thread. File bytes are untrusted. */
struct LibraryFile
{
    static constexpr int numberSize = 10;
    static constexpr int nameFieldSize = 300;
    static constexpr int nameChars = 256;

    /** The ten digit bytes of a value (0 .. 2^31 - 1). */
    static juce::MemoryBlock writeNumber (int value);

    /** The value whose ten digits start at position; 0 when they do not lie wholly
        inside the block. */
    static int readNumber (const juce::MemoryBlock& block, int position);

    /** Makes entry the name field of name followed by the state bytes. */
    static void buildEntry (juce::MemoryBlock& entry, const juce::MemoryBlock& state, const juce::String& name);

    /** The name held in an entry: the characters 14..127 of its first 256 bytes (others
        are skipped); "" for an entry shorter than the name field. */
    static juce::String getEntryName (const juce::MemoryBlock& entry);

    /** The bytes after the name field; empty when there are none. */
    static juce::MemoryBlock getEntryState (const juce::MemoryBlock& entry);

    /** Replaces the first 256 bytes with the name; a short entry is left alone. */
    static void setEntryName (juce::MemoryBlock& entry, const juce::String& name);

    /** The file bytes of a library; empty for a library without entries. */
    static juce::MemoryBlock serialize (const juce::OwnedArray<juce::MemoryBlock>& entries);

    enum class ParseResult
    {
        entries,   ///< the file's entries are in the output
        nothing,   ///< shorter than a count and a length, or a count below 1: no entries
        damaged    ///< counts or lengths that the file's bytes do not hold
    };

    /** Reads the entries of file bytes into out (which is emptied first, only on
        success). Every count and length is checked against the bytes really there. */
    static ParseResult parse (const juce::MemoryBlock& file, juce::OwnedArray<juce::MemoryBlock>& out);

    /** The library that stands in when the user has none yet: five named arrangements. */
    static juce::MemoryBlock buildDefaultImage();

    /** "Library.zq6_arrlib" in the settings folder. */
    static juce::File getDefaultLibraryFile();

    static constexpr const char* extension = ".zq6_arrlib";
};
