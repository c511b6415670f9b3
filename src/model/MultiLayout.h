#pragma once

#include <juce_core/juce_core.h>

/** The byte layout of a multi: a 462-byte common part, then up to 16 variable-length
    zones found by walking each zone's records, slots and sub-blocks. The walk works on
    positions (a position is the last byte before an element) in 64-bit arithmetic, reads
    0 outside the data, and never steps further than the data's end. */
namespace MultiLayout
{
constexpr int commonSize = 462;
constexpr int zoneCountByte = 67;
constexpr int zoneCountByteShortForm = 49;
constexpr int maxZones = 16;
constexpr int minWalkedSize = 1000;
constexpr int shortListAnchor = 35;
constexpr int firstShortRecordPosition = 43;
constexpr int shortRecordSize = 53;
constexpr int emptyShortRecordSize = 3;
constexpr int emptyLongRecordSize = 4;

inline int getLongRecordSize (bool formatFlag) noexcept { return formatFlag ? 157 : 153; }

/** What the walk of one zone found; positions are in the walked data. */
struct ZoneWalk
{
    int64_t start = 0;
    int64_t end = 0;            // first byte after the zone (the next zone's start)
    int64_t shortCount = 0;
    int64_t longCount = 0;
    int64_t firstLongPosition = 0;
    int64_t variableStart = 0;
    int64_t variableEnd = 0;
};

/** Walks the zone that starts at byte zoneStart. The entry list's marker 1 makes the walk
    rearrange twelve bytes of the data in place, as the instrument's older zone form
    needs; the end is never past the data's end. */
ZoneWalk walkZone (juce::MemoryBlock& data, int64_t zoneStart, bool formatFlag = true);

/** Fills zoneOffsets and zoneSizes (16 entries or more) by walking the zones of a multi
    of at least 1000 bytes; the zone count is taken from the common part and limited to 16.
    A smaller multi leaves both arrays as they are. */
void indexZones (juce::MemoryBlock& multi, juce::Array<int>& zoneOffsets, juce::Array<int>& zoneSizes,
                 bool formatFlag = true);
} // namespace MultiLayout
