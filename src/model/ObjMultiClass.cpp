/*
 * Holds a multi's raw bytes and splits them into a common sub-object and a fixed number of zone
 * sub-objects. It also answers parameter reads addressed by section, zone and number. loadFromData
 * copies the bytes, fills the common part from the start, and walks the zones with MultiLayout to
 * copy out each zone. The setters replace one part each and call announce, which keeps a change
 * code for takeChangeCodes and broadcasts a change. getParameter sends common sections to fixed
 * offsets in the common block, record sections to the zone's record readers, and every other
 * section through the zoneFields table.
 */
#include "model/ObjMultiClass.h"

#include "model/MultiLayout.h"

namespace
{
// The settings cover common bytes 68-461, and the head covers bytes 23-67, directly before them.
constexpr int commonSettingsStart = 68;
constexpr int commonSettingsLength = 394;
constexpr int commonHeadStart = 23;
constexpr int commonHeadLength = 45;

/** Reads a zone's bytes at 64-bit positions; 0 outside them. */
struct ZoneReader
{
    // Like MultiLayout's reader, it reads big-endian and gives 0 outside the data. Signed reads
    // sign-extend, so a byte of 0xFF reads as -1.
    const juce::MemoryBlock& data;

    bool inside (int64_t pos) const noexcept { return pos >= 0 && pos < (int64_t) data.getSize(); }
    int u8 (int64_t pos) const noexcept { return inside (pos) ? (int) (uint8_t) data[(size_t) pos] : 0; }
    int s8 (int64_t pos) const noexcept { return (int) (int8_t) u8 (pos); }
    int u16 (int64_t pos) const noexcept { return (u8 (pos) << 8) | u8 (pos + 1); }
    int s16 (int64_t pos) const noexcept { return (int) (int16_t) u16 (pos); }
    int u32 (int64_t pos) const noexcept
    {
        // The value is assembled unsigned and then cast to int, so a value with its top bit set
        // comes back negative.
        return (int) (((uint32_t) u8 (pos) << 24) | ((uint32_t) u8 (pos + 1) << 16) | ((uint32_t) u8 (pos + 2) << 8)
                      | (uint32_t) u8 (pos + 3));
    }
};

/** Where a zone field is counted from: the zone's first byte, its variable block's first
    byte V, the variable block's end E, or F = E + 45. */
enum class From { zone, variable, end, endPlus45 };
// u16Mod100 keeps the last two decimal digits. For example, 1234 reads as 34.
enum class As { u8, s8, s16, u16, u16Mod100, u32 };

// A field is read at the base chosen by from plus offset, decoded as as. Rows are matched on
// section and number, and the first matching row wins. Some rows share bytes: 470/17 and 470/18
// both read V + 16, one as the whole word and one modulo 100.
struct ZoneField
{
    int section, number;
    From from;
    int offset;
    As as;
};

// The zone fields that read one value at one place.
const ZoneField zoneFields[] = {
    { 470, 1, From::variable, 13, As::u8 },  { 470, 2, From::variable, 15, As::u8 },
    { 470, 3, From::variable, 37, As::u8 },  { 470, 4, From::variable, 39, As::u8 },
    { 470, 5, From::variable, 5, As::u8 },   { 470, 6, From::variable, 4, As::u8 },
    { 470, 7, From::variable, 7, As::u8 },   { 470, 8, From::variable, 23, As::u8 },
    { 470, 9, From::variable, 41, As::s8 },  { 470, 12, From::variable, 21, As::s8 },
    { 470, 11, From::variable, 8, As::u8 },  { 470, 13, From::variable, 22, As::u8 },
    { 470, 14, From::variable, 26, As::u8 }, { 470, 15, From::variable, 45, As::u8 },
    { 470, 16, From::variable, 6, As::u8 },  { 470, 19, From::variable, 18, As::u8 },
    { 470, 20, From::variable, 19, As::u8 }, { 470, 21, From::variable, 11, As::u8 },
    { 470, 17, From::variable, 16, As::u16 }, { 470, 18, From::variable, 16, As::u16Mod100 },

    { 35, 257, From::end, 2, As::s8 },   { 35, 262, From::end, 7, As::s8 },
    { 35, 263, From::end, 8, As::s8 },   { 35, 264, From::end, 9, As::s8 },
    { 35, 265, From::end, 10, As::s8 },  { 35, 266, From::end, 11, As::s8 },
    { 35, 267, From::end, 12, As::s8 },  { 35, 268, From::end, 13, As::s8 },
    { 35, 269, From::end, 14, As::s8 },  { 35, 270, From::end, 15, As::s8 },
    { 35, 271, From::end, 16, As::s8 },  { 35, 272, From::end, 17, As::s8 },
    { 35, 274, From::end, 17, As::s8 },  { 35, 273, From::end, 18, As::s8 },
    { 35, 275, From::end, 18, As::s8 },  { 35, 278, From::end, 23, As::s8 },
    { 35, 288, From::end, 33, As::s8 },  { 35, 276, From::end, 19, As::s16 },
    { 35, 290, From::end, 34, As::s16 }, { 35, 291, From::end, 36, As::s16 },
    { 35, 260, From::end, 3, As::u32 },  { 35, 281, From::end, 27, As::u32 },
    { 35, 285, From::end, 31, As::u32 },

    { 43, 2, From::zone, 2, As::s8 },    { 43, 4, From::zone, 5, As::s8 },
    { 43, 5, From::zone, 6, As::s8 },    { 43, 13, From::zone, 14, As::s8 },
    { 43, 14, From::zone, 15, As::s8 },  { 43, 19, From::zone, 20, As::s8 },
    { 43, 22, From::zone, 23, As::s8 },  { 43, 99, From::zone, 17, As::s8 },
    { 43, 3, From::zone, 3, As::u8 },    { 43, 12, From::zone, 13, As::u8 },
    { 43, 17, From::zone, 18, As::u8 },  { 43, 18, From::zone, 19, As::u8 },
    { 43, 34, From::zone, 31, As::u8 },  { 43, 35, From::zone, 32, As::u8 },
    { 43, 36, From::zone, 33, As::u8 },  { 43, 37, From::zone, 34, As::u8 },
    { 43, 38, From::zone, 35, As::u8 },  { 43, 97, From::zone, 8, As::u8 },
    { 43, 98, From::zone, 9, As::u8 },   { 43, 11, From::zone, 11, As::s16 },
    { 43, 21, From::zone, 21, As::s16 }, { 43, 31, From::zone, 27, As::s16 },
    { 43, 33, From::zone, 29, As::s16 }, { 43, 26, From::endPlus45, 11, As::s8 },
    { 43, 28, From::endPlus45, 15, As::s8 }, { 43, 95, From::endPlus45, 2, As::s8 },
    { 43, 93, From::endPlus45, 0, As::s16 },
};

int readAs (const ZoneReader& in, int64_t pos, As as) noexcept
{
    switch (as)
    {
        case As::u8: return in.u8 (pos);
        case As::s8: return in.s8 (pos);
        case As::s16: return in.s16 (pos);
        case As::u16: return in.u16 (pos);
        case As::u16Mod100: return in.u16 (pos) % 100;
        case As::u32: return in.u32 (pos);
    }
    return 0;
}

// These sections are read from the common block, whichever zone is asked for; only section 50 uses
// the zone.
bool isCommonSection (int section) noexcept
{
    switch (section)
    {
        case 3: case 13: case 15: case 17: case 19: case 21: case 23: case 25: case 27: case 29: case 31:
        case 33: case 46: case 50: case 271: case 272: case 311: case 312:
            return true;
        default:
            return false;
    }
}

bool isShortRecordSection (int section) noexcept { return section == 7 || section == 37 || section == 70 || section == 441; }
bool isLongRecordSection (int section) noexcept { return section == 39 || section == 41 || section == 111; }
} // namespace

