#pragma once

#include <juce_core/juce_core.h>

/** The FX chains of the bank listed by effect category ("Reverb", "Chorus", ...), for the
    FX chain selector's category filter. Built once by ObjFXChainClass from its chains and
    the effect code table; a chain is listed once for every effect of the category that
    it holds. Which categories an effect falls in follows from its four-character code. */
struct FxCategoryIndex
{
    static constexpr int categoryCount = 17;
    /** Chains from this ID up are not indexed. */
    static constexpr int indexedIdLimit = 8120;

    /** The name of category 0-16: the FX type names 1 to 17. */
    static juce::String getCategoryName (int category);
    /** The category of an exact (case-sensitive) name, or -1. */
    static int findCategory (const juce::String& name);
    /** Whether the four code bytes fall in category 0-16. */
    static bool codeFallsIn (const uint8_t* code, int category) noexcept;

    bool built = false;
    juce::MemoryBlock codeTable;
    juce::Array<int> lists[categoryCount];
    /** The effect IDs of the chain walked last. */
    juce::Array<int> scratch;
};
