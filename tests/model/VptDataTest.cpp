/*
 * Tests how parameter lists and the assignment map are parsed from raw blocks. There are four
 * lists of up to 39 named entries, and a map of four-byte rows whose IDs are looked up in those
 * lists to name each assigned controller. makeList and makeMap write blocks the way the parser
 * reads them: 16-bit big-endian fields, with a tag and a count first. Both helpers can state a
 * count other than the real one. The tests check parsing of cut and overlong blocks and of later
 * parses over earlier ones, then the section and controller name tables.
 */
#include <gtest/gtest.h>

#include "model/ControllerNames.h"
#include "model/VptData.h"

namespace
{
struct Entry
{
    int id, value;
    std::string text;
    // A value of 0 or more is written in place of the text's real length, to test lengths that run
    // past the block.
    int declaredLength = -1; // -1: the text's length
};

/** A parameter list (a program's table or a chain's list): tag, count, entries whose two
    carried bytes are "ZZ". */
juce::MemoryBlock makeList (const std::vector<Entry>& entries, int declaredCount = -1)
{
    juce::MemoryOutputStream out;
    out.writeShortBigEndian (0x0102);
    // A negative count writes the real number of entries; any other count is written as given.
    out.writeShortBigEndian ((short) (declaredCount < 0 ? (int) entries.size() : declaredCount));
    for (const auto& e : entries)
    {
        // Each entry is 2 carried bytes, then the ID, value and text length as 16-bit fields, then
        // the text: 8 bytes plus the text.
        out.write ("ZZ", 2);
        out.writeShortBigEndian ((short) e.id);
        out.writeShortBigEndian ((short) e.value);
        out.writeShortBigEndian ((short) (e.declaredLength < 0 ? (int) e.text.size() : e.declaredLength));
        out.write (e.text.data(), e.text.size());
    }
    return out.getMemoryBlock();
}

juce::MemoryBlock makeMap (const std::vector<std::array<int, 4>>& rows, int declaredCount = -1)
{
    juce::MemoryOutputStream out;
    // The map's tag is 3, followed by the row count and then four single bytes per row.
    out.writeShortBigEndian (3);
    out.writeShortBigEndian ((short) (declaredCount < 0 ? (int) rows.size() : declaredCount));
    for (const auto& r : rows)
        for (int b : r)
            out.writeByte ((char) b);
    return out.getMemoryBlock();
}
} // namespace

TEST (VptData, StartsEmptyWithThirtyNineBlankNames)
{
    VptData vpt;
    for (const auto* list : { &vpt.programList, &vpt.insertList, &vpt.aux1List, &vpt.aux2List })
    {
        EXPECT_EQ (list->count, 0);
        // Each list holds 39 name places from the start, even with a count of 0.
        EXPECT_EQ (list->names.size(), 39);
    }
    EXPECT_EQ (vpt.mapCount, 0);
    EXPECT_EQ (vpt.getAssignedName (0), "");
}

TEST (VptData, ParsesEntriesValuesAndNames)
{
    VptData vpt;
    vpt.parseProgramParams (makeList ({ { 1, 64, std::string ("Reverb Amount") + '\0' },
                                        { 11, 0xFFFF, std::string ("Tone") + '\0' },
                                        { 19, 200, "\x05Lid" },
                                        { 128, 0xFFFF, "\x90" "Desc\x80ription" } }));
    // A value of 0xFFFF reads as -1, and names end at a NUL. A leading control byte is skipped and
    // only bytes 1 to 127 are kept, so 0x90 and 0x80 drop out of "Description".
    const auto& list = vpt.programList;
    EXPECT_EQ (list.tag, 0x0102);
    ASSERT_EQ (list.count, 4);
    EXPECT_EQ (list.ids, juce::Array<int> ({ 1, 11, 19, 128 }));
    EXPECT_EQ (list.values, juce::Array<int> ({ 64, -1, -1, -1 }));
    EXPECT_EQ (list.getName (0), "Reverb Amount");
    EXPECT_EQ (list.getName (1), "Tone");
    EXPECT_EQ (list.getName (2), "Lid") << "a leading control byte is skipped";
    EXPECT_EQ (list.getName (3), "Description") << "only bytes 1-127 are taken";
    for (int i = 4; i < 39; ++i)
        EXPECT_EQ (list.getName (i), "");
}