// Every zone object exists from construction, so zones[i] is valid for any index below zoneCount,
// even before any data is loaded.
ObjMultiClass::ObjMultiClass()
    : common (std::make_unique<subObjMltCommon>())
{
    for (int i = 0; i < zoneCount; ++i)
        zones.add (new subObjZone());
}

ObjMultiClass::~ObjMultiClass()
{
    // clear (true) deletes the zone objects themselves, not just the pointers to them.
    zones.clear (true);
    common.reset();
}

//==============================================================================
juce::MemoryBlock ObjMultiClass::copyRange (int64_t offset, int64_t size) const
{
    // A negative offset or a non-positive size gives an empty block. Otherwise the block is
    // zero-filled and only the bytes present are copied. For example, offset 900 and size 200 over
    // 1000 bytes copy 100 bytes and leave 100 zeros.
    if (offset < 0 || size <= 0)
        return {};

    juce::MemoryBlock block ((size_t) size, true);
    const auto available = juce::jlimit<int64_t> (0, size, (int64_t) data.getSize() - offset);
    if (available > 0)
        block.copyFrom (data.begin() + offset, 0, (size_t) available);
    return block;
}

void ObjMultiClass::indexZones()
{
    // Nothing is cached: each call walks the data again.
    MultiLayout::indexZones (data, zoneOffsets, zoneSizes);
}

