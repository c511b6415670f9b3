#pragma once

#include <cstdint>
#include <juce_core/juce_core.h>

class ParameterTable;

/** The 300-byte arrangement: a 24-character name, the programs of the 16 MIDI
    channels and the multi settings, then bytes that are kept and passed on unchanged.
    Multi-byte numbers are big-endian. Used by PlugBank, the state chunks and the
    arrangement files. Pure functions; any thread. */
struct ArrangementSlot
{
    static constexpr int size = 300;
    static constexpr int nameSize = 24;
    static constexpr int programsOffset = 24;
    static constexpr int fieldsEnd = 67;

    /** Writes a name into bytes 0..23: cut to 24 characters, blank-padded, and every
        character outside 20..159 stored as a blank. */
    static void writeName (uint8_t* slot, const juce::String& name) noexcept;

    /** The 24 name bytes as characters (codes 0..255); zero bytes add nothing. */
    static juce::String readName (const uint8_t* slot) noexcept;

    /** Writes the 16 channel programs and positions 2304..2311 into bytes 24..66. */
    static void captureValues (uint8_t* slot, const ParameterTable& values) noexcept;

    /** Stores bytes 24..66 of a slot into the channel programs and positions
        2304..2311, each limited to its position's range (the multi number only to
        1 at least). Bytes past the given size read as 0. */
    static void applyValues (const uint8_t* slot, size_t slotSize, ParameterTable& values) noexcept;

    /** The 300 bytes of built-in slot i (0..63). */
    static juce::MemoryBlock buildDefault (int index);
};
