/*
 * Tests SettingsList, a list of string entries with numeric access and default values, and its
 * text form, which wraps each entry between "^|" and "|^". Decoding of damaged text is checked
 * case by case, so a maintainer can see which entries survive.
 */
#include <gtest/gtest.h>

#include "storage/SettingsList.h"

TEST (SettingsList, DefaultsHoldFiftyFiveEntries)
{
    SettingsList list;
    // setDefaults fills 55 entries, and the checks sample the first, several middle and the last
    // index.
    list.setDefaults();

    ASSERT_EQ (list.size(), 55);
    EXPECT_EQ (list[0], juce::String ("1.0.0 - 0 0 0"));
    EXPECT_EQ (list[3], juce::String ("-1"));
    EXPECT_EQ (list[4], juce::String ("100"));
    EXPECT_TRUE (list[6].isEmpty());
    EXPECT_TRUE (list[7].isEmpty());
    EXPECT_EQ (list[8], juce::String ("1"));
    EXPECT_EQ (list[42], juce::String ("0"));
    EXPECT_EQ (list[46], juce::String ("0"));
    EXPECT_EQ (list[47], juce::String ("1"));
    EXPECT_EQ (list[54], juce::String ("0"));

    EXPECT_TRUE (encodeSettingsText (list).startsWith ("^|1.0.0 - 0 0 0|^^|-1|^"));
}

TEST (SettingsList, NumbersAreReadFromTheStartOfTheText)
{
    // Leading spaces and one sign are accepted, and reading stops at the first non-digit. A space
    // after the sign gives 0, and values beyond the int range are clamped to its limits.
    const std::pair<const char*, int> cases[] = {
        { "333", 333 }, { "  42", 42 }, { "-7", -7 }, { "+5", 5 }, { "12abc", 12 },
        { "abc", 0 }, { "", 0 }, { "- 3", 0 }, { "99999999999999", 2147483647 },
        { "-99999999999999", -2147483647 - 1 },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (SettingsList::parseNumber (text), expected) << text;

    SettingsList list;
    list.add ("7");
    EXPECT_EQ (list.getNumber (0), 7);
    // An index past the end or below zero gives 0 rather than failing.
    EXPECT_EQ (list.getNumber (5), 0);
    EXPECT_EQ (list.getNumber (-1), 0);
}

TEST (SettingsList, WritingPastTheEndAppends)
{
    SettingsList list;
    list.add ("a");
    list.setEntry (0, "b");
    // Index 42 on a one-entry list appends at index 1 instead of padding the list up to 42.
    list.setEntry (42, "1");

    ASSERT_EQ (list.size(), 2);
    EXPECT_EQ (list[0], juce::String ("b"));
    EXPECT_EQ (list[1], juce::String ("1"));
}

TEST (SettingsList, EncodeAndDecodeRoundTrip)
{
    juce::StringArray list { "1.0.0 - 0 0 0", "", "x y" };
    list.add (juce::String (juce::CharPointer_UTF8 ("caf\xc3\xa9")));

    EXPECT_EQ (decodeSettingsText (encodeSettingsText (list)), list);
}

TEST (SettingsList, DecodingOfDamagedTexts)
{
    // Text between complete records is skipped, as the sixth case shows, and an empty record gives
    // an empty entry.
    const std::pair<const char*, juce::StringArray> cases[] = {
        { "", {} },
        { "^|a|^^|b", { "a" } },          // the record without its close ends the list
        { "|^^|a|^", {} },                // a close at the very start ends the list
        { "^||^^|b|^", { "", "b" } },
        { "x|^^|a|^", { "", "a" } },      // a close before the first open gives an empty entry
        { "junk^|a|^junk^|b|^", { "a", "b" } },
        { "^|a|^|^b|^", { "a", "" } },
        { "^|^|a|^", { "", "a" } },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (decodeSettingsText (text), expected) << text;
}
