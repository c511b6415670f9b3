/*
 * Checks ObjMultiClass against multi images built byte by byte. makeZone writes a zone of known
 * layout, and makeMulti puts a 462-byte common part before the zones, with the zone count in byte
 * 67, and a 200-byte tail after them; putBytes patches single values. Each test loads such an
 * image with loadFromData and reads it back through getParameter(section, zone, number), the block
 * getters and the setters. positionsOf finds a zone's variable block through subObjZone so patches
 * can be placed relative to it, and CodeCounter counts the change messages the setters send.
 */
#include <gtest/gtest.h>

#include "model/ObjMultiClass.h"
#include "support/TestSupport.h"

namespace
{
// Number of 53-byte short records makeZone writes; the same count is stored in the zone right
// before them.
constexpr int shortRecords = 18;
// Entries in the trailing entry list; each is 4 bytes of 0x22 after the 16-bit count.
constexpr int entryCount = 10;

/** A zone of a little over 1000 bytes: a 36-byte header, 18 full short records, no long
    records, eight empty slots, a variable block without sub-blocks and an entry list of
    ten entries. Header bytes are the given mark. */
juce::MemoryBlock makeZone (uint8_t mark)
{
    // The size works out to 36 + 8 + 18 * 53 + 8 + 205 + 4 + 40 = 1255 bytes, and every multi-byte
    // value is written big-endian.
    juce::MemoryOutputStream out;
    out.writeRepeatedByte (mark, 36);
    out.writeIntBigEndian (0x110);
    out.writeIntBigEndian (shortRecords);
    for (int i = 0; i < shortRecords; ++i)
        out.writeRepeatedByte (0x11, 53);
    out.writeIntBigEndian (0x120);
    // A long-record count of 0, so sections that read long records find nothing (see
    // RecordSectionsReadTheZonesRecords).
    out.writeIntBigEndian (0);
    // 205 zero bytes for the slots and the variable block, so a test's patch there is the only
    // nonzero value in that region.
    out.writeRepeatedByte (0, 8 * 10 + 4 + 70 + 51);
    // The entry count, then a zero 16-bit value, then the entries.
    out.writeShortBigEndian (entryCount);
    out.writeShortBigEndian (0);
    out.writeRepeatedByte (0x22, 4 * entryCount);
    return out.getMemoryBlock();
}

// Byte positions inside a zone as subObjZone reports them; ZoneParameters adds its case offsets to
// them.
struct ZonePositions
{
    int64_t v, e, f;
};

// Parses the zone with a throwaway subObjZone and copies out three positions: v from
// variableStart, e from variableEnd and f from variableEndPlus45.
ZonePositions positionsOf (const juce::MemoryBlock& zone)
{
    subObjZone probe;
    probe.setData (zone, true);
    return { probe.variableStart, probe.variableEnd, probe.variableEndPlus45 };
}

/** A multi of the given zones after a 462-byte common part, and a tail. */
juce::MemoryBlock makeMulti (const std::vector<juce::MemoryBlock>& zones, juce::MemoryBlock common = {})
{
    // An empty block means no common part was given, so 462 zero bytes are used; common is taken
    // by value, so the count write below never reaches the caller's block.
    if (common.isEmpty())
        common.setSize (462, true);
    // Byte 67 holds the zone count and is written even over a caller's common part, so a case
    // can't choose byte 67 itself.
    common[67] = (char) zones.size();

    juce::MemoryOutputStream out;
    out << common;
    for (const auto& z : zones)
        out << z;
    // Tail bytes after the last zone, present in every image.
    out.writeRepeatedByte (0x33, 200);
    return out.getMemoryBlock();
}

// Writes the bytes in order from pos; casting through uint8_t lets cases give values such as 0xFF
// as they are. pos plus the byte count must stay inside the block.
void putBytes (juce::MemoryBlock& block, int64_t pos, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        block[(size_t) pos++] = (char) (uint8_t) b;
}

// Counts change messages; these arrive through the message loop, so tests pump it before reading
// messages.
struct CodeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }
    int messages = 0;
};
} // namespace

