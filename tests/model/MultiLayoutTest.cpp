/*
 * Tests MultiLayout's zone walk and zone index together with the record readers of subObjZone and
 * the name writer of subObjMltCommon. makeZone builds a zone byte by byte, and zoneSize computes
 * the size that layout must have, so the walk can be checked to end exactly at the zone's last
 * byte. A multi is built as a 462-byte common part whose byte 67 holds the zone count, followed by
 * the zones. Other tests corrupt counts to check bounds and set the entry-list marker to check a
 * one-time rearrangement.
 */
#include <gtest/gtest.h>

#include "model/MultiLayout.h"
#include "model/subObjMltCommon.h"
#include "model/subObjZone.h"

namespace
{
/** A zone with the given short and long records (true: full, false: empty), eight empty
    slots, a variable block of 100 sub-block bytes and an entry list of n entries. The
    size is 181 + records + 80 + 100 + 4n. */
juce::MemoryBlock makeZone (std::vector<bool> shortRecords, std::vector<bool> longRecords, int entries, int marker = 0)
{
    // Fixed parts: 36 bytes, tag and count, short records (53 full, 3 empty), tag and count, long
    // records (157 full, 4 empty), 84 zero bytes, 52 block bytes, 100 sub-block bytes, 18 and 51
    // filler bytes, then a 4-byte list header and 4 bytes per entry.
    juce::MemoryOutputStream out;
    out.writeRepeatedByte (7, 36);
    out.writeIntBigEndian (0x110);
    out.writeIntBigEndian ((int) shortRecords.size());
    for (bool full : shortRecords)
    {
        if (full)
        {
            const uint8_t record[] = { 1, 2, 5, 0x12, 0x34 };
            out.write (record, sizeof (record));
            out.writeRepeatedByte (3, 48);
        }
        else
        {
            const uint8_t record[] = { 0, 0, 0xFF };
            out.write (record, sizeof (record));
        }
    }
    out.writeIntBigEndian (0x120);
    out.writeIntBigEndian ((int) longRecords.size());
    int index = 0;
    for (bool full : longRecords)
    {
        if (full)
        {
            const uint8_t record[] = { 0, 0, 9, (uint8_t) index, 0xFF, 0xFE };
            out.write (record, sizeof (record));
            out.writeRepeatedByte (0, 151);
        }
        else
        {
            const uint8_t record[] = { 0, 0, 0, 0xFF };
            out.write (record, sizeof (record));
        }
        ++index;
    }
    out.writeRepeatedByte (0, 8 * 10 + 4);                 // eight slots of number 0, then four bytes
    juce::MemoryBlock block (46 + 24, true);                // fixed block part and four sub-block headers
    // Bytes 16 and 17 of the block hold 12000, high byte first.
    block[16] = (char) (12000 >> 8);
    block[17] = (char) (12000 & 0xFF);
    block[48] = 1;                                          // first sub-block: 100 bytes
    block[50] = 0;
    block[51] = 100;
    // Only the first 52 of the block's 70 bytes are written.
    out << juce::MemoryBlock (block.getData(), 52);
    out.writeRepeatedByte (4, 100);
    out.writeRepeatedByte (0, 18);
    out.writeRepeatedByte (5, 51);
    out.writeShortBigEndian ((short) entries);
    out.writeByte (0);
    out.writeByte ((char) marker);
    for (int i = 0; i < entries; ++i)
        out.writeIntBigEndian (0x01020304 + i);
    return out.getMemoryBlock();
}

// For the first case below: 181 + 80 + 100 + 32 = 393, plus 4 × 53 + 3 = 215 and 2 × 157 = 314,
// giving 922.
int zoneSize (const std::vector<bool>& s, const std::vector<bool>& l, int entries)
{
    int size = 181 + 80 + 100 + 4 * entries;
    for (bool full : s)
        size += full ? 53 : 3;
    for (bool full : l)
        size += full ? 157 : 4;
    return size;
}
} // namespace

TEST (MultiLayout, ZoneWalkFindsTheZoneEnd)
{
    struct Case
    {
        std::vector<bool> shortRecords, longRecords;
        int entries;
    };
    const Case cases[] = {
        { { true, true, true, false, true }, { true, true }, 8 },
        { std::vector<bool> (16, true), { true, false, true }, 16 },
        { {}, {}, 0 },
    };
    for (const auto& c : cases)
    {
        auto zone = makeZone (c.shortRecords, c.longRecords, c.entries);
        ASSERT_EQ ((int) zone.getSize(), zoneSize (c.shortRecords, c.longRecords, c.entries));
        const auto walk = MultiLayout::walkZone (zone, 0);
        // The walk must stop exactly at the zone's end, neither short of it nor past it.
        EXPECT_EQ (walk.end, (int64_t) zone.getSize());
    }
}

