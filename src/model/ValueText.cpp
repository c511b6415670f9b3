/*
 * Turns a display kind and a value into text by bands of kinds. Kinds below 100 give plain
 * numbers. The 100s, 200s, 300s and 500s are handed to ParDes. The 400s are numbers, except for a
 * few words. Several fixed kinds add units or words, and from 2001 up the text is an object number
 * and name read through an ObjectNameReader. getObjectValueText picks the store with
 * getObjectTypeOfDisplayKind and the form with showsNameAlone.
 */
#include "model/ValueText.h"

#include "model/ParDes.h"

namespace
{
juce::String decimal (int64_t n)
{
    return juce::String (n);
}
} // namespace

juce::String ValueText::getValueText (int displayKind, int value, const ObjectNameReader* names)
{
    // The value is widened to 64 bits first, so kind 744 can add 1 to INT_MAX without overflow.
    const auto v = (int64_t) value;

    if (displayKind < 100) return decimal (v);
    if (displayKind < 200) return ParDes::getValueText1xx (displayKind, value);
    if (displayKind < 300) return ParDes::getValueText2xx (displayKind, value);
    if (displayKind < 400) return ParDes::getValueText3xx (displayKind, value);

    if (displayKind < 500)
    {
        // Only kind 400 has words, and only for values 0 to 2; every other value in the 400s is
        // shown as a number.
        if (displayKind == 400)
        {
            switch (value)
            {
                case 0: return "NONE";
                case 1: return "PROGRAM";
                case 2: return "MULTI";
                default: break;
            }
        }
        return decimal (v);
    }

    if (displayKind < 600) return ParDes::getValueText5xx (displayKind, value);
    if (displayKind == 777) return getNoteName (value);
    if (displayKind == 778) return value != 0 ? "ON" : "OFF";
    // Kinds 600 to 2000 other than 777 and 778 fall to the switch below, and any kind not listed
    // there gives an empty text.
    if (displayKind >= 2001) return getObjectValueText (displayKind, value, names);

    switch (displayKind)
    {
        case 744: return "Bank " + decimal (v + 1);
        case 779: return value < 0 ? juce::String ("OFF") : decimal (v);
        case 780: return decimal (v) + " ST";
        case 781: return decimal (v) + " ct";
        case 782: return decimal (v) + "%";
        case 783: return value < 0 ? juce::String ("NONE") : decimal (v);
        case 784: return decimal (v) + " dB";
        default:  return {};
    }
}

int ValueText::getObjectTypeOfDisplayKind (int displayKind) noexcept
{
    switch (displayKind)
    {
        case 2100: case 2101: case 2102: case 2103: case 2104: return 138; // programs
        case 2200: case 2201: return 156; // FX chains
        case 2300: case 2301: return 112; // songs
        case 2400: case 2401: return 163; // shift patterns
        case 2500: case 2501: return 164; // velocity patterns
        case 2600: case 2601: return 103; // intonation tables
        case 2700: case 2701: return 133; // key maps
        case 2800: case 2801: return 155; // multis
        case 2900: case 2901: return 168; // arpeggiator objects
        default: return 0;
    }
}

bool ValueText::showsNameAlone (int displayKind) noexcept
{
    switch (displayKind)
    {
        case 2101: case 2201: case 2301: case 2401: case 2501:
        case 2601: case 2701: case 2801: case 2901:
            return true;
        default:
            return false;
    }
}

juce::String ValueText::getObjectValueText (int displayKind, int value, const ObjectNameReader* names)
{
    // Values below 1 mean no object. Kinds 2103 and 2104 then read "Current Program", and all
    // others read "NONE".
    if (value < 1)
        return displayKind == 2103 || displayKind == 2104 ? "Current Program" : "NONE";

    // The arpeggiator being edited is object 1.
    if (displayKind == 2900 && value == 1)
        return "Edited Arp";

    const auto objectType = getObjectTypeOfDisplayKind (displayKind);
    // With no reader, or for a kind without an object type, the name is empty. Value 5 then shows
    // as "5 ", or as an empty text for the kinds that show the name alone.
    const auto name = objectType != 0 && names != nullptr ? names->getObjectName (objectType, value)
                                                          : juce::String();

    if (showsNameAlone (displayKind))
        return name;

    // For example, kind 2100 with value 12 and the name "Pad" gives "12 Pad", while kind 2101
    // gives just "Pad".
    return decimal (value) + " " + name;
}
