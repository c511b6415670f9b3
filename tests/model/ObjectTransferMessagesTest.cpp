/*
 * Checks the object-transfer message builders byte for byte, and checks the readers of
 * information, data and negative replies. Builders are compared as spaced upper-case hex. Readers
 * get replies from SimulatedObjectBank with the leading 0xF0 removed by received(), which is how
 * the plug-in receives them.
 */
#include <gtest/gtest.h>

#include "model/ObjectTransferMessages.h"
#include "model/SevenBitPacking.h"
#include "platform/SimulatedObjectBank.h"

using namespace ObjectTransferMessages;

namespace
{
juce::String hex (const juce::MemoryBlock& b)
{
    // With no group size given, toHexString puts a space between bytes, which matches expected
    // strings such as "00 5A F7".
    return juce::String::toHexString (b.getData(), (int) b.getSize()).toUpperCase();
}

/** A message of the instrument as the plug-in receives it: without its 0xF0. */
juce::MemoryBlock received (const std::vector<juce::uint8>& whole)
{
    // Precondition: whole is not empty; every byte after the first is kept.
    return juce::MemoryBlock (whole.data() + 1, whole.size() - 1);
}
} // namespace

TEST (ObjectTransferMessages, BuildersAreByteExact)
{
    struct Case { const char* what; juce::MemoryBlock body; const char* expected; };
    // Object and part requests send 14-bit values as two septets, low first: ID 200 = 1 × 128 + 72
    // gives 48 01, and type 138 gives 0A 01. Part offsets and lengths take three septets, so 6144
    // = 48 × 128 gives 00 30 00. Edit requests put the high septet first (01 48). Store messages
    // include the 0xF0 and pad or cut the name to 16 characters. The write of "abc" packs its 24
    // bits into the four septets 61 44 0D 03.
    const Case cases[] = {
        { "object request, program 4096", buildObjectRequest (138, 4096), "00 00 00 00 5A 20 00 0A 01 00 20 F7" },
        { "object request, FX chain 8192", buildObjectRequest (156, 8192), "00 00 00 00 5A 20 00 1C 01 00 40 F7" },
        { "object request, ID 200 low first", buildObjectRequest (155, 200), "00 00 00 00 5A 20 00 1B 01 48 01 F7" },
        { "part request, multi 4097 at 2048", buildPartRequest (155, 4097, 2048, 2048),
          "00 00 00 00 5A 00 00 1B 01 01 20 00 10 00 00 10 00 F7" },
        { "part request at 6144 for 1808", buildPartRequest (138, 4096, 6144, 1808),
          "00 00 00 00 5A 00 00 0A 01 00 20 00 30 00 10 0E 00 F7" },
        { "edit request, ID 200 high first", buildEditRequest (200, 11, 32, 51, 0), "00 00 00 00 0B 01 48 20 33 00 00 F7" },
        { "edit request, table of channel 3", buildEditRequest (0, 2, 3, 4, 0), "00 00 00 00 02 00 00 03 04 00 00 F7" },
        { "store \"Grand\" under 4101", buildStoreUnderId (0, 2, 4101, 5, "Grand"),
          "F0 07 46 08 00 02 20 05 05 00 00 11 47 72 61 6E 64 20 20 20 20 20 20 20 20 20 20 20 00 00 F7" },
        { "store keeps 16 of 20 characters", buildStoreUnderId (0, 11, 4096, 0, "ABCDEFGHIJKLMNOPQRST"),
          "F0 07 46 08 00 0B 20 00 00 00 00 11 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 00 00 F7" },
        { "program common write", buildProgramPartWrite (2, 0, 1, juce::MemoryBlock ("abc", 3)),
          "00 00 00 00 02 00 00 02 00 00 01 61 44 0D 03 F7" },
        { "empty table write", buildProgramPartWrite (15, 4, 3, {}), "00 00 00 00 02 00 00 0F 04 00 03 F7" },
    };
    // Each failure names its case, because all builders share this one loop.
    for (const auto& c : cases)
        EXPECT_EQ (hex (c.body), c.expected) << c.what;
}

