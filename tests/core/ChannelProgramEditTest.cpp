/*
 * Checks ChannelProgramEdit::apply against a table of cases. Each case gives a code, five address
 * bytes and a value, and apply edits one byte of a 200-byte program and returns the value to send.
 * Further tests cover tempo read from the master part and programs too short to hold the addressed
 * byte.
 */
#include <gtest/gtest.h>

#include "core/ChannelProgramEdit.h"

namespace
{
// The fields follow the order of apply's arguments, then give the byte to check and its value
// before and after, and the expected result.
struct EditCase
{
    const char* what;
    juce::uint8 code, a0, a1, a2, a3, a4;
    int value;
    size_t byteIndex;
    int before, after, result;
};

juce::MemoryBlock programWith (size_t index, int value)
{
    juce::MemoryBlock program (200, true);
    static_cast<juce::uint8*> (program.getData())[index] = (juce::uint8) value;
    return program;
}
} // namespace

TEST (ChannelProgramEdit, RulesChangeTheirByteAndReturnTheValueToSend)
{
    // Example trace: in the first case byte 111 is 0x85, and value 50 (0x32) replaces bits 0 to 6.
    // That gives 0x80 | 0x32 = 0xB2, which is 178, written and returned. The switch cases set or
    // clear bit 7 only.
    const EditCase cases[] = {
        { "AUX 1 level into bits 0-6", 1, 1, 0, 5, 0, 2, 50, 111, 0x85, 0xB2, 178 },
        { "AUX 1 output switch off", 2, 1, 0, 5, 0, 2, 0, 111, 0x85, 0x05, 5 },
        { "AUX 1 output switch on", 2, 1, 0, 5, 0, 2, 3, 111, 0x05, 0x85, 0x85 },
        { "AUX 2 level ignores bit 7 of the value", 1, 1, 0, 5, 0, 3, 0x83, 112, 0x80, 0x83, 0x83 },
        { "AUX 2 untouched by other codes", 3, 1, 7, 5, 0, 3, 9, 112, 0x42, 0x42, 0x42 },
        { "FX switch keeps the bits above", 3, 1, 0, 1, 0, 2, 1, 61, 0xA0, 0xA4, 0xA4 },
        { "FX switch already on", 1, 1, 0, 1, 0, 2, 1, 61, 0xF1, 0xF1, 0xF1 },
        { "FX switch code 6 leaves it", 6, 1, 0, 1, 0, 2, 1, 61, 0x10, 0x10, 0x10 },
        { "FX switch with value 0 sends the value", 3, 1, 0, 1, 0, 2, 0, 61, 0xA0, 0xA0, 0 },
        { "layer switch keeps the bits above", 2, 1, 0, 5, 0, 0, 1, 108, 0xF1, 0xF3, 0xF3 },
        { "layer switch code 4 leaves it", 4, 1, 0, 5, 0, 0, 1, 108, 0x30, 0x30, 0x30 },
        { "layer value other than 1", 2, 1, 0, 5, 0, 0, 5, 108, 0x30, 0x30, 5 },
        { "inverted parameter", 6, 1, 0, 1, 0, 19, 40, 0, 0, 0, -40 },
        { "not inverted by other codes", 5, 1, 0, 1, 0, 19, 40, 0, 0, 0, 40 },
        { "any other address", 1, 3, 0, 1, 0, 2, 77, 61, 0x11, 0x11, 77 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto program = programWith (c.byteIndex, c.before);
        const juce::MemoryBlock master (200, true);

        EXPECT_EQ (ChannelProgramEdit::apply (program, master, c.code, c.a0, c.a1, c.a2, c.a3, c.a4, c.value), c.result);
        EXPECT_EQ ((int) static_cast<const juce::uint8*> (program.getData())[c.byteIndex], c.after);
    }
}

TEST (ChannelProgramEdit, TempoComesFromTheMasterPart)
{
    juce::MemoryBlock program (200, true);
    juce::MemoryBlock master (200, true);
    auto* m = static_cast<juce::uint8*> (master.getData());

    // The master bytes 23 and 24 hold 0x30D4 = 12500, so the tempo returned is 125. A value of 3
    // gives 0 instead.
    m[23] = 0x30;
    m[24] = 0xD4; // 12500 hundredths
    EXPECT_EQ (ChannelProgramEdit::apply (program, master, 0, 5, 0, 5, 0, 24, 0), 125);
    EXPECT_EQ (ChannelProgramEdit::apply (program, master, 0, 5, 0, 5, 0, 24, 3), 0);

    m[23] = 0;
    // Here 50 hundredths, and below that a master of only 10 bytes, both give 120.
    m[24] = 50;
    EXPECT_EQ (ChannelProgramEdit::apply (program, master, 0, 5, 0, 5, 0, 24, 0), 120);

    juce::MemoryBlock shortMaster (10, true);
    EXPECT_EQ (ChannelProgramEdit::apply (program, shortMaster, 0, 5, 0, 5, 0, 24, 0), 120);
}

TEST (ChannelProgramEdit, BytesPastTheProgramAreNeitherReadNorWritten)
{
    // The program is only 60 bytes, so bytes 61 and 111 lie past it. Both calls return 0 and leave
    // the size at 60.
    juce::MemoryBlock shortProgram (60, true);
    const juce::MemoryBlock master;

    EXPECT_EQ (ChannelProgramEdit::apply (shortProgram, master, 3, 1, 0, 1, 0, 2, 1), 0);
    EXPECT_EQ (ChannelProgramEdit::apply (shortProgram, master, 1, 1, 0, 5, 0, 2, 50), 0);
    EXPECT_EQ (shortProgram.getSize(), 60u);
}