TEST (MultiLayout, IndexZonesOfAMulti)
{
    const auto a = makeZone ({ true, false, true }, { true }, 4);
    const auto b = makeZone (std::vector<bool> (10, true), { true, true, false }, 6);
    juce::MemoryBlock multi (462, true);
    // Byte 67 holds the zone count of 2; the zones follow the 462-byte common part.
    multi[67] = 2;
    multi.append (a.getData(), a.getSize());
    multi.append (b.getData(), b.getSize());
    multi.append ("tail", 4);

    juce::Array<int> offsets, sizes;
    MultiLayout::indexZones (multi, offsets, sizes);
    // Sixteen offsets are filled even though the multi holds only two zones.
    EXPECT_EQ (offsets.size(), 16);
    EXPECT_EQ (offsets[0], 462);
    EXPECT_EQ (sizes[0], (int) a.getSize());
    EXPECT_EQ (offsets[1], 462 + (int) a.getSize());
    EXPECT_EQ (sizes[1], (int) b.getSize());

    // A zone count above 16 walks 16 zones; every zone stays inside the data.
    multi[67] = (char) 200;
    MultiLayout::indexZones (multi, offsets, sizes);
    for (int i = 0; i < 16; ++i)
        EXPECT_LE ((int64_t) offsets[i] + sizes[i], (int64_t) multi.getSize());

    // A 999-byte multi is left alone: the output array keeps its contents.
    juce::MemoryBlock small (999, true);
    juce::Array<int> untouched { 5 };
    MultiLayout::indexZones (small, untouched, sizes);
    EXPECT_EQ (untouched, juce::Array<int> ({ 5 }));
}

TEST (MultiLayout, HugeCountsAreBoundedByTheData)
{
    auto zone = makeZone ({ true }, { true }, 2);
    // Bytes 40 to 43 hold the short-record count, set here to 0x7F7F7F7F.
    for (int i = 40; i < 44; ++i)
        zone[(size_t) i] = 0x7F;
    const auto walk = MultiLayout::walkZone (zone, 0);
    EXPECT_LE (walk.end, (int64_t) zone.getSize());

    subObjZone z;
    z.setData (zone, true);
    // A huge index reads 0 rather than data outside the zone.
    EXPECT_EQ (z.getShortRecordValue (2000000000), 0);
    EXPECT_EQ (z.getLongRecordValue (2000000000), 0);
}

TEST (MultiLayout, EntryListMarkerRearrangesOnce)
{
    auto zone = makeZone ({ true }, { true }, 3, 1);
    // The entry list's 4-byte header begins 12 entry bytes and 4 header bytes before the end.
    const int list = (int) zone.getSize() - 4 - 12;
    MultiLayout::walkZone (zone, 0);
    // The eight bytes from list + 6 moved to list + 2, the four from list + 2 after them.
    EXPECT_EQ ((uint8_t) zone[(size_t) list + 2], 0x03);
    EXPECT_EQ ((uint8_t) zone[(size_t) list + 3], 0x04);
    EXPECT_EQ ((uint8_t) zone[(size_t) list + 10], 0x00);
    EXPECT_EQ ((uint8_t) zone[(size_t) list + 11], 0x01);

    const auto once = zone;
    MultiLayout::walkZone (zone, 0);
    EXPECT_EQ (zone, once) << "the new marker byte is 4, so a second walk leaves the bytes";
}

TEST (MultiLayout, ZoneRecordFields)
{
    subObjZone zone;
    // The 100 entries bring the zone to 1137 bytes, past the 1000-byte limit below which a zone is
    // not walked.
    zone.setData (makeZone ({ true, true, true, false, true }, { true, false }, 100), true);
    EXPECT_EQ (zone.shortCount, 5);
    EXPECT_EQ (zone.longCount, 2);
    // In these cases the tens digit of the short-record argument picks the record: 37 is the empty
    // fourth record, 47 the fifth and 57 lies past the count of 5.
    EXPECT_EQ (zone.getShortRecordValue (7), 5);
    EXPECT_EQ (zone.getShortRecordValue (0), 0x1234);
    EXPECT_EQ (zone.getShortRecordValue (37), -1) << "the empty record's marker byte";
    EXPECT_EQ (zone.getShortRecordValue (47), 5) << "the record after the empty one starts right after it";
    EXPECT_EQ (zone.getShortRecordValue (57), 0) << "past the count";
    EXPECT_EQ (zone.getLongRecordValue (6), 9);
    EXPECT_EQ (zone.getLongRecordValue (7), 0);
    // Bytes 4 and 5 of the first long record read as a signed 16-bit value.
    EXPECT_EQ (zone.getLongRecordValue (0), (int) (int16_t) 0xFFFE);
    EXPECT_EQ (zone.getLongRecordValue (300), 0) << "index 3 of 2 long records";

    // A zone under 1000 bytes is kept but not walked.
    zone.setData (juce::MemoryBlock (500, true), true);
    // The short data is stored, but the counts from the previous walk stay.
    EXPECT_EQ (zone.longCount, 2);
    EXPECT_EQ (zone.data.getSize(), 500u);
}

TEST (MultiLayout, CommonPartName)
{
    subObjMltCommon common;
    common.setData (juce::MemoryBlock (462, true), true);
    common.setName (juce::MemoryBlock ("Evening", 7));
    // The name fills the first 20 bytes, padded with spaces.
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (common.data.getData()), 20), "Evening             ");
    // Byte 462 lies past the 462-byte data and reads 0.
    EXPECT_EQ (common.getByte (462), 0);
}
