/*
 * Checks the file helpers for persistent data: where the settings folder and its data files lie,
 * how blocks are written and read back, and how text files are encoded and decoded. Every test
 * works under testAppDataFolder(), and one redirects it through an environment variable to reach
 * folders with non-ASCII names. Writes must replace old content without leaving a temporary file,
 * and must refuse a folder that stands at the file's path. Reads give an empty result rather than
 * an error.
 */
#include <gtest/gtest.h>

#include "storage/FileMan.h"
#include "support/TestSupport.h"

namespace
{
// Copies the bytes up to the terminating zero but not the zero itself, so the block compares equal
// to what readFileToBlock returns for the same text.
juce::MemoryBlock bytesOf (const char* text)
{
    return juce::MemoryBlock (text, strlen (text));
}

// Counts visible children with "*" and adds files matching ".*" with hidden files included, so a
// leftover temporary file whose name starts with a dot is also counted.
int countFilesIn (const juce::File& folder)
{
    return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*")
         + folder.getNumberOfChildFiles (juce::File::findFiles, ".*");
}
} // namespace

TEST (FileMan, SettingsFolderLiesBesideTheApplicationDataFolder)
{
    // Removing the folder first lets the final exists() check show that none of the path getters
    // created it.
    getSettingsFolder().deleteRecursively();
    const auto appData = testAppDataFolder();
    const auto expectedFolder = appData.getParentDirectory().getChildFile ("Voxlet ZQ 6");

    EXPECT_EQ (getSettingsFolder(), expectedFolder);
    EXPECT_EQ (getSettingsFile(), expectedFolder.getChildFile ("talmipzq6.dat"));
    EXPECT_FALSE (getSettingsFile().isAChildOf (appData));

    const std::pair<juce::File, const char*> files[] = {
        { getPortsFile(), "zq6ports.dat" },
        { getProgramDataFile(), "ZQ6_Program Data.dat" },
        { getMultiDataFile(), "ZQ6_Multi Data.dat" },
        { getFXChainDataFile(), "ZQ6_FX Chain Data.dat" },
        { getMultiInfoDataFile(), "ZQ6_Multi Info Data.dat" },
        { getPresetFile(), "preset.zq6_arr" },
        { getPresetBankFile(), "preset bank.zq6_arrbank" },
    };

    for (const auto& [file, name] : files)
    {
        EXPECT_EQ (file.getParentDirectory(), expectedFolder) << name;
        EXPECT_EQ (file.getFileName(), juce::String (name));
        EXPECT_FALSE (file.exists()) << "path functions create nothing";
    }

    EXPECT_FALSE (expectedFolder.exists());
}

TEST (FileMan, WriteCreatesMissingFoldersAndReplacesTheOldContent)
{
    const auto file = testAppDataFolder().getChildFile ("a/b/data.bin");

    // The first write also has to create the folders a and b, and the read-back check means
    // nothing if that write failed.
    ASSERT_TRUE (writeBlockToFile (bytesOf ("first content"), file));
    EXPECT_EQ (readFileToBlock (file), bytesOf ("first content"));

    // The second content is shorter, so no tail of the longer first content may survive.
    ASSERT_TRUE (writeBlockToFile (bytesOf ("new"), file));
    EXPECT_EQ (readFileToBlock (file), bytesOf ("new"));

    // Nothing but the file itself is left in the folder (no temporary file).
    EXPECT_EQ (countFilesIn (file.getParentDirectory()), 1);
}

TEST (FileMan, WriteOfAnEmptyBlockLeavesAnEmptyFile)
{
    const auto file = testAppDataFolder().getChildFile ("empty.bin");
    ASSERT_TRUE (writeBlockToFile (bytesOf ("x"), file));
    // An empty block still counts as a successful write and truncates the one-byte file to zero
    // length.
    ASSERT_TRUE (writeBlockToFile ({}, file));
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (file.getSize(), 0);
}

TEST (FileMan, FolderInPlaceOfAFileIsNeitherDeletedNorRead)
{
    const auto parent = testAppDataFolder().getChildFile ("shadowed");
    const auto folder = parent.getChildFile ("shadow.dat");
    // The folder takes the name a data file would have and holds one child, so both writes below
    // must fail without removing or replacing it.
    ASSERT_TRUE (folder.createDirectory().wasOk());
    ASSERT_EQ (countFilesIn (parent), 1);
    ASSERT_TRUE (folder.getChildFile ("inside").replaceWithText ("keep"));

    EXPECT_FALSE (writeBlockToFile (bytesOf ("data"), folder));
    EXPECT_FALSE (writeTextFile (folder, "some text"));
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_TRUE (folder.getChildFile ("inside").existsAsFile());

    // Reading a directory gives an empty block and empty text, and the unchanged count shows that
    // no temporary file was left in the parent.
    EXPECT_EQ (readFileToBlock (folder).getSize(), 0u);
    EXPECT_TRUE (readTextFile (folder).isEmpty());
    EXPECT_EQ (countFilesIn (parent), 1);
}

TEST (FileMan, EmptyOrMissingPathReadsEmptyAndWritesNothing)
{
    // A default-constructed juce::File has an empty path; it is handled the same way as a path
    // that does not exist.
    EXPECT_FALSE (writeBlockToFile (bytesOf ("data"), juce::File()));
    EXPECT_EQ (readFileToBlock (juce::File()).getSize(), 0u);
    EXPECT_EQ (readFileToBlock (testAppDataFolder().getChildFile ("missing")).getSize(), 0u);
    EXPECT_TRUE (readTextFile (testAppDataFolder().getChildFile ("missing")).isEmpty());
}

