/*
 * Parses the virtual parameter blocks: four parameter lists of one format and a controller map.
 * All reads go through BlockReader, which returns 0 outside the block, so a truncated block reads
 * as zeros instead of past its end. getAssignedName joins the map to the lists by parameter ID.
 * parseVptMap sets rowCount from programList.count, so the program list has to be parsed before
 * the map for rowCount to include it.
 */
#include "model/VptData.h"

#include <string>

#include "platform/StrictUtf8.h"

namespace
{
struct BlockReader
{
    const juce::MemoryBlock& block;

    // The size is capped at INT_MAX, so positions fit an int.
    int size() const noexcept { return (int) juce::jmin (block.getSize(), (size_t) std::numeric_limits<int>::max()); }
    int byte (int pos) const noexcept { return pos >= 0 && pos < size() ? (int) (uint8_t) block[(size_t) pos] : 0; }
    // Reads a big-endian 16-bit word; a word that straddles the end has its missing byte read as
    // 0.
    int word (int pos) const noexcept { return (byte (pos) << 8) | byte (pos + 1); }
};

// A name whose first byte is a control code (below 15, or 128 and up) starts one byte later.
constexpr int firstPrintableCode = 15;
} // namespace

VptData::VptData()
{
    // Each list starts with nameRows empty names, so the page can read every row before any parse.
    for (auto* list : { &programList, &insertList, &aux1List, &aux2List })
        for (int i = 0; i < nameRows; ++i)
            list->names.add ({});
}

void VptData::parseList (ParameterList& list, const juce::MemoryBlock& block)
{
    list.count = 0;
    const BlockReader in { block };
    const int size = in.size();

    // A block under 20 bytes leaves count at 0 and the tag unchanged; the names are then blanked
    // below.
    if (size >= 20)
    {
        list.tag = in.word (0);
        const int declared = in.word (2);

        int q = 4;
        int parsed = 0;
        // Only entries whose 8-byte head lies inside the block are taken.
        while (parsed < declared && q + 8 <= size)
        {
            const int id = in.word (q + 2);
            const int raw = in.word (q + 4);
            const int textLength = in.word (q + 6);
            // The entry end is clamped to the block and the next entry starts there, so an
            // oversized text length ends the loop.
            const int entryEnd = (int) juce::jmin ((int64_t) q + 8 + textLength, (int64_t) size);

            const int first = (int) (int8_t) in.byte (q + 8) < firstPrintableCode ? q + 9 : q + 8;
            // After a skipped control byte, the text still ends at entryEnd. For example, with
            // textLength 5 and an entry at q = 4, first is 13 and last is min (18, 17) = 17, so 4
            // characters are read.
            const int last = juce::jmin (first + textLength, entryEnd);

            std::string kept;
            for (int p = first; p < last; ++p)
                if (const int c = in.byte (p); c >= 1 && c <= 127)
                    kept += (char) c;
            const auto name = StrictUtf8::decode (kept.data(), kept.size());

            list.ids.set (parsed, id);
            list.values.set (parsed, raw > 127 ? -1 : raw);
            if (parsed < list.names.size())
                list.names.set (parsed, name);
            else
                list.names.add (name);

            ++parsed;
            q = entryEnd;
        }

        list.count = parsed;
    }

    // Names from a longer earlier parse that lie past nameRows stay as they were.
    for (int i = list.count; i < nameRows; ++i)
        list.names.set (i, {});
}

void VptData::parseVptMap (const juce::MemoryBlock& block)
{
    mapCount = 0;
    const BlockReader in { block };
    if (in.size() < 6)
        return;

    mapTag = in.word (0);
    // The count is bounded by the whole 4-byte entries there. A 14-byte block gives (14 - 4) / 4 =
    // 2 entries, even if it declares 10.
    const int count = juce::jmin (in.word (2), (in.size() - 4) / 4);

    for (int i = 0; i < count; ++i)
    {
        const int p = 4 + 4 * i;
        mapSection.set (i, (int) (int8_t) in.byte (p));
        mapId.set (i, (int) (int8_t) in.byte (p + 1));
        mapValue.set (i, (int) (int8_t) in.byte (p + 2));
        mapController.set (i, (int) (int8_t) in.byte (p + 3));
    }

    mapCount = count;
    rowCount = juce::jmax (programList.count, mapCount);
}

juce::String VptData::getAssignedName (int mapIndex) const
{
    // For an index outside the map, the JUCE Array returns 0, so the lists are searched for ID 0.
    const int id = mapId[mapIndex];

    for (const auto* list : { &programList, &insertList, &aux1List, &aux2List })
        for (int i = 0; i < list->count; ++i)
            if (list->ids[i] == id)
                return list->names[i];

    return {};
}

juce::String VptData::getSectionName (int section)
{
    switch (section)
    {
        case 0: return "Global";
        case 1: return "Synth";
        case 2: return "Aux 1";
        case 3: return "Aux 2";
        case 4: return "Prg Insert";
        default:
            // Sections 5 to 12 read "Layer Insert 1" to "Layer Insert 8".
            if (section >= 5 && section <= 12)
                return "Layer Insert " + juce::String (section - 4);
            return {};
    }
}