TEST (ObjMultiClass, CommonParameters)
{
    // One common-part value: where its bytes go and what getParameter(section, 3, number) must
    // return.
    struct Case
    {
        int section, number, position;
        std::initializer_list<int> bytes;
        int expected;
    };
    // Multi-byte cases show big-endian order and signedness: { 0xFF, 0xFE } at 108 reads -2, {
    // 0x80, 0 } at 294 reads -32768, and { 1, 2 } at 104 reads 258. Cases expecting 0 write where
    // the asked number doesn't read, as with 3/25, 15/3169, 17/16 and section 99.
    const Case cases[] = {
        { 3, 15, 38, { 0x90 }, 0x90 },           { 3, 16, 39, { 7 }, 7 },
        { 3, 22, 46, { 8 }, 8 },                 { 3, 24, 48, { 9 }, 9 },
        { 3, 26, 26, { 10 }, 10 },               { 3, 54, 54, { 11 }, 11 },
        { 3, 25, 25, { 12 }, 0 },                { 13, 5, 75, { 3 }, 3 },
        { 19, 15, 229, { 44 }, 44 },             { 25, 0, 231, { 45 }, 45 },
        { 17, 3, 108, { 0xFF, 0xFE }, -2 },      { 23, 15, 164, { 0x12, 0x34 }, 0x1234 },
        { 27, 0, 301, { 1 }, 1 },                { 29, 0, 307, { 2 }, 2 },
        { 31, 9, 303, { 3 }, 3 },                { 33, 0, 309, { 4 }, 4 },
        { 271, 0, 312, { 5 }, 5 },               { 311, 0, 313, { 6 }, 6 },
        { 272, 0, 294, { 0x80, 0 }, -32768 },    { 312, 0, 296, { 0, 99 }, 99 },
        { 15, 3105, 209, { 21 }, 21 },           { 21, 3215, 261, { 22 }, 22 },
        { 46, 3301, 104, { 1, 2 }, 258 },        { 15, 3402, 138, { 0, 23 }, 23 },
        { 15, 3162, 294, { 0, 24 }, 24 },        { 15, 3164, 296, { 0, 25 }, 25 },
        { 21, 3167, 301, { 26 }, 26 },           { 21, 3171, 307, { 27 }, 27 },
        { 21, 3173, 309, { 28 }, 28 },           { 46, 3174, 312, { 29 }, 29 },
        { 46, 3175, 313, { 30 }, 30 },           { 15, 4607, 443, { 31 }, 31 },
        { 15, 3169, 305, { 32 }, 0 },            { 17, 16, 134, { 1, 1 }, 0 },
        { 99, 0, 100, { 1 }, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.section) + "/" + juce::String (c.number));
        // A fresh zeroed common part per case, so one case's patch can't show up in a later read.
        juce::MemoryBlock common (462, true);
        putBytes (common, c.position, c.bytes);

        ObjMultiClass multi;
        // No zones are loaded, yet these common values are read with zone 3 asked for.
        multi.loadFromData (makeMulti ({}, common));
        EXPECT_EQ (multi.getParameter (c.section, 3, c.number), c.expected);
    }
}

TEST (ObjMultiClass, CommonIndexedAndZoneSelectedValues)
{
    juce::MemoryBlock common (462, true);
    // Byte 72 is 0 while byte 88 holds 9; byte 73 is 4 and byte 89 holds 5.
    putBytes (common, 72, { 0 });
    putBytes (common, 88, { 9 });
    putBytes (common, 73, { 4 });
    putBytes (common, 89, { 5 });
    // Section 50 reads one entry per zone at 429 + 2 * zone, so zone 6 lands on byte 441.
    putBytes (common, 429 + 2 * 6, { 77 });

    ObjMultiClass multi;
    multi.loadFromData (makeMulti ({}, common));
    EXPECT_EQ (multi.getParameter (13, 0, 2), 0) << "no value while byte 72 is 0, whatever byte 88 holds";
    EXPECT_EQ (multi.getParameter (13, 0, 3), 9);
    EXPECT_EQ (multi.getParameter (13, 0, 16), 0);
    EXPECT_EQ (multi.getParameter (50, 6, 0), 77);
    // Zones 16 and -1 lie outside the 16 zones and read 0 rather than bytes past the table.
    EXPECT_EQ (multi.getParameter (50, 16, 0), 0);
    EXPECT_EQ (multi.getParameter (50, -1, 0), 0);
}

