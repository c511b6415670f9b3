#pragma once

#include <juce_core/juce_core.h>

/** Where the parts of a program object lie, and the walks that size its virtual
    parameter table and map. The walks take a byte reader (position -> byte, 0 outside
    the object) and the object's size, so the bank's objects and an edited program's
    block are read by the same rules, and no count read from the bytes can take them
    past the object. */
namespace ProgramLayout
{
constexpr int nameLength = 20;
constexpr int commonStart = 25;
constexpr int commonLength = 133;
constexpr int categoryByte = 30;
constexpr int subcategoryByte = 31;
constexpr int layerCountByte = 60;
constexpr int engineTypeByte = 157;
constexpr int organEngine = 'x';
constexpr int firstLayer = 250;
constexpr int layerSize = 318;
constexpr int descriptionId = 128;

/** The table's position for a layer count (read unsigned); a 32-layer program keeps it
    one byte earlier than the rule gives. */
inline int getVptPosition (int layerCount) noexcept
{
    return layerCount == 32 ? 10425 : firstLayer + layerSize * layerCount;
}

/** Size of the table at position table: its entries walked by the low byte of the
    count and of each text length; never more than the bytes up to the object's end,
    never less than 4. */
template <typename ByteReader>
int getVptSize (ByteReader&& byteAt, int table, int objectSize)
{
    if (table < 0 || table + 3 >= objectSize)
        return 4;

    const int count = byteAt (table + 3);
    if (count == 0)
        return 4;

    int q = table + 4;
    for (int i = 0; i < count && q < objectSize; ++i)
        q += 8 + byteAt (q + 7);

    return juce::jmax (4, juce::jmin (q, objectSize) - table);
}

/** Size of the map at position map: 4 + 4 x its 16-bit count, the count bounded by the
    entries that fit before the object's end. */
template <typename ByteReader>
int getVptMapSize (ByteReader&& byteAt, int map, int objectSize)
{
    const int count = (byteAt (map + 2) << 8) | byteAt (map + 3);
    const int room = juce::jmax (0, (objectSize - map - 4) / 4);
    return 4 + 4 * juce::jmin (count, room);
}
} // namespace ProgramLayout
