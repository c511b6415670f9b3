/*
 * Checks the category, subcategory and FX type name tables and the 16-character name encoder
 * against fixed cases.
 */
#include <gtest/gtest.h>

#include "model/ObjectNames.h"

TEST (ObjectNames, CategoryAndTypeTables)
{
    struct Case
    {
        juce::String actual, expected;
    };
    // Outside its table a category reads as its number, as does FX type 21, while a missing
    // subcategory and FX type 19 read as an empty string.
    const Case cases[] = {
        { getProgramCategoryName (0), "-----------" },
        { getProgramCategoryName (4), "ORGAN" },
        { getProgramCategoryName (10), "DRUMS/PERC" },
        { getProgramCategoryName (11), "11" },
        { getProgramCategoryName (-2), "-2" },
        { getProgramSubcategoryName (1, 3), "Triple" },
        { getProgramSubcategoryName (2, 1), "77 Rhodes" },
        { getProgramSubcategoryName (4, 4), "Pipe" },
        { getProgramSubcategoryName (14, 2), "Electric" },
        { getProgramSubcategoryName (4, 5), "" },
        { getProgramSubcategoryName (0, 1), "" },
        { getProgramSubcategoryName (5, 1), "" },
        { getFxTypeName (0), "------" },
        { getFxTypeName (17), "EQ" },
        { getFxTypeName (19), "" },
        { getFxTypeName (21), "21" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.actual, c.expected);
}

TEST (ObjectNames, EncodedNameField)
{
    juce::MemoryBlock field;
    // A 20-character name keeps its first 16 characters; the field grows to 18 bytes, and in a
    // field that started empty byte 16 is 0.
    encodeObjectName ("Twenty Character Nam", field);
    EXPECT_EQ (field.getSize(), 18u);
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (field.getData()), 16), "Twenty Character");
    EXPECT_EQ (field[16], 0);

    // Shorter names are padded with spaces to 16 characters.
    encodeObjectName ("Abc", field);
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (field.getData()), 16), "Abc             ");

    // Character 233 is outside ASCII and becomes a space, so the next character keeps its place.
    encodeObjectName (juce::String::charToString ((juce::juce_wchar) 233) + "x", field);
    EXPECT_EQ (field[0], ' ');
    EXPECT_EQ (field[1], 'x');

    juce::MemoryBlock kept (18, true);
    kept[16] = 5;
    encodeObjectName ("Name", kept);
    EXPECT_EQ (kept[16], 5) << "bytes 16 and 17 keep their values";
}
