/*
 * Keeps one zone's bytes and reads single fields of its short and long records. setData walks the
 * zone with MultiLayout::walkZone and stores the record counts and positions. Each getter steps
 * record by record from its first position, taking the empty-record size where the marker byte is
 * 0xFF, and then reads a field at a fixed offset. All reads go through byteAt, so anything outside
 * the data reads as 0.
 */
#include "model/subObjZone.h"

void subObjZone::setData (const juce::MemoryBlock& bytes, bool flag)
{
    data.replaceAll (bytes.getData(), bytes.getSize());
    formatFlag = flag;

    // The data is replaced before this check. A short zone is therefore read at the previous
    // walk's positions, but against its new bytes.
    if (data.getSize() < (size_t) MultiLayout::minWalkedSize)
        return;

    const auto walk = MultiLayout::walkZone (data, 0, formatFlag);
    shortListAnchor = MultiLayout::shortListAnchor;
    shortCount = walk.shortCount;
    firstLongPosition = walk.firstLongPosition;
    longCount = walk.longCount;
    variableStart = walk.variableStart;
    variableEnd = walk.variableEnd;
    variableEndPlus45 = walk.variableEnd + 45;
}

int subObjZone::byteAt (int64_t pos) const noexcept
{
    return pos >= 0 && pos < (int64_t) data.getSize() ? (int) (uint8_t) data[(size_t) pos] : 0;
}

int subObjZone::getByte (int offset) const noexcept
{
    return byteAt (offset);
}

int subObjZone::getLongRecordValue (int code) const noexcept
{
    // For example, code 312 reads field 12 of long record 3.
    const int index = code / 100;
    const int field = code % 100;
    // A count with bit 31 set is refused, as is any index at or past the count.
    if (index < 0 || field < 0 || (longCount & 0x80000000) != 0 || index >= longCount)
        return 0;

    const auto size = (int64_t) data.getSize();
    int64_t p = firstLongPosition;
    for (int i = 0; i < index; ++i)
    {
        // Once a record start lies past the data, the value is 0.
        if (p >= size)
            return 0;
        // A 0xFF byte at offset 4 marks an empty long record; a marker beyond the data counts as a
        // full record.
        p += (p + 4 < size && byteAt (p + 4) == 0xFF) ? MultiLayout::emptyLongRecordSize
                                                         : MultiLayout::getLongRecordSize (formatFlag);
    }

    // Fields from distance 40 on lie four bytes lower in the short record form.
    const int shift = formatFlag ? 0 : 4;
    switch (field)
    {
        case 0: return signedWordAt (p + 5);
        // Fields 2 and 3 are words in the long form and bytes in the short form, and the short
        // form moves field 3 to offset 26.
        case 2: return formatFlag ? signedWordAt (p + 25) : signedByteAt (p + 25);
        case 3: return formatFlag ? signedWordAt (p + 27) : signedByteAt (p + 26);
        case 4: return signedByteAt (p + 33 - shift);
        case 5: return signedByteAt (p + 35 - shift);
        case 6: return signedByteAt (p + 3);
        case 7: return signedByteAt (p + 4);
        case 8:
        // Fields 8 and 19 read the same byte.
        case 19: return signedByteAt (p + 54 - shift);
        case 9: return signedByteAt (p + 55 - shift);
        case 18: return signedByteAt (p + 45 - shift);
        default:
            // Fields 10 to 17 are eight consecutive bytes. Field 12 reads p + 48 in the long form
            // and p + 44 in the short form.
            if (field >= 10 && field <= 17)
                return signedByteAt (p + 46 - shift + (field - 10));
            return 0;
    }
}

int subObjZone::getShortRecordValue (int code) const noexcept
{
    // For example, code 23 reads field 3 of short record 2; field 1 and fields 8 and 9 always give
    // 0.
    const int index = code / 10;
    const int field = code % 10;
    if (index < 0 || field < 0 || (shortCount & 0x80000000) != 0 || index >= shortCount)
        return 0;

    const auto size = (int64_t) data.getSize();
    int64_t p = MultiLayout::firstShortRecordPosition;
    for (int i = 0; i < index; ++i)
    {
        if (p >= size)
            return 0;
        // A short record is empty when its byte at offset 3 is 0xFF.
        p += (p + 3 < size && byteAt (p + 3) == 0xFF) ? MultiLayout::emptyShortRecordSize
                                                         : MultiLayout::shortRecordSize;
    }

    switch (field)
    {
        case 0: return signedWordAt (p + 4);
        case 2: return signedWordAt (p + 14);
        case 3: return signedWordAt (p + 16);
        case 4: return signedByteAt (p + 21);
        case 5: return signedByteAt (p + 23);
        case 6: return signedByteAt (p + 18);
        case 7: return signedByteAt (p + 3);
        default: return 0;
    }
}