int ObjMultiClass::getZoneOffset (int zone)
{
    indexZones();
    if (zone < 0 || zone >= zoneCount)
        return 0;
    // Zone 0 uses firstZoneOffset, not the walked offset.
    return zone == 0 ? firstZoneOffset : zoneOffsets[zone];
}

int ObjMultiClass::getZoneSize (int zone)
{
    indexZones();
    return zone >= 0 && zone < zoneCount ? zoneSizes[zone] : 0;
}

juce::MemoryBlock ObjMultiClass::getZoneBlock (int zone)
{
    indexZones();
    if (zone < 0 || zone >= zoneCount)
        return {};
    return copyRange (zone == 0 ? firstZoneOffset : zoneOffsets[zone], zoneSizes[zone]);
}

juce::MemoryBlock ObjMultiClass::getCommonBlock() const
{
    return copyRange (0, commonSize);
}

//==============================================================================
void ObjMultiClass::loadFromData (const juce::MemoryBlock& bytes)
{
    data.replaceAll (bytes.getData(), bytes.getSize());

    // The zone count is taken from byte 67. Data too short to hold that byte gives 0 zones.
    const int declared = data.getSize() > (size_t) MultiLayout::zoneCountByte
                             ? (int) (uint8_t) data[(size_t) MultiLayout::zoneCountByte] : 0;
    const int count = juce::jmin (declared, zoneCount);

    common->setData (copyRange (0, commonSize), true);

    for (int i = 0; i < count; ++i)
    {
        // Fewer than 4 entries resets both arrays to zoneCount zeros. This keeps the reads below
        // within range when indexZones leaves the arrays alone for a multi under 1000 bytes.
        if (zoneOffsets.size() < 4)
        {
            zoneOffsets.clearQuick();
            zoneSizes.clearQuick();
            zoneOffsets.insertMultiple (0, 0, zoneCount);
            zoneSizes.insertMultiple (0, 0, zoneCount);
        }

        // Each look-up walks the zones again, as the instrument's editor does: a walk may
        // convert an entry list's older order in place.
        const int offset = i == 0 ? firstZoneOffset : getZoneOffset (i);
        const int size = getZoneSize (i);
        // A zone whose walked size is 0 gets an empty block.
        zones[i]->setData (copyRange (offset, size), true);
    }
}

//==============================================================================
void ObjMultiClass::announce (int code)
{
    // A code is kept once: what changed matters, not how often, and a long run of edit
    // replies must not grow the array while no listener takes the codes.
    changeCodes.addIfNotAlreadyThere ((short) code);
    sendChangeMessage();
}

