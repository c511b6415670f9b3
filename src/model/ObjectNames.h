#pragma once

#include <juce_core/juce_core.h>

/** Name tables of the object model: program categories and subcategories, FX types,
    and the blank-padded name field of the message that stores an object under an ID. */
juce::String getProgramCategoryName (int n);
juce::String getProgramSubcategoryName (int category, int n);
juce::String getFxTypeName (int n);

/** Makes field 18 bytes long and writes the name's first 16 characters into it, blank
    padded, characters outside 20..159 as blanks; bytes 16 and 17 keep their values. */
void encodeObjectName (const juce::String& name, juce::MemoryBlock& field);
