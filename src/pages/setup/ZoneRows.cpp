#include "pages/setup/ZoneRows.h"

#include <juce_core/juce_core.h>

#include "model/MultiLayout.h"
#include "model/ObjMultiClass.h"

namespace
{
constexpr int zoneSection = 43;
constexpr int statusNumber = 2;
constexpr int programNumber = 93;
constexpr int lowKeyByte = 18;
constexpr int highKeyByte = 19;
constexpr int zoneInUse = 2;
} // namespace

// Copies a multi's zone values into plain rows for the zone editor and clamps each value to its
// field's range.
ZoneRows ZoneRows::read (ObjMultiClass& multi)
{
    ZoneRows result;
    multi.indexZones();

    const auto& common = *multi.common;
    result.zoneCount = common.getByte (common.formatFlag ? MultiLayout::zoneCountByte : MultiLayout::zoneCountByteShortForm);

    // Rows past zoneCount stay hidden; a zone count byte of 3 shows rows 0 to 2 and leaves rows 3
    // and 4 with shown false.
    for (int i = 0; i < rowCount && i < result.zoneCount && i < ObjMultiClass::zoneCount; ++i)
    {
        auto& row = result.rows[(size_t) i];
        const auto& zone = *multi.zones[i];
        row.shown = true;
        row.status = juce::jlimit (1, 2, multi.getParameter (zoneSection, i, statusNumber));
        row.program = juce::jlimit (0, 8191, multi.getParameter (zoneSection, i, programNumber));
        row.low = juce::jlimit (0, 127, zone.getByte (lowKeyByte));
        row.high = juce::jlimit (0, 127, zone.getByte (highKeyByte));
        // Status is clamped first, so a raw 0 becomes 1 and its row is covered.
        row.covered = row.status != zoneInUse;
    }
    return result;
}