juce::Array<short> ObjMultiClass::takeChangeCodes()
{
    // The codes come back in the order they were first announced, and each is returned once.
    auto codes = changeCodes;
    changeCodes.clearQuick();
    return codes;
}

void ObjMultiClass::setZoneData (const juce::MemoryBlock& bytes, int zone)
{
    // The limit is read from the common block's count byte. For example, a count of 3 accepts
    // zones 0-4.
    if (zone < 0 || zone >= zoneCount || zone > common->getByte (MultiLayout::zoneCountByte) + 1)
        return;

    zones[zone]->setData (bytes, true);
    announce (zone);
}

void ObjMultiClass::setCommonSettings (const juce::MemoryBlock& block)
{
    // A block of the wrong size changes nothing, but the change is still announced. The common
    // data is padded first, so the copy lands inside it.
    if (block.getSize() == (size_t) commonSettingsLength)
    {
        if (common->data.getSize() < (size_t) commonSize)
            common->data.setSize ((size_t) commonSize, true);
        common->data.copyFrom (block.getData(), commonSettingsStart, (size_t) commonSettingsLength);
    }

    announce (commonSettingsChanged);
}

void ObjMultiClass::setCommonHead (const juce::MemoryBlock& name, const juce::MemoryBlock& block)
{
    // The name is set even when the block is rejected.
    common->setName (name);

    if (block.getSize() == (size_t) commonHeadLength)
    {
        if (common->data.getSize() < (size_t) commonSize)
            common->data.setSize ((size_t) commonSize, true);
        common->data.copyFrom (block.getData(), commonHeadStart, (size_t) commonHeadLength);
    }

    announce (headChanged);
}

void ObjMultiClass::setPart51Block (const juce::MemoryBlock& block)
{
    part51Block.replaceAll (block.getData(), block.getSize());
    announce (part51Changed);
}

//==============================================================================
int ObjMultiClass::getParameter (int section, int zone, int number) const
{
    // Common sections ignore the zone bounds check below. Section 50 checks the zone itself.
    if (isCommonSection (section))
        return getCommonParameter (section, zone, number);

    // Section 4 belongs to the multi as a whole and is kept in its first zone.
    if (section == 4)
        zone = 0;

    if (zone < 0 || zone >= zoneCount)
        return 0;

    return getZoneParameter (section, *zones[zone], number);
}

