/*
 * Maps a parameter's name number to its display name. Zone numbers are matched one by one in a
 * switch, while EQ/compressor numbers from 500 and multi numbers from 400 index fixed tables. An
 * unknown zone number gives "Index" plus the number, and a number outside a table gives an empty
 * string.
 */
#include "model/ParameterNames.h"

juce::String getZoneParameterName (int n)
{
    // Number 214 has no case, so it falls to the default and reads "Index 214".
    switch (n)
    {
        case 200: return "Insert";
        case 201: return "Insert Out";
        case 202: return "FX Alloc";
        case 203: return "AUX 1 FXC";
        case 204: return "Aux 1 Level";
        case 205: return "AUX 1 Out";
        case 206: return "AUX 2 FXC";
        case 207: return "Aux 2 Level";
        case 208: return "AUX 2 Out";
        case 209: return "Pan";
        case 210: return "Level";
        case 211: return "Program";
        case 212: return "Solo";
        case 213: return "Mute";
        case 215: return "Program Bank";
        case 216: return "RFU";
        case 217: return "Program No.";
        default:  return "Index " + juce::String (n);
    }
}

juce::String getEqCompParameterName (int n)
{
    static const char* const names[] = {
        "EQ In/Out", "EQ Out Gain", "EQ Bass Freq", "EQ Bass Gain", "EQ Treb Gain", "EQ Treb Freq",
        "EQ Mid1 Gain", "EQ Mid1 Freq", "EQ Mid1 Width", "EQ Mid2 Gain", "EQ Mid2 Freq", "EQ Mid2 Width",
        "EQ Mid3 Gain", "EQ Mid3 Freq", "EQ Mid3 Width", "Cmp In/Out", "Cmp SC Input", "Cmp Fdbk Com Prs",
        "Cmp Out Gain", "Cmp ComPrsChar", "Cmp Crossover 1", "Cmp Crossover 2", "Cmp LB Attack",
        "Cmp LB Release", "Cmp LB Smth", "Cmp LB Ratio", "Cmp LB Threshold", "Cmp LB MakeUp",
        "Cmp MB Attack", "Cmp MB Release", "Cmp MB Smth", "Cmp MB Ratio", "Cmp MB Threshold",
        "Cmp MB MakeUp", "Cmp HB Attack", "Cmp HB Release", "Cmp HB Smth", "Cmp HB Ratio",
        "Cmp HB Threshold", "Cmp HB MakeUp", "EQ-Cmp Order", "EQ-Cmp Bypass", "EQ-Cmp Mode"
    };
    // The count comes from the table itself, so adding a name widens the accepted range: 43 names
    // accept 500-542, and 542 gives "EQ-Cmp Mode".
    const int count = (int) (sizeof (names) / sizeof (names[0]));
    return (n >= 500 && n < 500 + count) ? juce::String (names[n - 500]) : juce::String();
}

juce::String getMultiParameterName (int n)
{
    static const char* const names[] = {
        "Playing Mode", "Multi", "AUX 1 Override", "AUX 1 Ovr On/Off", "AUX 1 Ovr Mod", "AUX 2 Override",
        "AUX 2 Ovr On/Off", "AUX 2 Ovr Mod", "Multi Prog No", "Multi Bank No", "RFU Multi"
    };
    // With 11 names, this table accepts 400-410.
    const int count = (int) (sizeof (names) / sizeof (names[0]));
    return (n >= 400 && n < 400 + count) ? juce::String (names[n - 400]) : juce::String();
}