TEST (ObjMultiClass, ZoneParameters)
{
    // Where a case's offset counts from: z is the zone's start, and v, e and f are the positions
    // from positionsOf.
    enum From { z, v, e, f };
    struct Case
    {
        int section, number;
        From from;
        int offset;
        std::initializer_list<int> bytes;
        int expected;
    };
    // Unsigned and signed reads differ: { 0xC8 } gives 200 for 470/1, but { 0xFB } gives -5 for
    // 470/9. 470/18 keeps the last two digits, so 0x3039 = 12345 gives 45. 35/292 gives hundreds,
    // so 0x2EE0 = 12000 gives 120, while { 0, 20 } reads 0. Section 43 number 100 keeps 127 but
    // reads 128 as 0.
    const Case cases[] = {
        { 470, 1, v, 13, { 0xC8 }, 200 },    { 470, 2, v, 15, { 2 }, 2 },       { 470, 3, v, 37, { 3 }, 3 },
        { 470, 4, v, 39, { 4 }, 4 },         { 470, 5, v, 5, { 5 }, 5 },        { 470, 6, v, 4, { 6 }, 6 },
        { 470, 7, v, 7, { 7 }, 7 },          { 470, 8, v, 23, { 8 }, 8 },       { 470, 9, v, 41, { 0xFB }, -5 },
        { 470, 12, v, 21, { 0x80 }, -128 },  { 470, 11, v, 8, { 11 }, 11 },     { 470, 13, v, 22, { 13 }, 13 },
        { 470, 14, v, 26, { 14 }, 14 },      { 470, 15, v, 45, { 15 }, 15 },    { 470, 16, v, 6, { 16 }, 16 },
        { 470, 19, v, 18, { 19 }, 19 },      { 470, 20, v, 19, { 20 }, 20 },    { 470, 21, v, 11, { 21 }, 21 },
        { 470, 17, v, 16, { 0xFF, 0xFF }, 65535 }, { 470, 18, v, 16, { 0x30, 0x39 }, 12345 % 100 },
        { 470, 10, v, 10, { 9 }, 0 },
        { 35, 257, e, 2, { 0xFF }, -1 },     { 35, 262, e, 7, { 1 }, 1 },       { 35, 263, e, 8, { 2 }, 2 },
        { 35, 267, e, 12, { 3 }, 3 },        { 35, 271, e, 16, { 4 }, 4 },      { 35, 272, e, 17, { 5 }, 5 },
        { 35, 274, e, 17, { 6 }, 6 },        { 35, 273, e, 18, { 7 }, 7 },      { 35, 275, e, 18, { 8 }, 8 },
        { 35, 278, e, 23, { 9 }, 9 },        { 35, 288, e, 33, { 0x90 }, -112 },
        { 35, 276, e, 19, { 0xFF, 0x9C }, -100 }, { 35, 290, e, 34, { 1, 0 }, 256 }, { 35, 291, e, 36, { 0, 1 }, 1 },
        { 35, 260, e, 3, { 0, 1, 0, 2 }, 65538 }, { 35, 281, e, 27, { 0, 0, 1, 0 }, 256 },
        { 35, 285, e, 31, { 0, 0, 0, 9 }, 9 },
        { 35, 292, e, 19, { 0x2E, 0xE0 }, 120 }, { 35, 292, e, 19, { 0x27, 0x10 }, 100 },
        { 35, 292, e, 19, { 0, 19 }, 120 },  { 35, 292, e, 19, { 0, 20 }, 0 },  { 35, 258, e, 3, { 1 }, 0 },
        { 43, 2, z, 2, { 0xFE }, -2 },       { 43, 4, z, 5, { 4 }, 4 },         { 43, 5, z, 6, { 5 }, 5 },
        { 43, 13, z, 14, { 13 }, 13 },       { 43, 14, z, 15, { 14 }, 14 },     { 43, 19, z, 20, { 19 }, 19 },
        { 43, 22, z, 23, { 22 }, 22 },       { 43, 99, z, 17, { 0x81 }, -127 }, { 43, 3, z, 3, { 0x81 }, 129 },
        { 43, 12, z, 13, { 12 }, 12 },       { 43, 17, z, 18, { 17 }, 17 },     { 43, 18, z, 19, { 18 }, 18 },
        { 43, 34, z, 31, { 34 }, 34 },       { 43, 38, z, 35, { 38 }, 38 },     { 43, 97, z, 8, { 97 }, 97 },
        { 43, 98, z, 9, { 98 }, 98 },        { 43, 11, z, 11, { 1, 2 }, 258 },  { 43, 21, z, 21, { 0xFF, 0xFF }, -1 },
        { 43, 31, z, 27, { 0, 31 }, 31 },    { 43, 33, z, 29, { 0, 33 }, 33 },  { 43, 100, z, 4, { 127 }, 127 },
        { 43, 100, z, 4, { 128 }, 0 },       { 43, 26, f, 11, { 0xF0 }, -16 },  { 43, 28, f, 15, { 28 }, 28 },
        { 43, 95, f, 2, { 95 }, 95 },        { 43, 93, f, 0, { 0x01, 0x5D }, 349 }, { 43, 1, z, 1, { 1 }, 0 },
        { 44, 1, z, 1, { 1 }, 0 },
    };

    // The unpatched zone, placed first in each multi so the patched copy becomes zone 1.
    const auto plain = makeZone (0);
    const auto at = positionsOf (plain);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.section) + "/" + juce::String (c.number));
        auto zone = plain;
        const int64_t base = c.from == z ? 0 : c.from == v ? at.v : c.from == e ? at.e : at.f;
        putBytes (zone, base + c.offset, c.bytes);
        // Stops the case if the patch moved the variable end, since the positions from plain would
        // then no longer fit the patched zone.
        ASSERT_EQ (positionsOf (zone).e, at.e) << "the fixture value must not move the zone's parts";

        ObjMultiClass multi;
        multi.loadFromData (makeMulti ({ plain, zone }));
        EXPECT_EQ (multi.getParameter (c.section, 1, c.number), c.expected);
        // Zone 16 is past the last zone and reads 0, although the patched value exists in zone 1.
        EXPECT_EQ (multi.getParameter (c.section, 16, c.number), 0);
    }
}

