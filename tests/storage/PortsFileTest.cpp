/*
 * Tests PortsFile, which encodes three port names, each followed by its own marker byte, and
 * decodes the input and output names back. decode reports whether it took the text, and when it
 * refuses, both strings must stay as they were. Names are read as UTF-8 when well-formed and
 * otherwise one character per byte, so a decoded name encodes and decodes again unchanged.
 */
#include <gtest/gtest.h>

#include "storage/PortsFile.h"

namespace
{
juce::MemoryBlock bytesOf (const std::string& s)
{
    return juce::MemoryBlock (s.data(), s.size());
}

/** The text a byte string gives when it is taken one character per byte. */
juce::String bytesAsCharacters (const char* bytes)
{
    juce::String text;
    for (auto* p = bytes; *p != 0; ++p)
        text += juce::String::charToString ((juce::juce_wchar) (juce::uint8) *p);
    return text;
}

struct DecodeCase
{
    const char* what;
    std::string bytes;
    bool taken;
    juce::String input, output;
};
} // namespace

TEST (PortsFile, DefaultsAreFifteenBytes)
{
    const auto block = PortsFile::encode ({ "NONE", "NONE", "NONE" });
    // Each of the three four-letter names is followed by its marker, so the total is 3 × (4 + 1) =
    // 15 bytes.
    EXPECT_EQ (block, bytesOf (std::string ("NONE\x0FNONE\x10NONE\x11")));
    EXPECT_EQ (block.getSize(), 15u);
}

TEST (PortsFile, Decode)
{
    // The input name runs up to the last 0x0F before the 0x10, so an earlier 0x0F stays inside the
    // name. An empty input name, a missing marker or markers in the wrong order refuse the text,
    // while an empty output name is accepted. The 8-bit name and the last four cases are each
    // taken one character per byte.
    const DecodeCase cases[] = {
        { "defaults", std::string ("NONE\x0FNONE\x10NONE\x11"), true, "NONE", "NONE" },
        { "names", std::string ("ZQ 6 MIDI 1\x0FZQ 6 MIDI 2\x10NONE\x11"), true, "ZQ 6 MIDI 1", "ZQ 6 MIDI 2" },
        { "empty input name", std::string ("\x0FOut\x10NONE\x11"), false, "", "" },
        { "empty output name", std::string ("In\x0F\x10NONE\x11"), true, "In", "" },
        { "two input markers", std::string ("A\x0F" "B\x0F" "C\x10"), true, juce::String ("A") + juce::String::charToString (0x0F) + "B", "C" },
        { "no output marker", std::string ("In\x0FOut"), false, "", "" },
        { "no input marker", std::string ("In\x10Out"), false, "", "" },
        { "output marker before input marker", std::string ("In\x10Out\x0F"), false, "", "" },
        { "UTF-8 name", std::string ("Fl\xC3\xBCgel\x0FOut\x10"), true, juce::String (juce::CharPointer_UTF8 ("Fl\xc3\xbcgel")), "Out" },
        { "8-bit name", std::string ("Fl\xFCgel\x0FOut\x10"), true, juce::String (juce::CharPointer_UTF8 ("Fl\xc3\xbcgel")), "Out" },
        { "cut UTF-8 sequence", std::string ("A\xE2\x82\x0F" "B\x10"), true, juce::String::charToString ('A') + juce::String::charToString (0xE2) + juce::String::charToString (0x82), "B" },
        { "overlong NUL", std::string ("\xC0\x80pp\x0FOut\x10"), true, bytesAsCharacters ("\xC0\x80pp"), "Out" },
        { "surrogate", std::string ("A\xED\xA0\x80\x0FOut\x10"), true, bytesAsCharacters ("A\xED\xA0\x80"), "Out" },
        { "above U+10FFFF", std::string ("\xF4\x90\x80\x80\x0FOut\x10"), true, bytesAsCharacters ("\xF4\x90\x80\x80"), "Out" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Both strings start as "unchanged", so a refused decode can be seen to write neither of
        // them.
        juce::String input ("unchanged"), output ("unchanged");
        EXPECT_EQ (PortsFile::decode (bytesOf (c.bytes), input, output), c.taken);
        EXPECT_EQ (input, c.taken ? c.input : juce::String ("unchanged"));
        EXPECT_EQ (output, c.taken ? c.output : juce::String ("unchanged"));
    }
}

TEST (PortsFile, NonAsciiNamesComeBackUnchanged)
{
    const juce::String name (juce::CharPointer_UTF8 ("Fl\xc3\xbcgel \xe2\x86\x92 MIDI"));
    juce::String input, output;
    ASSERT_TRUE (PortsFile::decode (PortsFile::encode ({ name, "Out", "NONE" }), input, output));
    EXPECT_EQ (input, name);
    EXPECT_EQ (output, "Out");
}

TEST (PortsFile, NamesWithOverlongFormsAreTakenByteByByteAndStoredAgain)
{
    // A name of an overlong NUL (C0 80) and 122 letters, as a fuzzer found it.
    std::string bytes ("\xC0\x80");
    bytes += std::string (122, 'p');
    bytes += std::string ("\0`b\0\0\xAB\x0F\x0F\x10\xFF\xFF\xFF[", 13);

    juce::String input, output;
    ASSERT_TRUE (PortsFile::decode (bytesOf (bytes), input, output));
    // The expected input is the first 124 bytes, taken one character per byte and ending at the
    // first zero byte. The output, between the last 0x0F and the 0x10, is empty.
    EXPECT_EQ (input, bytesAsCharacters (bytes.substr (0, 124).c_str()));
    EXPECT_EQ (output, "");

    // The copies a caller makes hold the same text, and it is stored and read back alike.
    const juce::StringArray names { input, "Out", "NONE" };
    juce::String input2, output2;
    // Encoding the byte-per-character name and decoding it again must give the same text.
    ASSERT_TRUE (PortsFile::decode (PortsFile::encode (names), input2, output2));
    EXPECT_EQ (input2, input);
    EXPECT_EQ (output2, "Out");
}
