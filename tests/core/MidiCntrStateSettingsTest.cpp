/*
 * Checks how MidiCntrState loads, repairs and saves its settings list. Each case writes or damages
 * the settings file through the fixture helpers, then constructs a state and inspects its settings
 * and derived fields. After the state is destroyed, the case reads back the file that was saved.
 * The fixture deletes the settings folder before and after each case, so a case that writes
 * nothing sees a first start. Records pass through encodeSettingsText and decodeSettingsText, so
 * the checks compare decoded records, except where a case writes raw text on purpose.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "storage/FileMan.h"
#include "support/TestSupport.h"

namespace
{
/** Starts each case with an empty settings folder. */
class SettingsStartUp : public ::testing::Test
{
protected:
    // Deleting in both SetUp and TearDown stops a file left by one case, or by an earlier run,
    // from being read as the next case's settings.
    void SetUp() override { getSettingsFolder().deleteRecursively(); }
    void TearDown() override { getSettingsFolder().deleteRecursively(); }

    // Decodes the whole file, so the counts below are record counts, not lines or bytes.
    static juce::StringArray recordsInFile() { return decodeSettingsText (readTextFile (getSettingsFile())); }

    static void writeRecords (const juce::StringArray& records)
    {
        // A failing ASSERT_TRUE inside this void helper returns only from the helper; the calling
        // case goes on and fails on its later checks.
        ASSERT_TRUE (writeTextFile (getSettingsFile(), encodeSettingsText (records)));
    }

    static juce::StringArray numberedRecords (int count)
    {
        juce::StringArray records;
        // Record i holds 1000 + i, so any value shows where it came from: record 54 reads "1054",
        // while "0" marks an entry that was padded.
        for (int i = 0; i < count; ++i)
            records.add (juce::String (i + 1000));
        return records;
    }
};
} // namespace

TEST_F (SettingsStartUp, FirstStartWritesDefaultsAndShutdownSavesEightySevenRecords)
{
    {
        // Constructing on a clean folder writes the default file; the braces destroy the state
        // before the file is read again.
        MidiCntrState state;

        // The first-start file holds 55 records while the list in memory has 87, so the
        // constructor writes fewer records than it keeps.
        EXPECT_EQ (recordsInFile().size(), 55);

        ASSERT_EQ (state.settings.size(), 87);
        EXPECT_EQ (state.settings[42], juce::String ("1"));
        EXPECT_EQ (state.currentChannel, 1);

        // Expected defaults for entries 10 to 18, checked one at a time so that a failure streams
        // the index.
        const char* syncBlock[] = { "333", "0", "0", "0", "0", "0", "0", "402", "0" };
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ (state.settings[10 + i], juce::String (syncBlock[i])) << 10 + i;

        EXPECT_EQ (state.latencyTable, juce::Array<int> ({ 0, 0, 0, 0, 0, 0, 0 }));
        EXPECT_EQ (state.latencyMode, 0);
        EXPECT_EQ (state.latencyModeFlag, 0);
    }

    // Read after the scope has closed, so this is what the destruction saved: all 87 entries,
    // including the defaults at 10 and 17.
    const auto saved = recordsInFile();
    ASSERT_EQ (saved.size(), 87);
    EXPECT_EQ (saved[10], juce::String ("333"));
    EXPECT_EQ (saved[17], juce::String ("402"));
}

TEST_F (SettingsStartUp, ListDoesNotGrowFromRunToRun)
{
    writeRecords (numberedRecords (87));

    {
        MidiCntrState state;
        ASSERT_EQ (state.settings.size(), 87);
        // Entry 54 keeps its file value, but entries 55 and 86 read "0": only the first 55 records
        // come from the file, so the list stays at 87 instead of growing.
        EXPECT_EQ (state.settings[54], juce::String ("1054"));
        EXPECT_EQ (state.settings[55], juce::String ("0"));
        EXPECT_EQ (state.settings[86], juce::String ("0"));
    }

    EXPECT_EQ (recordsInFile().size(), 87);
}