TEST (VptData, ParsesOnlyWhatTheBlockHolds)
{
    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
        int count;
        juce::StringArray names;
    };

    auto cut = makeList ({ { 1, 1, "First" }, { 2, 2, "Second" } });
    // Three bytes off the end leave 3 of the 6 bytes of "Second".
    cut.setSize (cut.getSize() - 3);

    // A count of 40000 is cut to the 2 entries present, and a declared length of 30000 takes only
    // what the block holds. An entry's text stops at its own length, and "\x01" "AB" is split so
    // that A and B are not read as hex digits. A declared count of 3 with 2 entries stops at the
    // missing head. One entry holding "Abc" makes 4 + 8 + 3 = 15 bytes, under 20, so nothing is
    // read.
    const Case cases[] = {
        { "count above the entries there", makeList ({ { 1, 1, "Alpha" }, { 2, 2, "Beta" } }, 40000), 2, { "Alpha", "Beta" } },
        { "text length past the block", makeList ({ { 1, 1, "Alpha" }, { 2, 2, "Beta", 30000 } }), 2, { "Alpha", "Beta" } },
        { "last text cut by the block's end", cut, 2, { "First", "Sec" } },
        { "text of one entry does not run into the next",
          makeList ({ { 1, 1, "\x01" "AB" }, { 2, 2, "EFGHIJKLMNOP" } }), 2, { "AB", "EFGHIJKLMNOP" } },
        { "entry head cut off", makeList ({ { 1, 1, "Alpha Beta Gamma" }, { 2, 2, "" } }, 3), 2, { "Alpha Beta Gamma", "" } },
        { "fewer than 20 bytes", makeList ({ { 1, 1, "Abc" } }), 0, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        VptData vpt;
        vpt.parseInsertChainParams (c.block);
        EXPECT_EQ (vpt.insertList.count, c.count);
        for (int i = 0; i < c.names.size(); ++i)
            EXPECT_EQ (vpt.insertList.getName (i), c.names[i]);
    }
}

TEST (VptData, LaterParsesOverwriteFromTheStart)
{
    VptData vpt;
    vpt.parseAux1ChainParams (makeList ({ { 1, 1, "One" }, { 2, 2, "Two" }, { 3, 3, "Three" } }));
    vpt.parseAux1ChainParams (makeList ({ { 9, 9, "Nine and more" } }));
    EXPECT_EQ (vpt.aux1List.count, 1);
    EXPECT_EQ (vpt.aux1List.getId (0), 9);
    // A shorter parse overwrites from the start: entries past the new count keep their old IDs,
    // but their names are blanked.
    EXPECT_EQ (vpt.aux1List.getId (1), 2) << "entries past the count keep earlier contents";
    EXPECT_EQ (vpt.aux1List.getName (1), "") << "names past the count are blanked";
}

TEST (VptData, MapRowsAreSignedAndBounded)
{
    VptData vpt;
    vpt.parseProgramParams (makeList ({ { 1, 1, "Mod" }, { 2, 2, "Breath" }, { 3, 3, "Third" } }));
    // Map bytes are read as signed, so in the second row 0x90 is -112, 0xFF is -1 and 0x80 is
    // -128.
    vpt.parseVptMap (makeMap ({ { 1, 2, 64, 11 }, { 2, 0x90, 0xFF, 0x80 } }));
    EXPECT_EQ (vpt.mapTag, 3);
    EXPECT_EQ (vpt.mapCount, 2);
    EXPECT_EQ (vpt.mapId[1], -112);
    EXPECT_EQ (vpt.mapValue[1], -1);
    EXPECT_EQ (vpt.mapController[1], -128);
    // rowCount reads 3 here, with two map rows and three program entries, and 5 after a five-row
    // map.
    EXPECT_EQ (vpt.rowCount, 3);

    // A count above the rows there is cut to them; a block under 6 bytes empties the map.
    vpt.parseVptMap (makeMap ({ { 1, 1, 0, 1 }, { 1, 2, 0, 2 }, { 1, 3, 0, 3 }, { 1, 4, 0, 4 }, { 1, 5, 0, 5 } }, 65535));
    EXPECT_EQ (vpt.mapCount, 5);
    EXPECT_EQ (vpt.rowCount, 5);
    // Five bytes are under the 6 the map needs, so the map is emptied.
    vpt.parseVptMap (juce::MemoryBlock (5, true));
    EXPECT_EQ (vpt.mapCount, 0);
}