TEST (ObjMultiClass, SplitNumberOfTheFirstZone)
{
    auto first = makeZone (0);
    const auto at = positionsOf (first);
    // 12000 big-endian at variable start + 16 of the first zone; the second zone gets 1950 at the
    // same spot, which works because both zones share one layout.
    putBytes (first, at.v + 16, { 12000 >> 8, 12000 & 0xFF });
    auto second = makeZone (0);
    putBytes (second, at.v + 16, { 1950 >> 8, 1950 & 0xFF });

    ObjMultiClass multi;
    multi.loadFromData (makeMulti ({ first, second }));

    // Section 4 reads the first zone whatever zone is asked for.
    for (int zone : { 0, 1, 7 })
    {
        // 12000 read as hundreds gives 120 for number 100, while 101 to 103 stay 0.
        EXPECT_EQ (multi.getParameter (4, zone, 100), 120);
        EXPECT_EQ (multi.getParameter (4, zone, 101), 0);
        EXPECT_EQ (multi.getParameter (4, zone, 102), 0);
        EXPECT_EQ (multi.getParameter (4, zone, 103), 0);
    }
    // Section 470 gives the raw 16-bit value, and number 18 its last two digits: 12000 % 100 = 0.
    EXPECT_EQ (multi.getParameter (470, 0, 17), 12000);
    EXPECT_EQ (multi.getParameter (470, 0, 18), 0);

    // Below 20 hundreds the first value is held at 19 and the flag is set.
    ObjMultiClass low;
    low.loadFromData (makeMulti ({ second }));
    // 1950 is 19 hundreds, below 20, so 100 holds at 19, flag 101 is 1 and 102 gives the remainder
    // 1950 % 100 = 50.
    EXPECT_EQ (low.getParameter (4, 0, 100), 19);
    EXPECT_EQ (low.getParameter (4, 0, 101), 1);
    EXPECT_EQ (low.getParameter (4, 0, 102), 50);

    // An empty first zone is too short: 19 and the flag.
    ObjMultiClass empty;
    // Nothing has been loaded into this multi at all.
    EXPECT_EQ (empty.getParameter (4, 0, 100), 19);
    EXPECT_EQ (empty.getParameter (4, 0, 101), 1);
    EXPECT_EQ (empty.getParameter (4, 0, 102), 0);
}