TEST_F (SettingsStartUp, ShortFilesArePaddedOrReplacedByDefaults)
{
    {
        // Three records are enough to be kept: they stay as written, and every later entry up to
        // the 87th is padded with "0".
        writeRecords ({ "a", "b", "c" });
        MidiCntrState state;
        EXPECT_EQ (state.settings[0], juce::String ("a"));
        EXPECT_EQ (state.settings[2], juce::String ("c"));
        EXPECT_EQ (state.settings[3], juce::String ("0"));
        EXPECT_EQ (state.settings[4], juce::String ("0"));
        EXPECT_EQ (state.settings[47], juce::String ("0"));
        EXPECT_EQ (state.settings.size(), 87);
    }
    {
        // Two records are not enough: the whole list is replaced by defaults, as the default first
        // entry and entry 47 reading "1" show.
        writeRecords ({ "a", "b" });
        MidiCntrState state;
        EXPECT_EQ (state.settings[0], juce::String ("1.0.0 - 0 0 0"));
        EXPECT_EQ (state.settings[47], juce::String ("1"));
    }
}

TEST_F (SettingsStartUp, FileOfFiveCharactersKeepsItsContentUntilTheSave)
{
    // Raw text is written without the encoder, so the constructor sees content that does not
    // decode into enough records.
    ASSERT_TRUE (getSettingsFile().getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (getSettingsFile().replaceWithText ("^|x|^", false, false, nullptr));

    {
        MidiCntrState state;
        EXPECT_EQ (state.settings[0], juce::String ("1.0.0 - 0 0 0"));
        // Loading falls back to defaults without rewriting the damaged file; only the save at
        // destruction replaces it with 87 records.
        EXPECT_EQ (getSettingsFile().loadFileAsString(), juce::String ("^|x|^"));
    }

    EXPECT_EQ (recordsInFile().size(), 87);
}

TEST_F (SettingsStartUp, MidiChannelEntryOutsideOneToSixteenBecomesOne)
{
    // Each pair is entry 42's file value and what the state must hold. Anything outside 1 to 16,
    // including text and negative numbers, becomes "1".
    const std::pair<juce::String, juce::String> cases[] = {
        { "0", "1" }, { "17", "1" }, { "-3", "1" }, { "abc", "1" }, { "5", "5" }, { "16", "16" },
    };

    for (const auto& [entry, expected] : cases)
    {
        auto records = numberedRecords (55);
        records.set (42, entry);
        writeRecords (records);

        MidiCntrState state;
        EXPECT_EQ (state.settings[42], expected) << entry;
        // currentChannel stays 1 even when entry 42 reads 5 or 16, so only the repair of the entry
        // is checked here.
        EXPECT_EQ (state.currentChannel, 1);
    }
}

TEST_F (SettingsStartUp, LatencyValuesFromTheFileAreClamped)
{
    auto records = numberedRecords (55);
    // Values for entries 10 to 18 that cross both ends of the range, including one too large for
    // an int.
    const char* block[] = { "333", "5000", "-20", "7", "1000", "0", "3", "150", "999999999999" };
    for (int i = 0; i < 9; ++i)
        records.set (10 + i, block[i]);
    writeRecords (records);

    MidiCntrState state;
    // The seven expected values fit entries 11 to 16 and 18 held within 0 to 1000. For example,
    // 5000 gives 1000, -20 gives 0, 7 stays 7, and the twelve-digit value gives 1000.
    EXPECT_EQ (state.latencyTable, juce::Array<int> ({ 1000, 0, 7, 1000, 0, 3, 1000 }));
    EXPECT_EQ (state.latencyMode, 0);
    EXPECT_EQ (state.settings[11], juce::String ("5000")) << "the entries themselves are kept";

    // A second application leaves the same table.
    state.applySyncSettings();
    // Applying the settings again must leave the table at seven values rather than adding to it.
    EXPECT_EQ (state.latencyTable.size(), 7);
}

TEST_F (SettingsStartUp, SaveAfterTheFileWasDeletedKeepsTheCurrentSettings)
{
    {
        MidiCntrState state;
        // These changes are made only in memory, and the file is deleted, so the save cannot rely
        // on anything already on disk.
        state.settings.set (43, "1");
        state.settings.set (6, "900");
        ASSERT_TRUE (getSettingsFile().deleteFile());
    }

    // The save recreates the file with all 87 entries, carrying both changed values.
    const auto saved = recordsInFile();
    ASSERT_EQ (saved.size(), 87);
    EXPECT_EQ (saved[43], juce::String ("1"));
    EXPECT_EQ (saved[6], juce::String ("900"));
}

TEST_F (SettingsStartUp, FolderInPlaceOfTheFileGivesDefaultsAndStays)
{
    // A directory sits at the settings file's path, so reading gives nothing usable.
    ASSERT_TRUE (getSettingsFile().createDirectory().wasOk());

    {
        MidiCntrState state;
        EXPECT_EQ (state.settings[0], juce::String ("1.0.0 - 0 0 0"));
        EXPECT_EQ (state.settings.size(), 87);
    }

    // The save at destruction leaves the directory in place instead of replacing it.
    EXPECT_TRUE (getSettingsFile().isDirectory());
}

TEST_F (SettingsStartUp, OptionEntriesReachTheirFlags)
{
    // The four flags are compared together, so one failure reports all of them.
    struct Flags
    {
        bool clock, automation, hostToInstrument, instrumentToHost;
        bool operator== (const Flags& o) const
        {
            return clock == o.clock && automation == o.automation && hostToInstrument == o.hostToInstrument
                   && instrumentToHost == o.instrumentToHost;
        }
    };
    struct Case
    {
        const char* what;
        int entry;
        const char* text;
        ModuleKind module;
        Flags expected;
    };
    // One entry on at a time, so that two entries read for each other's flags show.
    const Case cases[] = {
        { "all off", -1, "", ModuleKind::vst2, { false, false, false, false } },
        { "clock output", 43, "1", ModuleKind::vst3, { true, false, false, false } },
        { "clock output, VST2", 43, "1", ModuleKind::vst2, { true, false, false, false } },
        { "clock output reads 2", 43, "2", ModuleKind::vst3, { false, false, false, false } },
        { "program change with automation", 47, "1", ModuleKind::vst3, { false, true, false, false } },
        { "program change with automation, VST2", 47, "1", ModuleKind::vst2, { false, true, false, false } },
        { "host MIDI to the instrument", 8, "1", ModuleKind::vst2, { false, false, true, false } },
        { "instrument MIDI to the host", 46, "1", ModuleKind::vst2, { false, false, false, true } },
        { "VST3 reads neither of the VST2 entries", 8, "1", ModuleKind::vst3, { false, false, false, false } },
        { "VST3 reads neither of the VST2 entries (46)", 46, "1", ModuleKind::vst3, { false, false, false, false } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Entries 8, 43, 46 and 47 are zeroed first, because numbered records would otherwise hold
        // values such as "1043". The "all off" case passes -1 to keep all four at "0".
        auto records = numberedRecords (55);
        for (int entry : { 8, 43, 46, 47 })
            records.set (entry, "0");
        if (c.entry >= 0)
            records.set (c.entry, c.text);
        writeRecords (records);

        // The module kind decides which entries are read: VST3 ignores entries 8 and 46. Only "1"
        // turns a flag on, as entry 43 reading "2" shows.
        MidiCntrState state (c.module);
        const Flags flags { state.clockOutput, state.programChangeWithAutomation, state.hostToInstrument,
                            state.instrumentToHost };
        EXPECT_TRUE (flags == c.expected) << flags.clock << flags.automation << flags.hostToInstrument
                                          << flags.instrumentToHost;
    }
}
