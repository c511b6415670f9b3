/*
 * Holds one row per known type code and finds a code's row by a linear search, returning a shared
 * row with an empty name, zero range and null tags for any code not in the table.
 */
#include "model/ObjectType.h"

namespace ObjectType
{
namespace
{
// FX presets have a null start tag and no proposed range; multi info and the arpeggiator have tags
// but an empty name and range. Only programs, multis and FX chains carry a second tag.
const Info infos[] = {
    { intonationTables, "Intonation Table", 1, 127, "IntT*Dat*>", nullptr, 50, 50 },
    { songs, "Songs", 1, 8191, "Song*Dat*>", nullptr, 50, 50 },
    { keyMaps, "Keymaps", 4096, 8191, "KeyM*Dat*>", nullptr, 50, 50 },
    { programs, "Programs", 4096, 8191, "Prog*Dat*>", "Prog_Dat*>", 30, 31 },
    { algorithms, "Algs", 1, 2560, "Alg**Data>", nullptr, 50, 50 },
    { fxPresets, "FX Presets", 0, 0, nullptr, nullptr, 0, 0 },
    { multis, "Multi", 4096, 8191, "Set**Dat*>", "Set*-Dat*>", 26, 26 },
    { fxChains, "FX Chains", 4096, 8191, "FX***Data>", "FX*-*Data>", 26, 26 },
    { samples, "Samples", 1, 8191, "Samp*Dat*>", nullptr, 50, 50 },
    { multiInfo, "", 0, 0, "MLTi*Dat*>", nullptr, 50, 50 },
    { shiftPatterns, "Shift Patterns", 1, 8191, "PatS*Dat*>", nullptr, 50, 50 },
    { velocityPatterns, "Velocity Patterns", 1, 8191, "PatV*Dat*>", nullptr, 50, 50 },
    { arpeggiator, "", 0, 0, "Arp *Dat*>", nullptr, 50, 50 },
};

const Info unknown { 0, "", 0, 0, nullptr, nullptr, 0, 0 };
} // namespace

const Info& getInfo (int code) noexcept
{
    for (const auto& info : infos)
        if (info.code == code)
            return info;

    // Both tables live at namespace scope, so the returned reference stays valid for the whole
    // run.
    return unknown;
}

juce::String getName (int code)
{
    return getInfo (code).name;
}
} // namespace ObjectType
