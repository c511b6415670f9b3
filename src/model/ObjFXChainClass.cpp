/*
 * Finds where a chain's effect list starts, indexes its effect records, and sizes the parameter
 * list that follows them. indexChainEffects stores its results in the class's members.
 * getChainParamListSize reads endOffset from those members, whatever id it is given, so it
 * describes the chain indexed last.
 */
#include "model/ObjFXChainClass.h"

int ObjFXChainClass::findEffectListStart (int id) const noexcept
{
    if (store.getObjectSize (id) <= 20)
        return -1;

    // Only positions 20-59 are tried, and the first match wins. For example, bytes 0, 0, 20 at
    // positions 30-32 give 32.
    for (int i = 20; i < 60; ++i)
        if (byteAt (id, i) == 20 && byteAt (id, i - 1) == 0 && byteAt (id, i - 2) == 0)
            return i;

    return -1;
}

void ObjFXChainClass::indexChainEffects (int id)
{
    const int start = findEffectListStart (id);
    if (start < 0)
    {
        effectCount = 0;
        endOffset = 0;
        return;
    }

    const int size = store.getObjectSize (id);
    // The count is read as a signed byte, so 0x80-0xFF become negative, and wanted clamps them to
    // 0.
    const int declared = (int) (int8_t) byteAt (id, start + effectCountOffset);
    const int wanted = juce::jmax (0, declared);
    // The arrays always get at least 32 entries. Only the first effectCount of them are
    // meaningful.
    const int room = juce::jmax (32, wanted);

    // The arrays are sized by the count actually indexed, never by a count read alone.
    recordOffsets.resize (room);
    effectIds.resize (room);
    recordSizes.resize (room);

    int p = start + effectCountOffset + 1;
    int indexed = 0;
    while (indexed < wanted && p + 8 <= size)
    {
        // A record is an 8-byte head plus as many 16-bit words as the word at p + 6 says. For
        // example, 3 gives 14 bytes.
        const int recordSize = 8 + 2 * wordAt (id, p + 6);
        if (p + recordSize > size)
            break;

        recordOffsets.set (indexed, p);
        effectIds.set (indexed, wordAt (id, p));
        recordSizes.set (indexed, recordSize);
        p += recordSize;
        ++indexed;
    }

    effectCount = indexed;
    endOffset = juce::jmin (p, size);
}

int ObjFXChainClass::getChainParamListSize (int id) const noexcept
{
    const int size = store.getObjectSize (id);
    const int list = endOffset;
    // A list whose 4-byte head would not fit inside the chain gives 0.
    if (list <= 0 || list + 4 > size)
        return 0;

    const int count = byteAt (id, list + 3);
    if (count == 0)
        return 4;

    int q = list + 4;
    for (int i = 0; i < count && q < size; ++i)
        q += 8 + byteAt (id, q + 7);

    // Each parameter takes 8 bytes plus the count in its eighth byte. For example, one parameter
    // whose eighth byte is 4 ends the list at list + 16, giving a size of 16.
    return juce::jmin (q, size) - list;
}
