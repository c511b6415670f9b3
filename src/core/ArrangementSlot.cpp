#include "core/ArrangementSlot.h"

#include "core/ParameterTable.h"
#include "platform/StrictUtf8.h"

namespace
{
/** One field of the multi settings: its position, offset and width in bytes. A
    1-byte field is read back signed unless its range needs all eight bits. */
struct SlotField
{
    int position;
    int offset;
    int bytes;
    bool unsignedByte;
};

constexpr SlotField multiFields[] = {
    { 2304, 56, 2, false },
    { 2305, 58, 1, false },
    { 2306, 59, 2, false },
    { 2307, 61, 1, false },
    { 2308, 62, 1, true },
    { 2309, 63, 2, false },
    { 2310, 65, 1, false },
    { 2311, 66, 1, true },
};

int programPosition (int channel) noexcept
{
    return ParameterTable::channelBlock (channel, 11);
}

uint8_t storedNameChar (juce::juce_wchar c) noexcept
{
    return (c >= 20 && c <= 159) ? (uint8_t) c : (uint8_t) 32;
}
} // namespace

void ArrangementSlot::writeName (uint8_t* slot, const juce::String& name) noexcept
{
    auto p = name.getCharPointer();

    for (int i = 0; i < nameSize; ++i)
        slot[i] = p.isEmpty() ? (uint8_t) 32 : storedNameChar (p.getAndAdvance());
}

juce::String ArrangementSlot::readName (const uint8_t* slot) noexcept
{
    // Zero bytes are skipped; what remains is decoded strictly (one character per byte
    // for the names this plug-in writes, whose bytes stay below 160).
    uint8_t kept[nameSize];
    size_t count = 0;

    for (int i = 0; i < nameSize; ++i)
        if (slot[i] != 0)
            kept[count++] = slot[i];

    return StrictUtf8::decode (kept, count);
}

void ArrangementSlot::captureValues (uint8_t* slot, const ParameterTable& values) noexcept
{
    for (int ch = 0; ch < 16; ++ch)
    {
        const auto value = values.getValue (programPosition (ch));
        slot[programsOffset + ch * 2] = (uint8_t) ((value / 256) & 0xFF);
        slot[programsOffset + ch * 2 + 1] = (uint8_t) (value & 0xFF);
    }

    for (const auto& field : multiFields)
    {
        const auto value = values.getValue (field.position);

        if (field.bytes == 2)
        {
            slot[field.offset] = (uint8_t) ((value / 256) & 0xFF);
            slot[field.offset + 1] = (uint8_t) (value & 0xFF);
        }
        else
        {
            slot[field.offset] = (uint8_t) (value & 0xFF);
        }
    }
}

void ArrangementSlot::applyValues (const uint8_t* slot, size_t slotSize, ParameterTable& values) noexcept
{
    auto byteAt = [&] (int offset) -> int { return (size_t) offset < slotSize ? slot[offset] : 0; };

    // Values are limited to what their position holds, so that the host never reads a
    // value outside 0..1 and the instrument never gets one it has no place for.
    auto store = [&values] (int position, int value) { values.setValue (position, values.limitStoredValue (position, value)); };

    for (int ch = 0; ch < 16; ++ch)
        store (programPosition (ch), byteAt (programsOffset + ch * 2) * 256 + byteAt (programsOffset + ch * 2 + 1));

    for (const auto& field : multiFields)
    {
        if (field.bytes == 2)
            store (field.position, byteAt (field.offset) * 256 + byteAt (field.offset + 1));
        else if (field.unsignedByte)
            store (field.position, byteAt (field.offset));
        else
            store (field.position, (int) (int8_t) byteAt (field.offset));
    }
}

//==============================================================================
juce::MemoryBlock ArrangementSlot::buildDefault (int index)
{
    static const char* const names[] = { "Starters", "Meat", "Potatoes", "Synths", "Slow Pads" };

    static const uint16_t programs[5][16] = {
        { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 },
        { 30, 739, 1951, 175, 397, 610, 515, 1077, 128, 706, 4, 277, 101, 777, 988, 115 },
        { 148, 48, 1235, 1175, 130, 19, 108, 116, 145, 110, 253, 1513, 771, 1555, 33, 189 },
        { 3, 528, 756, 777, 835, 926, 1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658, 606 },
        { 1, 10, 287, 1247, 1268, 1275, 1749, 412, 580, 623, 651, 1243, 1276, 1748, 1280, 606 },
    };

    static const uint8_t builtInFields[11] = { 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 };
    static const uint8_t blankFields[11]   = { 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x00, 0x00, 0x40 };

    // The kept bytes 67..299, the same in every built-in slot: (offset, value) pairs,
    // every other byte 0.
    static const uint8_t keptBytes[][2] = {
        { 69, 0x40 }, { 78, 0x6F }, { 79, 0x22 }, { 80, 0x65 }, { 82, 0x1F }, { 84, 0x14 },
        { 191, 0x7F }, { 194, 0x40 }, { 207, 0x02 }, { 210, 0x2D }, { 212, 0x31 },
    };

    juce::MemoryBlock block (size, true);
    auto* slot = static_cast<uint8_t*> (block.getData());
    const bool builtIn = index >= 0 && index < 5;

    writeName (slot, builtIn ? juce::String (names[index]) : juce::String::repeatedString ("-", nameSize));

    for (int ch = 0; ch < 16; ++ch)
    {
        const int program = builtIn ? programs[index][ch] : 1;
        slot[programsOffset + ch * 2] = (uint8_t) (program >> 8);
        slot[programsOffset + ch * 2 + 1] = (uint8_t) (program & 0xFF);
    }

    memcpy (slot + 56, builtIn ? builtInFields : blankFields, 11);

    for (const auto& kept : keptBytes)
        slot[kept[0]] = kept[1];

    return block;
}
