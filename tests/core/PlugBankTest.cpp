/*
 * Tests PlugBank's slots. A slot is 300 bytes and the bank is 64 slots, 19200 bytes. The slot
 * layout these tests rely on is a 24-character space-padded name, then sixteen two-byte big-endian
 * channel programs from offset 24, then eleven field bytes at 56 to 66, then 233 bytes from 67
 * that capture carries over. The tests check the built-in slots against table rows, renaming,
 * capture and apply round trips, limiting on apply, and partial reads.
 */
#include <gtest/gtest.h>

#include "core/ParameterTable.h"
#include "core/PlugBank.h"

namespace
{
// Gives unsigned access to the block's bytes without a size check, so callers must stay within the
// block.
const uint8_t* bytesOf (const juce::MemoryBlock& block)
{
    return static_cast<const uint8_t*> (block.getData());
}

// Reads a channel's program as a big-endian 16-bit value at 24 + 2 * channel. For example, channel
// 15 reads bytes 54 and 55, so 606 is stored as 0x02 then 0x5E.
int programOf (const juce::MemoryBlock& slot, int channel)
{
    return bytesOf (slot)[24 + channel * 2] * 256 + bytesOf (slot)[25 + channel * 2];
}

// Names are compared as 24 characters; paddedRight only lengthens, so a longer string stays
// longer.
juce::String padded (const juce::String& name)
{
    return name.paddedRight (' ', 24);
}
} // namespace

