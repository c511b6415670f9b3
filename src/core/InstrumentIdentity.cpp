/*
 * Picks a display name for an identity reply from its family bytes 6 and 7 and its model bytes 8
 * and 9, read through a bounds-checked lookup. A null or short reply reads zeros, matches no case
 * and returns an empty Result.
 */
#include "core/InstrumentIdentity.h"

InstrumentIdentity::Result InstrumentIdentity::read (const juce::uint8* message, size_t size)
{
    auto byteAt = [&] (size_t i) { return message != nullptr && i < size ? (int) message[i] : 0; };

    const auto familyLow = byteAt (6), familyHigh = byteAt (7);
    const auto modelLow = byteAt (8), modelHigh = byteAt (9);

    Result result;
    // nameSet is set with every name, unknownDevice included, so the caller can tell a recognised
    // family from no match.
    auto name = [&result] (const char* text)
    {
        result.nameSet = true;
        result.name = text;
    };

    // Two tests, one after the other; when both match, the second one's name stays.
    if (familyHigh == 0x40)
    {
        switch (modelHigh)
        {
            case 10: name ("TALMAREN RN3LE"); break;
            case 11: name ("TALMAREN ZQ2"); break;
            case 15: name ("TALMAREN RN3X"); break;
            case 16: name ("TALMAREN ZQ3"); break;
            case 19: name ("TALMAREN ORVEN"); break;
            case 64: name ("TALMAREN RN3"); break;
            default: name (unknownDevice); break;
        }
    }

    // An unknown model of a known low family gives unknownDevice here and overrides any name from
    // the first test. An unknown low family leaves that name alone.
    switch (familyLow)
    {
        case 65:
            name (modelLow == 1 ? "TALMAREN MALVO" : modelLow == 3 ? "RN4 SE" : unknownDevice);
            break;
        case 66:
            name (modelLow == 1 ? "TALMAREN MALVO SE" : unknownDevice);
            break;
        case 68:
            name (modelLow == 3 ? "TALMAREN ZQ4" : unknownDevice);
            break;
        case 70:
            switch (modelLow)
            {
                case 1: name ("TALMAREN RN4"); break;
                case 2: name ("TALMAREN V9150"); break;
                case 3: name ("TALMAREN RN4 SE"); break;
                case 7: name ("TALMAREN V9040/61"); break;
                // The only case that sets isTarget.
                case 8: name ("TALMAREN ZQ 6"); result.isTarget = true; break;
                default: name (unknownDevice); break;
            }
            break;
        default:
            break;
    }

    return result;
}
