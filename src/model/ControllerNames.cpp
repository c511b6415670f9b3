/*
 * Turns a controller number into the display name of the instrument control that sends it. It
 * searches a fixed table first, then falls back on number ranges.
 */
#include "model/ControllerNames.h"

juce::String getControllerNameForCC (int number)
{
    struct Entry
    {
        int number;
        const char* name;
    };

    // The table is in panel order, not number order. Entry 128 is checked before the range
    // fallbacks, so 128 reads "Description" while 129 reads "CC# 129".
    static const Entry controllers[] = {
        { 1, "MOD WHEEL" },  { 2, "BREATH" },     { 11, "CC PEDAL" },   { 29, "VARIATION" },
        { 71, "KNOB 1" },    { 73, "KNOB 2" },    { 72, "KNOB 3" },     { 79, "KNOB 4" },
        { 78, "KNOB 5" },    { 12, "KNOB 6" },    { 13, "KNOB 7" },     { 22, "KNOB 8" },
        { 23, "KNOB 9" },    { 24, "KNOB 10" },   { 25, "KNOB 11" },    { 26, "KNOB 12" },
        { 27, "KNOB 13" },   { 28, "KNOB 14" },   { 16, "KNOB 15" },    { 30, "SWITCH 1" },
        { 19, "SWITCH 2" },  { 20, "SWITCH 3" },  { 31, "SWITCH 4" },   { 92, "SWITCH 5" },
        { 80, "SWITCH 6" },  { 81, "SWITCH 7" },  { 82, "SWITCH 8" },   { 83, "SWITCH 9" },
        { 85, "SWITCH 10" }, { 86, "SWITCH 11" }, { 87, "SWITCH 12" },  { 89, "SWITCH 13" },
        { 90, "SWITCH 14" }, { 94, "SWITCH 15" }, { 64, "SW.PEDAL 1a" }, { 66, "SW.PEDAL 1b/2a" },
        { 67, "SW.PEDAL 2b" }, { 128, "Description" },
    };

    // A linear search where the first matching entry wins.
    for (const auto& c : controllers)
        if (c.number == number)
            return c.name;

    // Examples: -1 gives "NONE", 200 gives "CC# 200", 5 gives "CONTROLLER #5".
    if (number < 0)
        return "NONE";
    if (number > 127)
        return "CC# " + juce::String (number);
    return "CONTROLLER #" + juce::String (number);
}