TEST (PlugBank, BuiltInSlotsFollowTheirTables)
{
    // One expected built-in slot: its index, name, the programs of channels 0 and 15, and the
    // eleven field bytes at 56 to 66.
    struct Case
    {
        int slot;
        const char* name;
        int firstProgram, lastProgram;
        uint8_t fields[11];
    };

    // Slots 5 and 63 stand for the blank slots: dashes for a name, program 1, 0x7F at offset 63
    // and 0x40 at offset 66.
    const Case cases[] = {
        { 0, "Starters", 1, 16, { 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 1, "Meat", 30, 115, { 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 2, "Potatoes", 148, 189, { 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 3, "Synths", 3, 606, { 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 4, "Slow Pads", 1, 606, { 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 5, "------------------------", 1, 1, { 0, 0, 0, 0, 0, 0, 0, 0x7F, 0, 0, 0x40 } },
        { 63, "------------------------", 1, 1, { 0, 0, 0, 0, 0, 0, 0, 0x7F, 0, 0, 0x40 } },
    };

    for (const auto& c : cases)
    {
        const auto slot = PlugBank::buildDefaultSlot (c.slot);
        // Asserted rather than expected, so the reads below never run past a short block.
        ASSERT_EQ (slot.getSize(), 300u);
        EXPECT_EQ (juce::String::fromUTF8 ((const char*) slot.getData(), 24), padded (c.name)) << c.slot;
        EXPECT_EQ (programOf (slot, 0), c.firstProgram) << c.slot;
        EXPECT_EQ (programOf (slot, 15), c.lastProgram) << c.slot;
        EXPECT_EQ (memcmp (bytesOf (slot) + 56, c.fields, 11), 0) << c.slot;

        // The kept bytes are the same template in every built-in slot.
        uint8_t kept[233] = {};
        // Only these offsets are non-zero in bytes 67 to 299; each is stored at offset minus 67,
        // so 191 lands at index 124.
        for (auto [offset, value] : { std::pair { 69, 0x40 }, { 78, 0x6F }, { 79, 0x22 }, { 80, 0x65 }, { 82, 0x1F },
                                      { 84, 0x14 }, { 191, 0x7F }, { 194, 0x40 }, { 207, 0x02 }, { 210, 0x2D }, { 212, 0x31 } })
            kept[offset - 67] = (uint8_t) value;
        EXPECT_EQ (memcmp (bytesOf (slot) + 67, kept, 233), 0) << c.slot;
    }

    // Spot checks of middle channels: slot 1's channel 2 reads bytes 28 and 29 as 7 * 256 + 159 =
    // 1951.
    EXPECT_EQ (programOf (PlugBank::buildDefaultSlot (1), 2), 1951);
    EXPECT_EQ (programOf (PlugBank::buildDefaultSlot (4), 6), 1749);

    PlugBank bank;
    ASSERT_EQ (bank.bank.getSize(), 19200u);
    // The default bank is the 64 built-in slots laid end to end.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ (memcmp (bytesOf (bank.bank) + i * 300, PlugBank::buildDefaultSlot (i).getData(), 300), 0) << i;
    // Nothing has been applied yet, so there are no kept bytes.
    EXPECT_EQ (bank.currentSlot.getSize(), 0u);
}

TEST (PlugBank, RenameBlankPadsCutsAndReplacesCharactersOutsideTheRange)
{
    PlugBank bank;
    // Each case pairs a name with what reads back: longer names are cut at 24; characters 200 and
    // U+20AC become a space, while 20 and 159 are kept.
    const std::pair<juce::String, juce::String> cases[] = {
        { "", padded ({}) },
        { "Organ", padded ("Organ") },
        { "abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstuvwx" },
        { juce::String::charToString (200) + "x", padded (" x") },
        { juce::String::charToString (20) + "x", padded (juce::String::charToString (20) + "x") },
        { juce::String::charToString (159) + juce::String::charToString (0x20AC), padded (juce::String::charToString (159) + " ") },
    };

    for (const auto& [name, expected] : cases)
    {
        // The same slot is renamed each time, so each case overwrites the name from the previous
        // one.
        bank.renameSlot (3, name);
        EXPECT_EQ (bank.getSlotName (3), expected) << name;
    }

    EXPECT_EQ (bank.getSlotName (2), padded ("Potatoes")) << "other slots untouched";
    // Indices outside 0 to 63 give an empty name rather than failing.
    EXPECT_TRUE (bank.getSlotName (64).isEmpty());
    EXPECT_TRUE (bank.getSlotName (-1).isEmpty());
}

TEST (PlugBank, NameBytesOfZeroAddNothing)
{
    PlugBank bank;
    // The block is zero-filled, so zero name bytes read as no characters at all, not as spaces.
    juce::MemoryBlock slot (300, true);
    bank.setSlot (7, slot);
    EXPECT_TRUE (bank.getSlotName (7).isEmpty());
}

TEST (PlugBank, CaptureAndApplyRoundTrip)
{
    ParameterTable values;
    // Position ch * 16 + 11 is each channel's program; the values run from 100 to 1555, within two
    // bytes.
    for (int ch = 0; ch < 16; ++ch)
        values.setValue (ch * 16 + 11, 100 + ch * 97);

    // Multi fields: 2304 is stored at bytes 56 and 57, 2305 at 58, 2306 at 59 and 60, 2307 at 61,
    // 2308 at 62, 2309 at 63 and 64, 2310 at 65 and 2311 at 66.
    const std::pair<int, int> multi[] = {
        { 2304, 4001 }, { 2305, 2 }, { 2306, 1000 }, { 2307, 1 }, { 2308, 200 }, { 2309, 2048 }, { 2310, 0 }, { 2311, 255 },
    };
    for (auto [position, value] : multi)
        values.setValue (position, value);

    PlugBank bank;
    juce::MemoryBlock slot;
    // Capture fills the given block only; the bank's own slot is left as it was.
    bank.captureSlot (slot, values, "Live Set", 4);

    ASSERT_EQ (slot.getSize(), 300u);
    EXPECT_EQ (bank.getSlotName (4), padded ("Slow Pads")) << "the bank is not changed";
    // 1000 for position 2306 is 0x03E8, big-endian at bytes 59 and 60.
    EXPECT_EQ (bytesOf (slot)[59], 0x03);
    EXPECT_EQ (bytesOf (slot)[60], 0xE8);
    EXPECT_EQ (bytesOf (slot)[61], 0x01);
    EXPECT_EQ (bytesOf (slot)[62], 200);
    // Nothing has been applied, so the carried-over bytes equal the built-in template.
    EXPECT_EQ (memcmp (bytesOf (slot) + 67, bytesOf (PlugBank::buildDefaultSlot (4)) + 67, 233), 0);

    ParameterTable restored;
    // Besides filling the table, apply stores the slot as currentSlot.
    bank.applySlot (slot, restored);
    EXPECT_EQ (bank.currentSlot, slot);

    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ (restored.getValue (ch * 16 + 11), 100 + ch * 97);
    for (auto [position, value] : multi)
        EXPECT_EQ (restored.getValue (position), value) << position;
}

TEST (PlugBank, AppliedValuesAreLimitedToTheirRange)
{
    ParameterTable values;
    const std::pair<int, int> captured[] = {
        { 11, 0 }, { 27, 9000 }, { 2304, 0 }, { 2305, 200 }, { 2306, 0 }, { 2307, 128 }, { 2309, 65535 }, { 2310, 255 },
    };
    for (auto [position, value] : captured)
        values.setValue (position, value);

    PlugBank bank;
    juce::MemoryBlock slot;
    bank.captureSlot (slot, values, "x", 0);
    // Applying into the same table overwrites each captured value with its limited one: program 0
    // is raised to 1 and 9000 is cut to 8191.
    bank.applySlot (slot, values);

    // position, value applied: 2305 reads back as -56 and 2307 as -128 (signed bytes),
    // 2310 as -1; each is then limited to its range.
    const std::pair<int, int> applied[] = {
        { 11, 1 }, { 27, 8191 }, { 2304, 1 }, { 2305, 1 }, { 2306, 1 }, { 2307, 0 }, { 2309, 2048 }, { 2310, 0 },
    };
    for (auto [position, value] : applied)
        EXPECT_EQ (values.getValue (position), value) << position;

    // A value this large survives both directions unchanged.
    values.setValue (2304, 4001);
    bank.captureSlot (slot, values, "x", 0);
    bank.applySlot (slot, values);
    EXPECT_EQ (values.getValue (2304), 4001) << "a multi number beyond 127 names a multi of a later bank";
}

TEST (PlugBank, CaptureKeepsTheBytesOfTheSlotAppliedLast)
{
    PlugBank bank;
    ParameterTable values;

    auto applied = PlugBank::buildDefaultSlot (9);
    // Marks a byte in the carried-over area so that the copy into the capture can be seen.
    static_cast<uint8_t*> (applied.getData())[250] = 0x55;
    bank.applySlot (applied, values);

    juce::MemoryBlock slot;
    // An empty name is captured as 24 spaces, unlike zero name bytes.
    bank.captureSlot (slot, values, {}, 0);
    EXPECT_EQ (bytesOf (slot)[250], 0x55);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) slot.getData(), 24), padded ({}));
}

TEST (PlugBank, ApplyingABlankSlotLimitsItsFields)
{
    PlugBank bank;
    ParameterTable values;
    values.setValue (2305, 1);

    juce::MemoryBlock slot;
    // Slot 20 is a blank built-in slot. Its 0x7F at 63 and 0x00 at 64 read as 32512 for 2309, and
    // 0x40 at 66 reads as 64 for 2311.
    bank.getSlot (20, slot);
    bank.applySlot (slot, values);

    EXPECT_EQ (values.getValue (2305), 1) << "play mode 0 is raised to program mode";
    EXPECT_EQ (values.getValue (2306), 1);
    EXPECT_EQ (values.getValue (2309), 2048) << "32512 is past the AUX 2 override's range";
    EXPECT_EQ (values.getValue (2311), 64);
    EXPECT_EQ (values.getValue (11), 1);
}

TEST (PlugBank, ReadingSlotsNeverResizesTheBank)
{
    PlugBank bank;
    // 700 bytes beyond a whole bank, all 'A' (0x41), so a slot that was taken has a name of 24
    // 'A's.
    juce::MemoryBlock data (64 * 300 + 700);
    data.fillWith (0x41);

    // Only whole 300-byte slots are taken: 450 bytes give one slot, and bytes past 64 slots are
    // ignored.
    const std::pair<size_t, int> cases[] = {
        // bytes offered, slots taken
        { 0, 0 }, { 299, 0 }, { 300, 1 }, { 450, 1 }, { 600, 2 }, { 64 * 300 + 700, 64 },
    };

    for (auto [bytes, slots] : cases)
    {
        // The bank is reset for each case, so slots taken in an earlier case are not counted
        // again.
        bank.setDefaultBank();
        bank.readSlots (data.getData(), bytes);
        ASSERT_EQ (bank.bank.getSize(), 19200u);

        for (int i = 0; i < 64; ++i)
        {
            const bool taken = i < slots;
            EXPECT_EQ (bank.getSlotName (i) == juce::String::repeatedString ("A", 24), taken) << bytes << " slot " << i;
        }
    }
}
