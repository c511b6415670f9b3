#pragma once

#include <juce_core/juce_core.h>

/** The byte format of the file that remembers the chosen MIDI ports: the input name,
    0x0F, the output name, 0x10, a third name, 0x11. Names are stored as UTF-8, so a
    plain ASCII name is one byte per character. Plain functions; any bytes are safe. */
struct PortsFile
{
    static juce::MemoryBlock encode (const juce::StringArray& names);

    /** Takes the input name (before the last 0x0F) and the output name (between it and
        the last 0x10). False, with the names untouched, when either marker is missing
        or at the start, or when the 0x10 comes before the 0x0F. */
    static bool decode (const juce::MemoryBlock& bytes, juce::String& input, juce::String& output);

    static constexpr juce::uint8 inputEnd = 0x0F, outputEnd = 0x10, thirdEnd = 0x11;
};
