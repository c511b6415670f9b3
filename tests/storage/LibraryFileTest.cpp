/*
 * Tests the library file format and the ArrangementLibrary that reads and writes it. Numbers are
 * stored as ten 7-bit digits, least significant first. A file is a count followed, for each entry,
 * by a length and that many bytes. Each entry holds a 300-byte name area ahead of a program state.
 * parse reports nothing, damaged or entries, and must leave its output untouched unless it returns
 * entries, while the library keeps its entries and its modified flag when a load is refused or a
 * save fails.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "storage/ArrangementLibrary.h"
#include "storage/FileMan.h"
#include "storage/LibraryFile.h"
#include "support/TestSupport.h"

namespace
{
// Keeps only the low byte of each value, so values up to 255, such as 0x81, can be listed as plain
// ints.
juce::MemoryBlock bytes (std::initializer_list<int> values)
{
    juce::MemoryBlock b;
    for (auto v : values)
    {
        const auto c = (uint8_t) v;
        b.append (&c, 1);
    }
    return b;
}

juce::MemoryBlock concat (std::initializer_list<juce::MemoryBlock> parts)
{
    juce::MemoryBlock b;
    for (const auto& p : parts)
        b.append (p.getData(), p.getSize());
    return b;
}
} // namespace

TEST (LibraryFile, NumbersAreTenSevenBitDigitsLeastSignificantFirst)
{
    // Worked digits: 630 = 0x76 + 0x04 × 128 = 118 + 512. 16384 = 128², so only the third digit is
    // 1. 2^31 − 1 is four digits of 127, worth 2^28 − 1, plus 7 × 2^28 in the fifth digit.
    const std::pair<int, juce::MemoryBlock> cases[] = {
        { 0, bytes ({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) },
        { 630, bytes ({ 0x76, 0x04, 0, 0, 0, 0, 0, 0, 0, 0 }) },
        { 16384, bytes ({ 0, 0, 1, 0, 0, 0, 0, 0, 0, 0 }) },
        { 0x7fffffff, bytes ({ 0x7f, 0x7f, 0x7f, 0x7f, 0x07, 0, 0, 0, 0, 0 }) },
    };
    for (const auto& [value, expected] : cases)
    {
        EXPECT_EQ (LibraryFile::writeNumber (value), expected) << value;
        EXPECT_EQ (LibraryFile::readNumber (expected, 0), value) << value;
    }
    // Digits that run past the block read as 0.
    EXPECT_EQ (LibraryFile::readNumber (bytes ({ 5, 0, 0, 0, 0, 0, 0, 0, 0 }), 0), 0);
    EXPECT_EQ (LibraryFile::readNumber (bytes ({ 5, 0, 0, 0, 0, 0, 0, 0, 0, 0 }), 1), 0);
}

TEST (LibraryFile, OneCapturedArrangementMakesA650ByteFile)
{
    VoxletAudioProcessor processor;
    juce::MemoryBlock state;
    processor.getCurrentProgramStateInformation (state);
    ASSERT_EQ (state.getSize(), 330u);

    ArrangementLibrary library ({});
    library.addEntry ("Gig", state);
    EXPECT_TRUE (library.modified);
    // The 330-byte state plus the 300-byte name area make the 630-byte entry.
    ASSERT_EQ (library.entries[0]->getSize(), 630u);

    const auto file = LibraryFile::serialize (library.entries);
    // 650 = 10 count digits + 10 length digits + 630 entry bytes. The header holds count 1 and
    // length 630, whose first two digits are 0x76 and 0x04.
    ASSERT_EQ (file.getSize(), 650u);
    const auto head = juce::MemoryBlock (file.getData(), 20);
    EXPECT_EQ (head, bytes ({ 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x76, 0x04, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ (juce::String (static_cast<const char*> (file.getData()) + 20), "Gig");
    // Offset 320 is the 20 header bytes plus the 300-byte name area, which is where the state
    // begins.
    EXPECT_EQ (std::memcmp (static_cast<const char*> (file.getData()) + 320, state.getData(), 330), 0);
}

TEST (LibraryFile, EntryNamesKeepOnlyPrintableSevenBitCharacters)
{
    juce::MemoryBlock entry;
    LibraryFile::buildEntry (entry, {}, juce::String::repeatedString ("a", 300));
    // The 300-character name is cut to 256 characters, and an empty state leaves getEntryState
    // empty.
    EXPECT_EQ (LibraryFile::getEntryName (entry).length(), 256);
    EXPECT_TRUE (LibraryFile::getEntryState (entry).isEmpty());

    // The tab and the character above 127 are dropped, while the space stays because it is
    // printable.
    LibraryFile::setEntryName (entry, juce::String ("Tab\there ") + juce::String::charToString (0xe9) + "t");
    EXPECT_EQ (LibraryFile::getEntryName (entry), "Tabhere t");

    // Zeroing the second name byte removes only that character; reading goes on past it instead of
    // ending the name there.
    static_cast<char*> (entry.getData())[1] = 0;
    EXPECT_EQ (LibraryFile::getEntryName (entry), "Tbhere t");

    // A 100-byte block is too short for the name area, so setEntryName leaves every byte zero and
    // the name reads as empty.
    juce::MemoryBlock shortEntry (100, true);
    LibraryFile::setEntryName (shortEntry, "x");
    EXPECT_EQ (shortEntry, juce::MemoryBlock (100, true));
    EXPECT_EQ (LibraryFile::getEntryName (shortEntry), "");
}

TEST (LibraryFile, AnEmptyEntryIsWrittenWithZeroLengthAndReadBackInPlace)
{
    juce::OwnedArray<juce::MemoryBlock> entries;
    LibraryFile::buildEntry (*entries.add (new juce::MemoryBlock()), bytes ({ 1, 2, 3 }), "First");
    // The middle entry is an empty block. It is written with length 0 and comes back empty at
    // index 1, so the third entry keeps its place.
    entries.add (new juce::MemoryBlock());
    LibraryFile::buildEntry (*entries.add (new juce::MemoryBlock()), {}, "Third");

    juce::OwnedArray<juce::MemoryBlock> read;
    ASSERT_EQ (LibraryFile::parse (LibraryFile::serialize (entries), read), LibraryFile::ParseResult::entries);
    ASSERT_EQ (read.size(), 3);
    EXPECT_EQ (LibraryFile::getEntryName (*read[0]), "First");
    EXPECT_EQ (LibraryFile::getEntryState (*read[0]), bytes ({ 1, 2, 3 }));
    EXPECT_TRUE (read[1]->isEmpty());
    EXPECT_EQ (LibraryFile::getEntryName (*read[2]), "Third");
}

TEST (LibraryFile, FilesThatDoNotAddUpAreRefusedWholeAndShortOnesHoldNothing)
{
    const auto n = [] (int v) { return LibraryFile::writeNumber (v); };
    const auto payload = juce::MemoryBlock (300, true);

    struct Case { const char* what; juce::MemoryBlock file; LibraryFile::ParseResult expected; };
    // With a count of 2^31 − 1, the length and payload cover only one entry. The sixth digit is
    // worth 128^5 = 2^35, which no 32-bit count can hold. A length of 301 asks for one byte more
    // than the 300 that remain.
    const Case cases[] = {
        { "5 bytes", bytes ({ 1, 0, 0, 0, 0 }), LibraryFile::ParseResult::nothing },
        { "a count of 0", concat ({ n (0), n (0) }), LibraryFile::ParseResult::nothing },
        { "a count of 2^31 - 1", concat ({ n (0x7fffffff), n (300), payload }), LibraryFile::ParseResult::damaged },
        { "a count one too many", concat ({ n (2), n (300), payload }), LibraryFile::ParseResult::damaged },
        { "a length past the end", concat ({ n (1), n (301), payload }), LibraryFile::ParseResult::damaged },
        { "a length of 2^31 - 1", concat ({ n (1), n (0x7fffffff), payload }), LibraryFile::ParseResult::damaged },
        { "a digit above 127", concat ({ bytes ({ 0x81, 0, 0, 0, 0, 0, 0, 0, 0, 0 }), n (300), payload }),
          LibraryFile::ParseResult::damaged },
        { "a count above 32 bits", concat ({ bytes ({ 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 }), n (300), payload }),
          LibraryFile::ParseResult::damaged },
        { "one whole entry", concat ({ n (1), n (300), payload }), LibraryFile::ParseResult::entries },
    };

    for (const auto& c : cases)
    {
        juce::OwnedArray<juce::MemoryBlock> out;
        // A placeholder entry goes in first, so a refused parse can be seen to leave the output at
        // size one.
        out.add (new juce::MemoryBlock (7, true));
        const auto result = LibraryFile::parse (c.file, out);
        EXPECT_EQ (result, c.expected) << c.what;
        if (result != LibraryFile::ParseResult::entries)
        {
            EXPECT_EQ (out.size(), 1) << c.what << ": the output was touched";
        }
    }
}

TEST (LibraryFile, TheBuiltInLibraryHoldsFiveNamedArrangements)
{
    const auto image = LibraryFile::buildDefaultImage();
    // 3205 = 10 count digits + 5 × (10 length digits + 629 entry bytes).
    EXPECT_EQ (image.getSize(), 3205u);

    juce::OwnedArray<juce::MemoryBlock> entries;
    ASSERT_EQ (LibraryFile::parse (image, entries), LibraryFile::ParseResult::entries);
    const juce::StringArray names { "Starters", "Potatoes", "Meat", "Synths", "Slow Pads" };
    ASSERT_EQ (entries.size(), 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (entries[i]->getSize(), 629u);
        EXPECT_EQ (LibraryFile::getEntryName (*entries[i]), names[i]);
    }
}

TEST (ArrangementLibrary, ReadsWritesAndKeepsItsEntriesWhenAFileIsRefusedOrCannotBeWritten)
{
    juce::TemporaryFile folderFile;
    const auto folder = folderFile.getFile();
    folder.createDirectory();

    ArrangementLibrary library (folder.getChildFile ("Library.zq6_arrlib"));
    library.addEntry ("One", bytes ({ 1 }));
    library.addEntry ("Two", bytes ({ 2 }));

    const auto saved = folder.getChildFile ("saved.zq6_arrlib");
    // A successful save clears modified.
    ASSERT_TRUE (library.saveFile (saved));
    EXPECT_FALSE (library.modified);

    // A folder where the file should go: the write fails and the changes stay unsaved.
    library.renameEntry (0, "Uno");
    const auto blocked = folder.getChildFile ("blocked.zq6_arrlib");
    // A directory at the target path makes saveFile fail, and modified stays true because the
    // rename is still unsaved.
    blocked.createDirectory();
    EXPECT_FALSE (library.saveFile (blocked));
    EXPECT_TRUE (library.modified);

    const auto damaged = folder.getChildFile ("damaged.zq6_arrlib");
    // Count 3 and length 900 with no entry bytes behind them cannot add up. loadFile reports
    // damaged and keeps both entries and the modified flag.
    ASSERT_TRUE (writeBlockToFile (concat ({ LibraryFile::writeNumber (3), LibraryFile::writeNumber (900) }), damaged));
    EXPECT_EQ (library.loadFile (damaged), ArrangementLibrary::LoadResult::damaged);
    EXPECT_EQ (library.size(), 2);
    EXPECT_TRUE (library.modified);

    // A good load replaces the entries, which brings back the name saved before the rename, and it
    // clears modified.
    EXPECT_EQ (library.loadFile (saved), ArrangementLibrary::LoadResult::loaded);
    EXPECT_EQ (library.getName (0), "One");
    EXPECT_FALSE (library.modified);

    EXPECT_EQ (library.loadFile (folder.getChildFile ("none.zq6_arrlib")), ArrangementLibrary::LoadResult::missing);

    // A library without entries is not written over the file.
    library.clearEntries();
    // After clearEntries, saveFile returns true but leaves the file as it was, so a fresh library
    // still loads the two saved entries.
    EXPECT_TRUE (library.saveFile (saved));
    ArrangementLibrary again ({});
    EXPECT_EQ (again.loadFile (saved), ArrangementLibrary::LoadResult::loaded);
    EXPECT_EQ (again.size(), 2);

    folder.deleteRecursively();
}
