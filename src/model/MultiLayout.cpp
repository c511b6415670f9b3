/*
 * Walks a multi's byte image zone by zone to find where each zone starts and ends. Reader returns
 * 0 for any position outside the data and reads numbers big-endian. walkZone steps in order
 * through a zone's short records, long-record list, eight slots, variable block and entry list,
 * and records the positions it passes in a ZoneWalk. It may rotate twelve bytes of the data in
 * place. indexZones chains these walks, starting each zone where the previous one ended, and
 * stores each zone's offset and size.
 */
#include "model/MultiLayout.h"

#include <algorithm>

namespace MultiLayout
{
namespace
{
struct Reader
{
    const juce::MemoryBlock& data;
    int64_t size() const noexcept { return (int64_t) data.getSize(); }
    bool inside (int64_t pos) const noexcept { return pos >= 0 && pos < size(); }
    int byte (int64_t pos) const noexcept { return inside (pos) ? (int) (uint8_t) data[(size_t) pos] : 0; }
    // Big-endian: bytes 0x01 0x2C give 300.
    int64_t u16 (int64_t pos) const noexcept { return (byte (pos) << 8) | byte (pos + 1); }
    int64_t u32 (int64_t pos) const noexcept
    {
        // The first byte is widened before the 24-bit shift, so 0x80 gives 0x80000000 as a
        // positive value. The walk then tests the top bit to treat such a count as unusable.
        return ((int64_t) byte (pos) << 24) | (byte (pos + 1) << 16) | (byte (pos + 2) << 8) | byte (pos + 3);
    }
    // A sub-block length counts only when its flag byte is 1..127.
    int64_t optionalLength (int64_t flagPos, int64_t lengthPos) const noexcept
    {
        const int flag = byte (flagPos);
        // A flag of 0 or 128-255 makes the sub-block count as zero length, whatever the length
        // bytes hold.
        return flag >= 1 && flag <= 127 ? u16 (lengthPos) : 0;
    }
};

// Slot sizes depend on the number stored in the slot. For example 2 gives 21 bytes, and any value
// above 4 gives 6. A slot read past the data's end reads 0 and so takes 10 bytes.
int64_t slotSize (int64_t n) noexcept
{
    switch (n)
    {
        case 0: return 10;
        case 1: return 12;
        case 2: return 21;
        case 3: return 39;
        case 4: return 9;
        default: return 6;
    }
}
} // namespace

ZoneWalk walkZone (juce::MemoryBlock& data, int64_t z, bool formatFlag)
{
    const Reader in { data };
    const int64_t size = in.size();
    ZoneWalk walk;
    walk.start = z;

    // Short records: 53 bytes, 3 when empty (0xFF in their third byte).
    const int64_t shortCount = in.u32 (z + 40);
    // p is a position, meaning the last byte before the first record, so a record's n-th byte is
    // at p + n.
    int64_t p = z + firstShortRecordPosition;
    // A count with its top bit set skips the whole list. The loop also stops once p reaches the
    // data's end, even if fewer records than the count were walked.
    if ((shortCount & 0x80000000) == 0)
        for (int64_t i = 0; i < shortCount && p < size; ++i)
            p += (in.inside (p + 3) && in.byte (p + 3) == 0xFF) ? emptyShortRecordSize : shortRecordSize;
    walk.shortCount = shortCount;

    // Long records after an 8-byte list head: 157 (or 153) bytes, 4 when empty.
    const int64_t a = p;
    // The long-record count sits at bytes 5-8 of the list head. The records begin after the head's
    // 8 bytes.
    const int64_t longCount = in.u32 (a + 5);
    p = a + 8;
    walk.firstLongPosition = p;
    walk.longCount = longCount;
    // The same rules as the short list apply: a top-bit count skips the list, and the walk stops
    // at the data's end. Each empty record has 0xFF as its fourth byte and takes only 4 bytes.
    if ((longCount & 0x80000000) == 0)
        for (int64_t i = 0; i < longCount && p < size; ++i)
            p += (in.inside (p + 4) && in.byte (p + 4) == 0xFF) ? emptyLongRecordSize : getLongRecordSize (formatFlag);

    // Eight slots, each sized by the number in it.
    for (int slot = 0; slot < 8; ++slot)
        p += slotSize (in.u32 (p + 3));

    // The variable block: a chain of sub-blocks whose lengths give its end.
    const int64_t b = p + 4;
    // variableStart is the block's first byte, while b itself is the position just before it.
    walk.variableStart = b + 1;
    int64_t e = 0;
    // A 1 at b + 42 selects the form whose sub-block lengths come from single bytes. Any other
    // value selects the form with four flagged 16-bit lengths.
    if (in.byte (b + 42) == 1)
    {
        const int64_t i = in.byte (b + 52);
        // The byte at b + 52 shifts every later read. For example, if it is 3, the next length
        // comes from b + 61 and q starts 15 bytes past b + 52 plus that length.
        int64_t q = b + 52 + i + 12 + in.byte (b + 52 + i + 6);
        q += in.byte (q);
        e = q + 6 + in.byte (q + 10);
    }
    else
    {
        // When all four flags are 0, r = b + 52 and e = b + 70.
        const int64_t r = b + 52 + in.optionalLength (b + 49, b + 51);
        const int64_t s = r + 6 + in.optionalLength (r + 3, r + 5);
        const int64_t t = s + 6 + in.optionalLength (s + 3, s + 5);
        e = t + 6 + in.optionalLength (t + 3, t + 5);
    }
    walk.variableEnd = e;

    // The entry list closes the zone; marker 1 means the older order of its first twelve bytes.
    const int64_t l = e + 52;
    // The entry count is a 16-bit number. Each entry takes 4 bytes after a 4-byte head, so 2
    // entries end the zone at l + 12.
    const int64_t entries = in.u16 (l);
    // The rotation runs only when all twelve bytes l + 2 to l + 13 are inside the data. It moves
    // the first four of them to the end. The marker byte l + 3 is itself among the moved bytes.
    if (in.byte (l + 3) == 1 && l + 2 >= 0 && l + 13 < size)
    {
        auto* bytes = static_cast<char*> (data.getData()) + l + 2;
        std::rotate (bytes, bytes + 4, bytes + 12);
    }

    // The end is capped at the data's size. It is never capped below z, so a zone that starts past
    // the end keeps an end at its start.
    walk.end = std::min (l + 4 * entries + 4, std::max (size, z));
    return walk;
}

void indexZones (juce::MemoryBlock& multi, juce::Array<int>& zoneOffsets, juce::Array<int>& zoneSizes, bool formatFlag)
{
    // A multi under 1000 bytes leaves both arrays untouched, including any entries from an earlier
    // call.
    if (multi.getSize() < (size_t) minWalkedSize)
        return;

    // Entries already present are kept; the arrays are only padded with zeros up to 16.
    while (zoneOffsets.size() < maxZones)
        zoneOffsets.add (0);
    while (zoneSizes.size() < maxZones)
        zoneSizes.add (0);

    const int countByte = formatFlag ? zoneCountByte : zoneCountByteShortForm;
    const int zones = std::min ((int) (uint8_t) multi[(size_t) countByte], maxZones);

    // The short form's zones start 18 bytes earlier, at 444.
    int64_t start = formatFlag ? commonSize : commonSize - 18;
    for (int i = 0; i < zones; ++i)
    {
        const auto walk = walkZone (multi, start, formatFlag);
        zoneOffsets.set (i, (int) start);
        // The size is clamped at 0 and the next start never moves backwards, so no zone is given a
        // negative size.
        zoneSizes.set (i, (int) std::max<int64_t> (0, walk.end - start));
        start = std::max (walk.end, start);
    }
}
} // namespace MultiLayout
