/*
 * Maps the 17 effect categories to their display names and to the four-character effect codes that
 * belong to each. A category's name is borrowed from the FX type names, shifted by one.
 * findCategory turns a name back into a category index by trying every name in turn. codeFallsIn
 * tests four code bytes against one category's code list. Echo and Drums have empty code lists, so
 * no code ever falls in them.
 */
#include "model/FxCategoryIndex.h"

#include <cstring>

#include "model/ObjectNames.h"

namespace
{
// The codes of each category in category order; a code may fall in two categories.
const std::initializer_list<const char*> categoryCodes[FxCategoryIndex::categoryCount] = {
    { "Rvrb", "GRvb", "Lvrb", "DlyR", "CRvb", "CDRv", "FDRv", "FRvb", "RvCm", "RMod" }, // Reverb
    { "Chor", "CRvb", "CDRv", "CDly", "PchC", "Pchr", "DstC" },                         // Chorus
    { "Flng", "FDRv", "FRvb", "FShp", "PchF" },                                         // Flanger
    { "Phsr", "PLFO" },                                                                 // Phaser
    { "Trem" },                                                                         // Tremolo
    { "Pan ", "Ster" },                                                                 // Panner
    { "WX2 ", "WX2a", "WX2b" },                                                         // Organ
    { "Dly ", "DlyR", "FDly", "CDly" },                                                 // Delay
    {},                                                                                 // Echo
    { "Dist", "DstC", "Kaos" },                                                         // Distortion
    { "Cmpr", "CmpX", "RvCm" },                                                         // Compressor
    { "Enhc" },                                                                         // Enhancer
    { "Filt" },                                                                         // Filter
    {},                                                                                 // Drums
    { "Freq", "PchC", "Pchr" },                                                         // Pitcher
    { "Guit", "GLvb" },                                                                 // Guitar
    { "EQ  " },                                                                         // EQ
};
} // namespace

// Category c takes FX type name c + 1, so category 0 gets type name 1 and category 16 gets type
// name 17. Any index outside 0-16 gives an empty string without calling getFxTypeName.
juce::String FxCategoryIndex::getCategoryName (int category)
{
    return category >= 0 && category < categoryCount ? getFxTypeName (category + 1) : juce::String();
}

// A linear search over all 17 names that returns the first exact match. The names are fetched
// again on every call and nothing is cached.
int FxCategoryIndex::findCategory (const juce::String& name)
{
    for (int c = 0; c < categoryCount; ++c)
        if (getCategoryName (c) == name)
            return c;
    return -1;
}

// Exactly four bytes are compared, so code must point at four readable bytes. A trailing blank is
// part of a code: "Pan " and "EQ  " only match when the padding spaces are present.
bool FxCategoryIndex::codeFallsIn (const uint8_t* code, int category) noexcept
{
    if (code == nullptr || category < 0 || category >= categoryCount)
        return false;

    // A code listed under two categories matches both. For example "CRvb" returns true for
    // category 0 (Reverb) and for category 1 (Chorus). The literal's terminating zero is never
    // compared.
    for (const char* c : categoryCodes[category])
        if (std::memcmp (code, c, 4) == 0)
            return true;
    return false;
}
