/*
 * Turns category, subcategory and FX type numbers into display names from fixed tables, and
 * encodes an object name into the fixed-size field of a store message.
 */
#include "model/ObjectNames.h"

juce::String getProgramCategoryName (int n)
{
    static const char* const names[] = { "-----------", "PIANO", "E.PIANO", "CLAV", "ORGAN", "STR/PADS",
                                         "BRS/WINDS", "VOX/MISC", "LEADS/SYNTH", "GUIT/BASS", "DRUMS/PERC" };
    if (n >= 0 && n < (int) juce::numElementsInArray (names))
        return names[n];
    // Numbers outside the table come back as their decimal text: for example, 12 gives "12".
    return juce::String (n);
}

juce::String getProgramSubcategoryName (int category, int n)
{
    static const char* const piano[] = { "German", "Japanese", "Triple" };
    static const char* const ePiano[] = { "77 Rhodes", "73 Rhodes", "Wurly" };
    static const char* const clav[] = { "Clavier", "Harpsichord", "Celeste" };
    static const char* const organ[] = { "B3", "Farsifa", "Vox", "Pipe" };
    static const char* const guitar[] = { "Acoustic", "Electric" };

    auto pick = [n] (const char* const* names, int count) -> juce::String
    {
        // Subcategories count from 1, so n = 1 picks the first name; 0, or anything past the end
        // of the list, gives an empty string.
        return n >= 1 && n <= count ? juce::String (names[n - 1]) : juce::String();
    };

    switch (category)
    {
        case 1: return pick (piano, 3);
        case 2: return pick (ePiano, 3);
        case 3: return pick (clav, 3);
        case 4: return pick (organ, 4);
        case 13:
        case 14: return pick (guitar, 2);
        default: return {};
    }
}

juce::String getFxTypeName (int n)
{
    static const char* const names[] = { "------", "Reverb", "Chorus", "Flanger", "Phaser", "Tremolo", "Panner",
                                         "Organ", "Delay", "Echo", "Distortion", "Compressor", "Enhancer",
                                         "Filter", "Drums", "Pitcher", "Guitar", "EQ", "", "", "" };
    if (n >= 0 && n < (int) juce::numElementsInArray (names))
        return names[n];
    return juce::String (n);
}

void encodeObjectName (const juce::String& name, juce::MemoryBlock& field)
{
    // Passing true zero-fills any bytes added by growing the block, while the existing bytes keep
    // their values.
    field.setSize (18, true);
    const auto padded = name.paddedRight (' ', 16);
    for (int i = 0; i < 16; ++i)
    {
        const auto c = (int) padded[i];
        // Characters past the 16th are cut off, and a character such as a tab (9) becomes a blank.
        field[(size_t) i] = (char) (c >= 20 && c <= 159 ? c : 32);
    }
}
