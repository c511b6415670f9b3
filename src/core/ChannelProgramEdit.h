#pragma once

#include <juce_core/juce_core.h>

/** What an instrument parameter edit does to a channel's edited program before it is
    sent: some addresses switch a bit of a program byte or merge the value into one,
    and the value to send is then that byte. Plain rules on byte blocks; the
    controller state applies them to its edited programs under its lock. */
struct ChannelProgramEdit
{
    /** program: the channel's edited program, changed in place (a byte that the block
        does not hold is neither read nor written and reads as 0). masterPart: the
        master object's part that the instrument's part-0 reply fills. Returns the
        value to send. */
    static int apply (juce::MemoryBlock& program, const juce::MemoryBlock& masterPart,
                      juce::uint8 code, juce::uint8 a0, juce::uint8 a1, juce::uint8 a2,
                      juce::uint8 a3, juce::uint8 a4, int value);

    /** The byte with bit (k - 1) set and every other bit kept, for k in 1..8. */
    static int setBit (int byte, int k) noexcept
    {
        const int bit = 1 << (k - 1);
        return (byte & (bit - 1)) + ((byte >> k) << k) + bit;
    }
};