TEST (VptData, AssignedNamesComeFromTheFirstListThatHoldsTheId)
{
    VptData vpt;
    vpt.parseProgramParams (makeList ({ { 7, 1, "Program Seven" }, { 8, 1, "Program Eight" } }));
    vpt.parseInsertChainParams (makeList ({ { 7, 1, "Insert Seven" }, { 20, 1, "Insert Twenty" } }));
    vpt.parseAux1ChainParams (makeList ({ { 21, 1, "Aux One Twenty-one" } }));
    vpt.parseAux2ChainParams (makeList ({ { 21, 1, "Aux Two Twenty-one" }, { 22, 1, "Aux Two Twenty-two" } }));
    // Each row's second byte is the ID looked up. ID 7 is in the program and insert lists and
    // takes the program name. ID 21 is in both aux lists and takes Aux 1's name. Only Aux 2 holds
    // 22, and no list holds 99.
    vpt.parseVptMap (makeMap ({ { 1, 7, 0, 1 }, { 4, 20, 0, 2 }, { 2, 21, 0, 3 }, { 3, 22, 0, 4 }, { 3, 99, 0, 5 } }));

    EXPECT_EQ (vpt.getAssignedName (0), "Program Seven");
    EXPECT_EQ (vpt.getAssignedName (1), "Insert Twenty");
    EXPECT_EQ (vpt.getAssignedName (2), "Aux One Twenty-one");
    EXPECT_EQ (vpt.getAssignedName (3), "Aux Two Twenty-two");
    EXPECT_EQ (vpt.getAssignedName (4), "") << "an ID that no list holds";
    // Index 5 is past the five rows, so it reads as ID 0, which no list holds.
    EXPECT_EQ (vpt.getAssignedName (5), "") << "past the map: ID 0";
}

TEST (VptData, SectionNames)
{
    // Sections 0 to 12 have names, with 5 to 12 being the eight layer inserts; 13 and negative
    // sections give an empty string.
    const std::pair<int, const char*> cases[] = { { 0, "Global" }, { 1, "Synth" }, { 2, "Aux 1" }, { 3, "Aux 2" },
                                                  { 4, "Prg Insert" }, { 5, "Layer Insert 1" },
                                                  { 12, "Layer Insert 8" }, { 13, "" }, { -1, "" } };
    for (const auto& [section, name] : cases)
        EXPECT_EQ (VptData::getSectionName (section), name) << section;
}

TEST (ControllerNames, NamesByControllerNumber)
{
    // Named controllers are not in number order: 71, 73 and 72 are knobs 1, 2 and 3. 128 is
    // Description and -1 is NONE. Numbers above 128 read "CC# n", and unnamed numbers from 0 to
    // 127 read "CONTROLLER #n".
    const std::pair<int, const char*> cases[] = {
        { 1, "MOD WHEEL" }, { 2, "BREATH" }, { 11, "CC PEDAL" }, { 29, "VARIATION" }, { 71, "KNOB 1" },
        { 73, "KNOB 2" }, { 72, "KNOB 3" }, { 16, "KNOB 15" }, { 30, "SWITCH 1" }, { 19, "SWITCH 2" },
        { 94, "SWITCH 15" }, { 64, "SW.PEDAL 1a" }, { 66, "SW.PEDAL 1b/2a" }, { 67, "SW.PEDAL 2b" },
        { 128, "Description" }, { -1, "NONE" }, { 129, "CC# 129" }, { 0, "CONTROLLER #0" }, { 7, "CONTROLLER #7" },
        { 127, "CONTROLLER #127" },
    };
    for (const auto& [number, name] : cases)
        EXPECT_EQ (getControllerNameForCC (number), name) << number;
}