TEST (ObjMultiClass, RecordSectionsReadTheZonesRecords)
{
    auto zone = makeZone (0);
    // Short record 2 (positions from 43, 53 bytes each): field 0 is the 16-bit at 4-5.
    putBytes (zone, 43 + 2 * 53 + 4, { 0x01, 0x02 });

    ObjMultiClass multi;
    multi.loadFromData (makeMulti ({ zone }));
    // Asked for number 20 in zone 0, each of these sections returns the patched field 0x0102 =
    // 258.
    for (int section : { 7, 37, 70, 441 })
        EXPECT_EQ (multi.getParameter (section, 0, 20), 0x0102) << section;
    // makeZone writes a long-record count of 0, so these sections have nothing to read.
    for (int section : { 39, 41, 111 })
        EXPECT_EQ (multi.getParameter (section, 0, 0), 0) << "no long records, section " << section;
}

TEST (ObjMultiClass, LoadingSplitsCommonPartAndZones)
{
    std::vector<juce::MemoryBlock> five;
    // Marks 1 to 5 fill each zone's header, so getParameter(43, zone, 3), which reads header byte
    // 3 unsigned, gives the zone's mark.
    for (uint8_t i = 1; i <= 5; ++i)
        five.push_back (makeZone (i));

    ObjMultiClass multi;
    EXPECT_EQ (multi.getParameter (43, 0, 3), 0) << "every parameter reads 0 before a load";

    const auto data = makeMulti (five);
    multi.loadFromData (data);
    // loadFromData keeps the whole image, tail included, in data.
    EXPECT_EQ (multi.data, data);
    EXPECT_EQ (multi.common->data.getSize(), 462u);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (multi.zones[i]->data, five[(size_t) i]);
        // Zones are cut one after another, each at its own size, starting after the common part.
        EXPECT_EQ (multi.getZoneSize (i), (int) five[(size_t) i].getSize());
        EXPECT_EQ (multi.getZoneBlock (i), five[(size_t) i]);
    }
    // Offsets count from the image's start: zone 0 at 462, zone 1 at 462 + 1255.
    EXPECT_EQ (multi.getZoneOffset (0), 462);
    EXPECT_EQ (multi.getZoneOffset (1), 462 + (int) five[0].getSize());
    EXPECT_EQ (multi.getCommonBlock(), juce::MemoryBlock (data.getData(), 462));

    // A later multi of three zones leaves zones 3 and 4 as they were.
    multi.loadFromData (makeMulti ({ makeZone (7), makeZone (8), makeZone (9) }));
    // Zones 0 to 2 hold marks 7 to 9 from the new image.
    EXPECT_EQ (multi.getParameter (43, 0, 3), 7);
    EXPECT_EQ (multi.getParameter (43, 2, 3), 9);
    // Zones 3 and 4 still hold marks 4 and 5 from the first load.
    EXPECT_EQ (multi.getParameter (43, 3, 3), 4);
    EXPECT_EQ (multi.getParameter (43, 4, 3), 5);
}

