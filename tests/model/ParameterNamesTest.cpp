/*
 * Checks three parameter-name tables by number, including what each one gives outside its range.
 */
#include <gtest/gtest.h>

#include "model/ParameterNames.h"

// The zone table answers any unnamed number with "Index n": 214, which lies inside 200-217, gets
// it, and so do negatives. The EQ/compressor table (500-542) and the multi table (400-410) give an
// empty string past either end.
TEST (ParameterNames, TablesAndTheirFallbacks)
{
    struct Case
    {
        juce::String (*table) (int);
        int number;
        const char* expected;
    };
    const Case cases[] = {
        { getZoneParameterName, 200, "Insert" },
        { getZoneParameterName, 204, "Aux 1 Level" },
        { getZoneParameterName, 205, "AUX 1 Out" },
        { getZoneParameterName, 213, "Mute" },
        { getZoneParameterName, 214, "Index 214" },
        { getZoneParameterName, 199, "Index 199" },
        { getZoneParameterName, -3, "Index -3" },
        { getZoneParameterName, 216, "RFU" },
        { getZoneParameterName, 217, "Program No." },
        { getEqCompParameterName, 500, "EQ In/Out" },
        { getEqCompParameterName, 542, "EQ-Cmp Mode" },
        { getEqCompParameterName, 519, "Cmp ComPrsChar" },
        { getEqCompParameterName, 499, "" },
        { getEqCompParameterName, 543, "" },
        { getMultiParameterName, 400, "Playing Mode" },
        { getMultiParameterName, 408, "Multi Prog No" },
        { getMultiParameterName, 409, "Multi Bank No" },
        { getMultiParameterName, 410, "RFU Multi" },
        { getMultiParameterName, 411, "" },
        { getMultiParameterName, 399, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.table (c.number), juce::String (c.expected)) << c.number;
}