TEST (FileMan, TextOfFewerThanSixCharactersReadsAsEmpty)
{
    const auto file = testAppDataFolder().getChildFile ("text.dat");

    // The contents are written with no byte-order mark and with line ends untouched. At five
    // characters, even a well-formed record reads as empty, while six characters come back
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        { "12345", "" },
        { "123456", "123456" },
        { "^|1|^", "" },
    };

    for (const auto& [content, expected] : cases)
    {
        ASSERT_TRUE (file.replaceWithText (content, false, false, nullptr));
        EXPECT_EQ (readTextFile (file), juce::String (expected)) << content;
    }
}

TEST (FileMan, TextIsWrittenAsUtf8WithCrLfLineEnds)
{
    const auto file = testAppDataFolder().getChildFile ("lines.txt");

    // A lone LF becomes CRLF while an existing CRLF is not doubled, so the six characters grow to
    // seven bytes.
    ASSERT_TRUE (writeTextFile (file, "a\nb\r\nc"));
    EXPECT_EQ (readFileToBlock (file), bytesOf ("a\r\nb\r\nc"));

    ASSERT_TRUE (writeTextFile (file, juce::String (juce::CharPointer_UTF8 ("caf\xc3\xa9 \n"))));
    EXPECT_EQ (readFileToBlock (file), bytesOf ("caf\xc3\xa9 \r\n"));
}

TEST (FileMan, WritesReachFoldersNamedOutsideAscii)
{
    // The application-data folder and the settings folder beside it carry names of
    // two, three and four UTF-8 bytes per character.
    const auto base = testAppDataFolder().getChildFile (juce::String (juce::CharPointer_UTF8 ("B\xc3\xbchne \xe9\x9f\xb3\xe6\xa5\xbd \xf0\x9f\x8e\xb9")));
    const auto appData = base.getChildFile ("AppData");
    ASSERT_TRUE (appData.createDirectory().wasOk());
    // The previous value is kept so it can be restored at the end. setenv with overwrite 1 makes
    // every path getter called after it use the redirected folder.
    const auto previous = juce::SystemStats::getEnvironmentVariable ("VOXLET_APPDATA_DIR", {});
    ASSERT_EQ (setenv ("VOXLET_APPDATA_DIR", appData.getFullPathName().toRawUTF8(), 1), 0);

    const auto file = getSettingsFolderFile (juce::String (juce::CharPointer_UTF8 ("D\xc3\xa4ten \xe2\x82\xac.dat")));
    // getSettingsFolderFile lands in the settings folder, which is the sibling of the redirected
    // AppData folder, so the file lies under base.
    EXPECT_TRUE (file.isAChildOf (base));

    // Written twice: once into a new folder, once over the old file.
    EXPECT_TRUE (writeBlockToFile (bytesOf ("first"), file));
    EXPECT_TRUE (writeBlockToFile (bytesOf ("second"), file));
    EXPECT_EQ (readFileToBlock (file), bytesOf ("second"));
    EXPECT_TRUE (writeTextFile (getSettingsFile(), "^|settings|^\n"));
    EXPECT_EQ (readTextFile (getSettingsFile()), "^|settings|^\r\n");

    const auto names = base.getChildFile ("Voxlet ZQ 6").findChildFiles (juce::File::findFiles, false, "*");
    juce::StringArray found, expected;
    for (const auto& f : names)
        found.add (f.getFileName());
    // A case-sensitive sort puts the name beginning with 'D' ahead of the lowercase
    // "talmipzq6.dat", matching the order in which the expected list is built.
    found.sort (false);
    expected.add (file.getFileName());
    expected.add ("talmipzq6.dat");
    EXPECT_EQ (found, expected) << "no temporary file is left";

    setenv ("VOXLET_APPDATA_DIR", previous.toRawUTF8(), 1);
}

TEST (FileMan, TextFilesAreDecodedStrictly)
{
    const auto file = testAppDataFolder().getChildFile ("strict.txt");
    // Well-formed UTF-8 is decoded, and three leading marker bytes are dropped. Text holding an
    // ill-formed sequence is taken one character per byte. The last case has an explicit length of
    // 13 so its zero byte reaches the file, and reading stops at that byte.
    const std::pair<std::string, juce::String> cases[] = {
        { "^|caf\xC3\xA9|^", juce::String (juce::CharPointer_UTF8 ("^|caf\xc3\xa9|^")) },
        { "\xEF\xBB\xBF^|entry|^", "^|entry|^" },
        { "^|a\xC0\x80" "b|^", juce::String ("^|a") + juce::String::charToString (0xC0) + juce::String::charToString (0x80) + "b|^" },
        { "^|\xED\xA0\x80|^", juce::String ("^|") + juce::String::charToString (0xED) + juce::String::charToString (0xA0) + juce::String::charToString (0x80) + "|^" },
        { std::string ("^|ab|^\0^|cd|^", 13), "^|ab|^" },
    };

    for (const auto& [bytes, expected] : cases)
    {
        ASSERT_TRUE (writeBlockToFile (juce::MemoryBlock (bytes.data(), bytes.size()), file));
        EXPECT_EQ (readTextFile (file), expected) << bytes;
    }
}
