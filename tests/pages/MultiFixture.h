#pragma once

#include <vector>
#include <juce_core/juce_core.h>

#include "model/subObjZone.h"

/** Multis with walkable zones for the setup page's tests. */
namespace MultiFixture
{
struct Zone
{
    int status = 2;
    int low = 0, high = 127;
    int program = 1;
};

/** A zone of a little over 1000 bytes (a header, 18 short records, an empty variable
    block and ten map entries) with its status, key range and program. */
inline juce::MemoryBlock makeZone (const Zone& z)
{
    juce::MemoryOutputStream out;
    out.writeRepeatedByte (0, 36);
    out.writeIntBigEndian (0x110);
    out.writeIntBigEndian (18);
    for (int i = 0; i < 18; ++i)
        out.writeRepeatedByte (0x11, 53);
    out.writeIntBigEndian (0x120);
    out.writeIntBigEndian (0);
    out.writeRepeatedByte (0, 8 * 10 + 4 + 70 + 51);
    out.writeShortBigEndian (10);
    out.writeShortBigEndian (0);
    out.writeRepeatedByte (0x22, 40);
    auto zone = out.getMemoryBlock();

    zone[2] = (char) z.status;
    zone[18] = (char) z.low;
    zone[19] = (char) z.high;
    subObjZone probe;
    probe.setData (zone, true);
    const auto at = (size_t) probe.variableEndPlus45;
    zone[at] = (char) ((z.program >> 8) & 0xFF);
    zone[at + 1] = (char) (z.program & 0xFF);
    return zone;
}

/** A multi named name with the zones after its 462-byte common part. */
inline juce::MemoryBlock makeMulti (const juce::String& name, const std::vector<Zone>& zones)
{
    juce::MemoryBlock common (462, true);
    common.copyFrom (name.paddedRight (' ', 20).toRawUTF8(), 0, 20);
    common[67] = (char) zones.size();

    juce::MemoryOutputStream out;
    out << common;
    for (const auto& z : zones)
        out << makeZone (z);
    out.writeRepeatedByte (0x33, 200);
    return out.getMemoryBlock();
}
} // namespace MultiFixture
