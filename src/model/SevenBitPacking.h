#pragma once

#include <juce_core/juce_core.h>

/** The instrument's payload packing: 8-bit bytes read as one bit stream, least
    significant bit first, cut into 7-bit data bytes (septets), and back; plus the small
    copies that cut payloads and names out of received messages. Every function returns
    a new block and leaves its input unchanged; all are safe on any thread. */
namespace SevenBitPacking
{
/** The septets of the bytes (n bytes give n + ceil (n / 7)), followed by one 0xF7. */
juce::MemoryBlock packSysExData (const void* data, size_t size);
juce::MemoryBlock packSysExData (const juce::MemoryBlock& bytes);

/** The bytes of the septets; a final 0xF7 is left out. m septets give floor (7m / 8)
    bytes, so a single trailing septet adds nothing. */
juce::MemoryBlock unpackSysExData (const void* data, size_t size);
juce::MemoryBlock unpackSysExData (const juce::MemoryBlock& septets);

/** The leading bytes that lie in 20..127, at most maximum of them. */
juce::MemoryBlock copyNameBytes (const juce::MemoryBlock& bytes, int maximum);

/** count bytes from position start, clamped to the block; empty for an empty source. */
juce::MemoryBlock copyBlockRange (const juce::MemoryBlock& block, int start, int count);
/** The bytes from start to the end (empty when start is at or past the end). */
juce::MemoryBlock copyTail (const juce::MemoryBlock& block, int start);
/** The bytes from start up to, not including, end, clamped to the block. */
juce::MemoryBlock copyRange (const juce::MemoryBlock& block, int start, int end);
} // namespace SevenBitPacking