TEST (ObjectTransferMessages, StoreUnderIdNeverPutsAHighByteOnTheWire)
{
    // The name starts with character 0x85, which has no 7-bit form; the message still has the 31
    // positions of any store message.
    const auto m = buildStoreUnderId (0, 2, 4096, 0, juce::String::charToString ((juce::juce_wchar) 0x85) + "A");
    EXPECT_EQ (m.getSize(), 31u);
    // The first and last positions (0xF0 and 0xF7) are skipped; every position between them must
    // be below 0x80.
    for (size_t i = 1; i + 1 < m.getSize(); ++i)
        EXPECT_LT ((uint8_t) m[i], 0x80) << i;
}

TEST (ObjectTransferMessages, ReadsInformationReplies)
{
    // A control byte (0x05) inside the name is read as a space, and the name is padded to 20
    // characters.
    const auto info = readObjectInfo (received (SimulatedObjectBank::objectInfoReply (138, 4097, 5000, { 'P', 'i', 0x05, 'n', 'o' })));
    ASSERT_TRUE (info.has_value());
    EXPECT_EQ (info->type, 138);
    EXPECT_EQ (info->id, 4097);
    EXPECT_EQ (info->size, 5000);
    EXPECT_EQ (info->name, "Pi no               ");

    // A shorter reply: the name stops before L - 1 and is padded.
    const juce::uint8 shortReply[] = { 7, 0x46, 8, 0, 0x5A, 5, 0, 0x0A, 1, 1, 0x20, 0x10, 0, 0, 0, 'A', 'B', 0xF7 };
    const auto cut = readObjectInfo (juce::MemoryBlock (shortReply, sizeof (shortReply)));
    ASSERT_TRUE (cut.has_value());
    EXPECT_EQ (cut->size, 16);
    EXPECT_EQ (cut->name, "AB                  ");

    // Cut to 13 positions, before the reply's fields end, the reader gives no value instead of
    // reading past the block.
    EXPECT_FALSE (readObjectInfo (juce::MemoryBlock (shortReply, 13)).has_value());
}

TEST (ObjectTransferMessages, ReadsDataPartsOnlyWithinTheirFields)
{
    std::vector<juce::uint8> data (300);
    // The cast wraps i × 7 at 256, so neighbouring bytes differ and a shifted or partial copy
    // would fail the comparison below.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (juce::uint8) (i * 7);

    const auto part = readDataPart (received (SimulatedObjectBank::dataReply (155, 4097, 2048, data, 300)));
    ASSERT_TRUE (part.has_value());
    EXPECT_EQ (part->type, 155);
    EXPECT_EQ (part->id, 4097);
    EXPECT_EQ (part->offset, 2048);
    EXPECT_EQ (part->length, 300);
    EXPECT_EQ (part->data, juce::MemoryBlock (data.data(), data.size()));

    const auto whole = received (SimulatedObjectBank::dataReply (155, 4097, 0, data, 300));
    // Seventeen positions end inside the fields and give no value. Eighteen hold all the fields,
    // so the stated length 300 is reported while data stays empty instead of being read past the
    // block.
    EXPECT_FALSE (readDataPart (SevenBitPacking::copyRange (whole, 0, 17)).has_value());
    const auto fieldsOnly = readDataPart (SevenBitPacking::copyRange (whole, 0, 18));
    ASSERT_TRUE (fieldsOnly.has_value());
    EXPECT_EQ (fieldsOnly->length, 300);
    EXPECT_EQ (fieldsOnly->data.getSize(), 0u);
}

TEST (ObjectTransferMessages, NackTexts)
{
    EXPECT_EQ (getNackText (2), "Nack_bad_checksum");
    EXPECT_EQ (getNackText (3), "Nack_bad_type_or_id");
    EXPECT_EQ (getNackText (4), "Nack_object_not_found");
    EXPECT_EQ (getNackText (6), "Nack_object_not_prepared");
    EXPECT_EQ (getNackText (7), "Nack_size_or_offset_bad");
    EXPECT_EQ (getNackText (8), "Nack_no_mem_to_process");
    EXPECT_EQ (getNackText (9), "Nack_object_being_edited");
    EXPECT_EQ (getNackText (10), "Nack_mismatched_type_id");
    // A code with no entry (5) gives an empty string.
    EXPECT_EQ (getNackText (5), "");
}