int ObjMultiClass::getCommonParameter (int section, int zone, int number) const
{
    const auto& c = *common;
    auto byte = [&c] (int offset) { return c.getByte (offset); };
    // Words are signed and big-endian, so 0xFF 0xFE reads as -2.
    auto word = [&c] (int offset) { return (int) (int16_t) ((c.getByte (offset) << 8) | c.getByte (offset + 1)); };
    const bool isIndex = number >= 0 && number < 16;

    switch (section)
    {
        case 3:
        {
            // Numbers 26-54 read at offsets equal to their own number, while 15, 16, 22 and 24 are
            // moved to 38, 39, 46 and 48. A number not in the list gives 0.
            static const int numbers[] = { 15, 16, 22, 24, 26, 27, 28, 30, 31, 32, 34, 35, 36, 54 };
            static const int offsets[] = { 38, 39, 46, 48, 26, 27, 28, 30, 31, 32, 34, 35, 36, 54 };
            for (size_t i = 0; i < std::size (numbers); ++i)
                if (numbers[i] == number)
                    return byte (offsets[i]);
            return 0;
        }
        case 13:
        {
            if (! isIndex)
                return 0;
            // A zero first byte gives 0. Otherwise the byte at 86 + n is added: 5 and 3 give 8.
            const int a = byte (70 + number);
            return a == 0 ? 0 : a + byte (86 + number);
        }
        case 19: return isIndex ? byte (199 + 2 * number) : 0;
        case 25: return isIndex ? byte (231 + 2 * number) : 0;
        case 17: return isIndex ? word (102 + 2 * number) : 0;
        case 23: return isIndex ? word (134 + 2 * number) : 0;
        case 27: return byte (301);
        case 29: return byte (307);
        case 31: return byte (303);
        case 33: return byte (309);
        case 271: return byte (312);
        case 311: return byte (313);
        case 272: return word (294);
        case 312: return word (296);
        // Section 50 indexes by zone, not by number: zone 7 reads byte 443.
        case 50: return zone >= 0 && zone < zoneCount ? byte (429 + 2 * zone) : 0;
        case 15:
        case 21:
        case 46:
        {
            // Combined codes: the hundreds name the section, the rest the index.
            const int k = number % 100;
            const bool kIsIndex = k >= 0 && k < 16;
            switch (number - k)
            {
                case 3000: return kIsIndex ? getCommonParameter (13, zone, k) : 0;
                case 3100:
                    if (kIsIndex)
                        return getCommonParameter (19, zone, k);
                    switch (number)
                    {
                        case 3162: return getCommonParameter (272, zone, 0);
                        case 3164: return getCommonParameter (312, zone, 0);
                        case 3167: return getCommonParameter (27, zone, 0);
                        case 3171: return getCommonParameter (29, zone, 0);
                        case 3173: return getCommonParameter (33, zone, 0);
                        case 3174: return getCommonParameter (271, zone, 0);
                        case 3175: return getCommonParameter (311, zone, 0);
                        default: return 0;
                    }
                case 3200: return kIsIndex ? getCommonParameter (25, zone, k) : 0;
                case 3300: return kIsIndex ? getCommonParameter (17, zone, k) : 0;
                case 3400: return kIsIndex ? getCommonParameter (23, zone, k) : 0;
                case 4600: return kIsIndex ? getCommonParameter (50, k, 0) : 0;
                default: return 0;
            }
        }
        default: return 0;
    }
}

int ObjMultiClass::getZoneParameter (int section, const subObjZone& z, int number) const
{
    // Record sections are answered entirely by the zone object and never reach the table.
    if (isShortRecordSection (section))
        return z.getShortRecordValue (number);
    if (isLongRecordSection (section))
        return z.getLongRecordValue (number);

    const ZoneReader in { z.data };
    // These positions come from the zone object itself and are not walked here.
    const int64_t v = z.variableStart;
    const int64_t e = z.variableEnd;

    if (section == 4)
    {
        // The 16-bit number at V + 16 holds two values: value / 100 and value % 100.
        const bool tooShort = ! in.inside (v + 16) || ! in.inside (v + 17);
        const int w = in.u16 (v + 16);
        switch (number)
        {
            case 100: return tooShort ? 19 : juce::jmax (19, w / 100);
            case 101: return tooShort || w / 100 < 20 ? 1 : 0;
            case 102: return w % 100;
            default: return 0;
        }
    }

    if (section == 35 && number == 292)
    {
        const int w = in.s16 (e + 19);
        // 1200 gives 12. Any value below 20, including negatives, gives 120.
        return w >= 20 ? w / 100 : 120;
    }

    if (section == 43 && number == 100)
    {
        // The zone's fifth byte is used. Values with the top bit set give 0.
        const int b = in.u8 (4);
        return b < 128 ? b : 0;
    }

    for (const auto& f : zoneFields)
    {
        if (f.section != section || f.number != number)
            continue;

        int64_t base = 0;
        switch (f.from)
        {
            case From::zone: base = 0; break;
            case From::variable: base = v; break;
            case From::end: base = e; break;
            // This base is the zone's stored variableEndPlus45 field, not a value computed from e
            // here.
            case From::endPlus45: base = z.variableEndPlus45; break;
        }
        return readAs (in, base + f.offset, f.as);
    }

    // A section and number pair with no matching rule reads as 0.
    return 0;
}