TEST (ObjMultiClass, ShortMultisGiveTheirCommonPartOnly)
{
    juce::MemoryBlock small (900, true);
    small[67] = 2;
    // Byte 67 claims two zones, and byte 38 is the common value 3/15.
    small[38] = 5;

    ObjMultiClass multi;
    multi.loadFromData (small);
    EXPECT_EQ (multi.getParameter (3, 0, 15), 5);
    EXPECT_TRUE (multi.zones[0]->data.isEmpty());
    EXPECT_TRUE (multi.zones[1]->data.isEmpty());
    // zoneOffsets keeps 16 entries even when no zone was read.
    EXPECT_EQ (multi.zoneOffsets.size(), 16);

    // Data cut inside the common part: the rest of it reads 0.
    multi.loadFromData (juce::MemoryBlock (30, true));
    // A 30-byte image still gives a 462-byte common part, zero beyond the given bytes.
    EXPECT_EQ (multi.common->data.getSize(), 462u);
    EXPECT_EQ (multi.getCommonBlock(), juce::MemoryBlock (462, true));

    // An empty image resets the common part, so 3/15 reads 0 again.
    multi.loadFromData ({});
    EXPECT_EQ (multi.getParameter (3, 0, 15), 0);
}

TEST (ObjMultiClass, SettersKeepTheirChangeCodes)
{
    ObjMultiClass multi;
    CodeCounter counter;
    multi.addChangeListener (&counter);
    multi.loadFromData (makeMulti ({ makeZone (1), makeZone (2), makeZone (3) }));

    // With three zones loaded, none of these three indexes is accepted, so zone 5 stays empty and
    // reads 0 below.
    multi.setZoneData (makeZone (9), 17);
    multi.setZoneData (makeZone (9), 5);
    multi.setZoneData (makeZone (9), -1);
    EXPECT_TRUE (multi.changeCodes.isEmpty()) << "indexes above the zone count + 1 change nothing";
    pumpMessages();
    EXPECT_EQ (counter.messages, 0);
    EXPECT_EQ (multi.getParameter (43, 5, 3), 0);

    // Index 4, right past the three loaded zones, is accepted, and zone 4 then reads mark 9.
    multi.setZoneData (makeZone (9), 4);
    EXPECT_EQ (multi.getParameter (43, 4, 3), 9);
    const auto beforeSettings = multi.data;

    // 394 bytes fill common bytes 68 to 461, everything after the zone count; the 393-byte block
    // is ignored, so byte 68 stays 0x42.
    juce::MemoryBlock settings (394);
    settings.fillWith (0x42);
    multi.setCommonSettings (settings);
    multi.setCommonSettings (juce::MemoryBlock (393, true));
    EXPECT_EQ ((uint8_t) multi.common->data[68], 0x42);
    EXPECT_EQ ((uint8_t) multi.common->data[461], 0x42);
    EXPECT_EQ ((uint8_t) multi.common->data[67], 3) << "the zone count is not part of the settings";
    EXPECT_EQ (multi.data, beforeSettings) << "the multi's own bytes are not changed";

    juce::MemoryBlock head (45);
    head.fillWith (0x21);
    // The name is padded with spaces to 20 bytes, and the 45-byte head fills bytes 23 to 67, so
    // here byte 67 is overwritten too.
    multi.setCommonHead (juce::MemoryBlock ("Gig", 3), head);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) multi.common->data.getData(), 20), "Gig                 ");
    EXPECT_EQ ((uint8_t) multi.common->data[23], 0x21);
    EXPECT_EQ ((uint8_t) multi.common->data[67], 0x21);
    multi.setCommonHead (juce::MemoryBlock ("Other name of length", 20), juce::MemoryBlock (44, true));
    EXPECT_EQ ((uint8_t) multi.common->data[23], 0x21) << "a head block of another length is not copied";

    // The block is kept as given, 12 bytes here.
    multi.setPart51Block (juce::MemoryBlock (12, true));
    EXPECT_EQ (multi.part51Block.getSize(), 12u);

    // Codes are listed in the order of the calls that set them, one per setter here: setZoneData,
    // setCommonSettings, setCommonHead and setPart51Block. Taking them empties the list.
    EXPECT_EQ (multi.takeChangeCodes(), juce::Array<short> ({ 4, 17, 16, 200 })) << "each code once";
    EXPECT_TRUE (multi.changeCodes.isEmpty());
    pumpMessages();
    // At least one message, since several changes may arrive as one.
    EXPECT_GE (counter.messages, 1);
    multi.removeChangeListener (&counter);
}
