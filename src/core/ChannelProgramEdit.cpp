#include "core/ChannelProgramEdit.h"

namespace
{
// Program bytes that edits reach: the FX switches, the layer switches, and the AUX 1
// and AUX 2 sends (level in bits 0-6, output switch in bit 7).
constexpr size_t fxSwitchByte = 61;
constexpr size_t layerSwitchByte = 108;
constexpr size_t aux1SendByte = 111;
constexpr size_t aux2SendByte = 112;

int byteAt (const juce::MemoryBlock& block, size_t index) noexcept
{
    return index < block.getSize() ? (int) static_cast<const juce::uint8*> (block.getData())[index] : 0;
}

void setByte (juce::MemoryBlock& block, size_t index, int value) noexcept
{
    if (index < block.getSize())
        static_cast<juce::uint8*> (block.getData())[index] = (juce::uint8) (value & 0xFF);
}

/** Switches bit (code - 1) of a program byte on for codes 1..maxCode; returns the byte. */
int switchBit (juce::MemoryBlock& program, size_t index, int code, int maxCode)
{
    if (code >= 1 && code <= maxCode)
        setByte (program, index, ChannelProgramEdit::setBit (byteAt (program, index), code));

    return byteAt (program, index);
}

int mergeSend (juce::MemoryBlock& program, size_t index, int code, int value)
{
    const auto current = byteAt (program, index);

    if (code == 1)
        setByte (program, index, (current & 0x80) + (value & 0x7F));
    else if (code == 2)
        setByte (program, index, (current & 0x7F) + ((value & 1) != 0 ? 0x80 : 0));

    return byteAt (program, index);
}
} // namespace

int ChannelProgramEdit::apply (juce::MemoryBlock& program, const juce::MemoryBlock& masterPart,
                               juce::uint8 code, juce::uint8 a0, juce::uint8 a1, juce::uint8 a2,
                               juce::uint8 a3, juce::uint8 a4, int value)
{
    if (a0 == 5 && a1 == 0 && a2 == 5 && a3 == 0 && a4 == 24)
    {
        if (value != 0)
            return 0;

        // The instrument's tempo, in hundredths, from the master part.
        const auto tempo = ((byteAt (masterPart, 23) << 8) | byteAt (masterPart, 24)) / 100;
        return tempo != 0 ? tempo : 120;
    }

    if (a0 == 1 && a1 == 0 && a2 == 1 && a3 == 0)
    {
        if (a4 == 19)
            return code == 6 ? -value : value;

        if (a4 == 2 && value == 1)
            return switchBit (program, fxSwitchByte, code, 5);

        return value;
    }

    if (a0 == 1 && a2 == 5 && a3 == 0)
    {
        if (a1 == 0 && a4 == 0)
            return value != 1 ? value : switchBit (program, layerSwitchByte, code, 3);

        if (a4 == 2)
            return mergeSend (program, aux1SendByte, code, value);

        if (a4 == 3)
            return mergeSend (program, aux2SendByte, code, value);
    }

    return value;
}
