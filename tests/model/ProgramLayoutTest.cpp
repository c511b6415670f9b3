/*
 * Checks where a program's parameter table sits for a given layer count, and how
 * ObjProgramEditClass measures that table and the map after it. makeProgram builds a synthetic
 * program in the byte layout the walks read, so each expected size follows from the lengths passed
 * in. The walks must stop at the end of the data, and an object with no data set must report fixed
 * defaults.
 */
#include <gtest/gtest.h>

#include "model/ObjProgramEditClass.h"
#include "model/ProgramLayout.h"

namespace
{
/** A program of the given layer count whose table holds entries of the given text
    lengths, followed by a map of mapRows rows and a tail. */
juce::MemoryBlock makeProgram (int layers, std::vector<int> textLengths, int mapRows, int tail = 40)
{
    // Layout, in big-endian shorts: zeros up to the table, then a table head (0x0102 and the entry
    // count). Each entry has four shorts, the last being the text length, followed by that many
    // 'a' bytes. Next comes a map head (3 and the row count) with 4 bytes per row, then tail bytes
    // of 9.
    const int table = ProgramLayout::getVptPosition (layers);
    juce::MemoryOutputStream out;
    out.writeRepeatedByte (0, (size_t) table);
    out.writeShortBigEndian (0x0102);
    out.writeShortBigEndian ((short) textLengths.size());
    for (int t : textLengths)
    {
        out.writeShortBigEndian (0);
        out.writeShortBigEndian (11);
        out.writeShortBigEndian (64);
        out.writeShortBigEndian ((short) t);
        out.writeRepeatedByte ('a', (size_t) t);
    }
    out.writeShortBigEndian (3);
    out.writeShortBigEndian ((short) mapRows);
    out.writeRepeatedByte (1, (size_t) (4 * mapRows));
    out.writeRepeatedByte (9, (size_t) tail);
    auto block = out.getMemoryBlock();
    // The layer count is written last, over the zero fill, at the byte the layout reads it from;
    // getVptPosition used the same count above.
    block[(size_t) ProgramLayout::layerCountByte] = (char) layers;
    return block;
}
} // namespace

TEST (ProgramLayout, TablePositionByLayerCount)
{
    // 3 layers: 250 + 318 × 3 = 1204; 31 layers: 250 + 318 × 31 = 10108.
    EXPECT_EQ (ProgramLayout::getVptPosition (3), 1204);
    EXPECT_EQ (ProgramLayout::getVptPosition (31), 10108);
    EXPECT_EQ (ProgramLayout::getVptPosition (32), 10425);
    EXPECT_EQ (ProgramLayout::getVptPosition (255), 250 + 318 * 255) << "the count is read unsigned";
}

TEST (ProgramLayout, EditedProgramTableAndMapSizes)
{
    struct Case
    {
        int layers;
        std::vector<int> texts;
        int mapRows;
        int tableSize, mapSize;
    };
    // Table size is the 4-byte head plus 8 + text length per entry, so texts 5 and 14 give 4 + 13
    // + 22 = 39. Map size is 4 + 4 per row, so 39 rows give 160. An empty table still measures its
    // 4-byte head.
    const Case cases[] = {
        { 3, { 5, 14 }, 39, 4 + 13 + 22, 160 },
        { 32, { 7 }, 2, 4 + 15, 12 },
        { 1, {}, 4, 4, 20 },
    };
    for (const auto& c : cases)
    {
        ObjProgramEditClass program;
        program.setData (makeProgram (c.layers, c.texts, c.mapRows));
        EXPECT_EQ (program.getVptSize(), c.tableSize) << c.layers;
        EXPECT_EQ (program.getVptMapSize(), c.mapSize) << c.layers;
    }
}

TEST (ProgramLayout, WalksStopAtTheProgramsEnd)
{
    // The data ends inside the table: the walk reads no further than the data.
    auto program = makeProgram (2, { 20, 20, 20 }, 5, 0);
    // The program is cut to 30 bytes past the table start, so the walk meets the end inside the
    // second entry, and the map is measured as its 4-byte head only.
    program.setSize ((size_t) ProgramLayout::getVptPosition (2) + 30);
    ObjProgramEditClass edit;
    edit.setData (program);
    EXPECT_EQ (edit.getVptSize(), 30);
    EXPECT_EQ (edit.getVptMapSize(), 4);

    // Counts far beyond the data are bounded by it.
    auto program2 = makeProgram (2, { 3 }, 1, 0);
    const int table = ProgramLayout::getVptPosition (2);
    // Byte table + 3 is the low byte of the entry count, so the count becomes 255 while only one
    // entry is present.
    program2[(size_t) table + 3] = (char) 0xFF;
    edit.setData (program2);
    EXPECT_LE (table + edit.getVptSize(), (int) program2.getSize());

    // With no data set, the sizes fall back to the bare heads, the common block still has 133
    // bytes and the category is 0.
    ObjProgramEditClass empty;
    EXPECT_EQ (empty.getVptSize(), 4);
    EXPECT_EQ (empty.getVptMapSize(), 4);
    EXPECT_EQ (empty.getCommonBlock().size(), 133);
    EXPECT_EQ (empty.getCategory(), 0);
}

TEST (ProgramLayout, EditedProgramReads)
{
    auto program = makeProgram (2, { 3 }, 1);
    // Twenty name bytes with 0xE9 at position 12; getName drops that byte, leaving 19 characters.
    std::memcpy (program.getData(), "Bright Piano\xe9       ", 20);
    // Bytes 30 and 31 are read as category and subcategory. Byte 157 is the last byte of the
    // 133-byte common block, which starts at byte 25.
    program[30] = 2;
    program[31] = 3;
    program[157] = 'x';
    ObjProgramEditClass edit;
    edit.setData (program);
    EXPECT_EQ (edit.getName(), "Bright Piano       ");
    EXPECT_EQ (edit.getCategory(), 2);
    EXPECT_EQ (edit.getSubcategory(), 3);
    EXPECT_EQ (edit.getCommonBlock()[157 - 25], 'x');

    // Each setter records its change code in call order: table 33, part 6 36, part 2 35.
    // setLayerData adds none here.
    edit.setVptBlock (juce::MemoryBlock (10, true));
    edit.setPart6Block (juce::MemoryBlock (3, true));
    edit.notePart2Reply();
    edit.setLayerData (juce::MemoryBlock (5, true), 0);
    EXPECT_EQ (edit.changeCodes, juce::Array<short> ({ 33, 36, 35 }));
    EXPECT_EQ (edit.vptBlock.getSize(), 10u);
}
