#include <gtest/gtest.h>

#include "platform/StrictUtf8.h"

namespace
{
struct Case
{
    const char* what;
    std::string bytes;
    std::vector<juce::juce_wchar> expected; // code points
};

std::vector<juce::juce_wchar> codePointsOf (const juce::String& text)
{
    std::vector<juce::juce_wchar> points;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        points.push_back (p.getAndAdvance());
    return points;
}

/** Each byte as its own character: what a text that is not strictly UTF-8 gives. */
std::vector<juce::juce_wchar> bytewise (const std::string& bytes)
{
    std::vector<juce::juce_wchar> points;
    for (auto b : bytes)
        points.push_back ((juce::uint8) b);
    return points;
}
} // namespace

TEST (StrictUtf8, WellFormedAndRefusedSequences)
{
    const Case valid[] = {
        { "ASCII", "Piano 1", { 'P', 'i', 'a', 'n', 'o', ' ', '1' } },
        { "U+0080 and U+07FF", "\xC2\x80\xDF\xBF", { 0x80, 0x7FF } },
        { "U+0800 and U+FFFF", "\xE0\xA0\x80\xEF\xBF\xBF", { 0x800, 0xFFFF } },
        { "last before and first after the surrogates", "\xED\x9F\xBF\xEE\x80\x80", { 0xD7FF, 0xE000 } },
        { "U+10000 and U+10FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", { 0x10000, 0x10FFFF } },
        { "a zero byte ends the text", std::string ("ab\0\xC0", 4), { 'a', 'b' } },
    };
    for (const auto& c : valid)
    {
        EXPECT_TRUE (StrictUtf8::isValid (c.bytes.data(), c.bytes.size())) << c.what;
        EXPECT_EQ (codePointsOf (StrictUtf8::decode (c.bytes.data(), c.bytes.size())), c.expected) << c.what;
    }

    const char* const refused[] = {
        "\xC0\x80",             // overlong NUL
        "A\xC1\xBF",            // overlong 2-byte form
        "\xE0\x80\x80",         // overlong 3-byte form of NUL
        "\xE0\x9F\xBF",         // overlong form of U+07FF
        "\xED\xA0\x80",         // first surrogate
        "\xED\xBF\xBF",         // last surrogate
        "\xF0\x80\x80\x80",     // overlong 4-byte form
        "\xF0\x8F\xBF\xBF",     // overlong form of U+FFFF
        "\xF4\x90\x80\x80",     // U+110000
        "\xF5\x80\x80\x80",     // lead byte beyond the range
        "\xF8\x88\x80\x80\x80", // old 5-byte form
        "\xFF",
        "ab\x80",               // stray continuation byte
        "\xE2\x82",             // cut off by the end
        "\xE2\x82" "A",         // cut off by the next character
        "\xC3\xA9\xC3",         // a good sequence, then a cut one: the whole text falls back
    };
    for (auto* bytes : refused)
    {
        const std::string s (bytes);
        EXPECT_FALSE (StrictUtf8::isValid (s.data(), s.size())) << s;
        EXPECT_EQ (codePointsOf (StrictUtf8::decode (s.data(), s.size())), bytewise (s)) << s;
    }
}

TEST (StrictUtf8, EmptyAndLongInputs)
{
    EXPECT_TRUE (StrictUtf8::decode (nullptr, 0).isEmpty());
    EXPECT_TRUE (StrictUtf8::decode ("", 0).isEmpty());
    EXPECT_TRUE (StrictUtf8::decode ("\0abc", 4).isEmpty());

    // Longer than the decoder's stack buffer, both ways.
    std::string longText;
    for (int i = 0; i < 100; ++i)
        longText += "\xE2\x82\xAC"; // U+20AC
    EXPECT_EQ (StrictUtf8::decode (longText.data(), longText.size()).length(), 100);
    longText += "\xC0\x80";
    const auto fallback = StrictUtf8::decode (longText.data(), longText.size());
    EXPECT_EQ (codePointsOf (fallback), bytewise (longText));
    EXPECT_EQ (juce::String (fallback), fallback) << "a copy holds the same text";
}
