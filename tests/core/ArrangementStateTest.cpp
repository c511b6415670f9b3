/*
 * Tests the 64-slot preset bank as the host and the files see it. A bank chunk is a 27-byte header
 * and 64 slots of 300 bytes (19227 bytes), and a program chunk is a 30-byte header and one slot
 * (330 bytes). The tests cover loading chunks of every size, switching and renaming programs,
 * saving on destruction and reloading, and damaged bank files.
 */
#include <gtest/gtest.h>

#include "core/PlugBank.h"
#include "core/VoxletAudioProcessor.h"
#include "storage/FileMan.h"
#include "support/TestSupport.h"

namespace
{
/** Starts each case with an empty settings folder, so no preset bank file exists. */
class ArrangementState : public ::testing::Test
{
protected:
    void SetUp() override { getSettingsFolder().deleteRecursively(); }
    void TearDown() override { getSettingsFolder().deleteRecursively(); }

    // 27 + 64 * 300 = 19227 bytes, the size bankOf cuts the host state to.
    static juce::MemoryBlock defaultBankChunk()
    {
        juce::MemoryBlock chunk ("ZQ6___Plugin_BankVersion100", 27);
        for (int i = 0; i < 64; ++i)
            chunk.append (PlugBank::buildDefaultSlot (i).getData(), 300);
        return chunk;
    }

    static juce::MemoryBlock programChunk (const juce::MemoryBlock& slot)
    {
        juce::MemoryBlock chunk ("ZQ6___PluginSettingsVersion100", 30);
        chunk.append (slot.getData(), slot.getSize());
        return chunk;
    }

    static juce::MemoryBlock stateOf (VoxletAudioProcessor& p)
    {
        juce::MemoryBlock block;
        p.getStateInformation (block);
        return block;
    }

    /** The BankChunk at the start of the host state, without the live state trailer. */
    static juce::MemoryBlock bankOf (VoxletAudioProcessor& p)
    {
        const auto state = stateOf (p);
        return juce::MemoryBlock (state.getData(), juce::jmin (state.getSize(), (size_t) 19227));
    }

    // Program names are 24 characters, padded with blanks.
    static juce::String padded (const juce::String& name) { return name.paddedRight (' ', 24); }
};
} // namespace

TEST_F (ArrangementState, FreshInstanceShowsTheBuiltInBank)
{
    VoxletAudioProcessor processor;

    ASSERT_EQ (processor.getNumPrograms(), 64);
    const char* names[] = { "Starters", "Meat", "Potatoes", "Synths", "Slow Pads" };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (processor.getProgramName (i), padded (names[i]));
    for (int i = 5; i < 64; ++i)
        EXPECT_EQ (processor.getProgramName (i), juce::String::repeatedString ("-", 24)) << i;

    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (bankOf (processor), defaultBankChunk());
}

TEST_F (ArrangementState, StateChunkReplacesOnlyTheWholeSlotsItHolds)
{
    VoxletAudioProcessor processor;

    // The header text here is not the bank header, yet the slots are still taken. The 750 bytes
    // after it are two whole slots plus 150 bytes.
    juce::MemoryBlock chunk ("something else entirely....", 27);
    juce::MemoryBlock slots (750);
    slots.fillWith ('B');
    chunk.append (slots.getData(), slots.getSize());

    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());

    const auto state = bankOf (processor);
    ASSERT_EQ (state.getSize(), 19227u);
    EXPECT_EQ (processor.getProgramName (0), juce::String::repeatedString ("B", 24));
    EXPECT_EQ (processor.getProgramName (1), juce::String::repeatedString ("B", 24));
    EXPECT_EQ (processor.getProgramName (2), padded ("Potatoes")) << "a slot held only in part is left alone";
    // Offset 27 + 600 is slot 2, whose bytes must stay the built-in ones.
    EXPECT_EQ (memcmp (static_cast<const char*> (state.getData()) + 27 + 600,
                       PlugBank::buildDefaultSlot (2).getData(), 300), 0);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
}

TEST_F (ArrangementState, StateChunksOfAnySizeKeepSixtyFourSlots)
{
    VoxletAudioProcessor processor;
    juce::MemoryBlock big (100000);
    big.fillWith ('C');

    // Covers empty, header-only, one byte past the header, one slot plus a byte, exactly a bank
    // and larger inputs. The bank stays 19200 bytes in every case.
    for (int size : { 0, 1, 27, 28, 327, 19227, 19500, 100000 })
    {
        processor.setStateInformation (big.getData(), size);
        EXPECT_EQ (processor.cntrState.plugBank.bank.getSize(), 19200u) << size;
    }

    processor.setStateInformation (nullptr, 500);
    EXPECT_EQ (processor.cntrState.plugBank.bank.getSize(), 19200u);
}

TEST_F (ArrangementState, ProgramChunkAppliesItsSlot)
{
    VoxletAudioProcessor processor;
    auto& values = processor.cntrState.parameterTable;

    const auto chunk = programChunk (PlugBank::buildDefaultSlot (1));
    processor.setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize());

    // Values of built-in slot 1. Nothing switches the current program.
    EXPECT_EQ (values.getValue (11), 30);
    EXPECT_EQ (values.getValue (2 * 16 + 11), 1951);
    EXPECT_EQ (values.getValue (2305), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
}

TEST_F (ArrangementState, ProgramChunksThatDoNotMatchOrAreShortAreIgnored)
{
    VoxletAudioProcessor processor;
    auto& values = processor.cntrState.parameterTable;
    values.setValue (11, 77);

    auto wrongHeader = programChunk (PlugBank::buildDefaultSlot (1));
    // Byte 19 lies in the settings word of the header and byte 25 in the version word. Only the
    // first change gets the chunk rejected.
    static_cast<char*> (wrongHeader.getData())[19] = 'X';

    auto wrongVersion = programChunk (PlugBank::buildDefaultSlot (2));
    static_cast<char*> (wrongVersion.getData())[25] = 'X';

    const auto full = programChunk (PlugBank::buildDefaultSlot (1));

    processor.setCurrentProgramStateInformation (wrongHeader.getData(), (int) wrongHeader.getSize());
    EXPECT_EQ (values.getValue (11), 77);

    // Every size from 0 to 329 is short of the 330 bytes a whole program chunk needs.
    for (int size : { 0, 10, 20, 30, 300, 329 })
    {
        processor.setCurrentProgramStateInformation (full.getData(), size);
        EXPECT_EQ (values.getValue (11), 77) << size;
    }

    processor.setCurrentProgramStateInformation (nullptr, 330);
    EXPECT_EQ (values.getValue (11), 77);

    processor.setCurrentProgramStateInformation (wrongVersion.getData(), (int) wrongVersion.getSize());
    // Slot 2 is applied despite its altered version text, so position 11 takes slot 2's value of
    // 148.
    EXPECT_EQ (values.getValue (11), 148) << "the version text is not compared";
}

TEST_F (ArrangementState, ProgramStateCapturesTheCurrentValues)
{
    VoxletAudioProcessor processor;
    processor.setCurrentProgram (3);
    processor.cntrState.parameterTable.setValue (5 * 16 + 11, 1234);

    juce::MemoryBlock chunk;
    processor.getCurrentProgramStateInformation (chunk);

    // 30 header bytes plus one 300-byte slot.
    ASSERT_EQ (chunk.getSize(), 330u);
    EXPECT_EQ (chunk.toString().substring (0, 30), juce::String ("ZQ6___PluginSettingsVersion100"));
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (chunk.getData()) + 30, 24), padded ("Synths"));
    const auto* bytes = static_cast<const uint8_t*> (chunk.getData()) + 30;
    // The value 1234 is stored big-endian in bytes 10 and 11 after the 24-byte name.
    EXPECT_EQ (bytes[24 + 10] * 256 + bytes[24 + 11], 1234);

    // A slot whose name bytes are all zero gives a name of 24 blanks.
    processor.cntrState.plugBank.setSlot (3, juce::MemoryBlock (300, true));
    processor.cntrState.plugBank.currentSlot.reset();
    chunk.reset();
    processor.getCurrentProgramStateInformation (chunk);
    ASSERT_EQ (chunk.getSize(), 330u);
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (chunk.getData()) + 30, 24), padded ({}));
}

TEST_F (ArrangementState, ProgramSwitchAndRename)
{
    VoxletAudioProcessor processor;
    auto& values = processor.cntrState.parameterTable;

    processor.setCurrentProgram (2);
    EXPECT_EQ (processor.getCurrentProgram(), 2);
    // Switching applies the slot, so position 11 takes slot 2's 148.
    EXPECT_EQ (values.getValue (11), 148);

    processor.changeProgramName (5, "Evening");
    EXPECT_EQ (processor.getProgramName (5), padded ("Evening"));
    // A rename also makes program 5 current.
    EXPECT_EQ (processor.getCurrentProgram(), 5);
    EXPECT_EQ (values.getValue (11), 148) << "renaming applies nothing";

    // Program 64 and index -1 are out of range and change nothing.
    processor.setCurrentProgram (64);
    processor.changeProgramName (-1, "x");
    EXPECT_EQ (processor.getCurrentProgram(), 5);
}

TEST_F (ArrangementState, DestructionWritesThePresetFilesAndTheNextInstanceReadsTheBank)
{
    juce::MemoryBlock savedState;
    {
        VoxletAudioProcessor processor;
        processor.changeProgramName (7, "Kept Across Runs");
        savedState = stateOf (processor);
    }

    // Destroying the processor writes a 330-byte program file and a full 19227-byte bank file. The
    // settings text decodes to 87 entries.
    EXPECT_EQ (getPresetFile().getSize(), 330);
    EXPECT_EQ (getPresetBankFile().getSize(), 19227);
    EXPECT_EQ (decodeSettingsText (readTextFile (getSettingsFile())).size(), 87);

    VoxletAudioProcessor next;
    EXPECT_EQ (next.getProgramName (7), padded ("Kept Across Runs"));
    EXPECT_EQ (bankOf (next), juce::MemoryBlock (savedState.getData(), 19227));
    // The next instance reads the bank back but starts at program 0.
    EXPECT_EQ (next.getCurrentProgram(), 0);
}

TEST_F (ArrangementState, DamagedPresetBankFilesLeaveTheBuiltInSlots)
{
    juce::MemoryBlock twoSlots ("ZQ6___Plugin_BankVersion100", 27);
    juce::MemoryBlock named (300 * 2 + 120);
    named.fillWith ('D');
    twoSlots.append (named.getData(), named.getSize());

    // The cases are an empty file, a header cut short, and a header with two whole slots plus 120
    // spare bytes. Only whole slots after a full header are taken.
    const std::pair<juce::MemoryBlock, int> cases[] = {
        // file content, slots taken from it
        { {}, 0 },
        { juce::MemoryBlock ("ZQ6___Plugin_Bank", 17), 0 },
        { twoSlots, 2 },
    };

    for (const auto& [content, slots] : cases)
    {
        ASSERT_TRUE (writeBlockToFile (content, getPresetBankFile()));

        VoxletAudioProcessor processor;
        const auto state = bankOf (processor);
        ASSERT_EQ (state.getSize(), 19227u);

        for (int i = 0; i < 64; ++i)
        {
            if (i < slots)
                EXPECT_EQ (processor.getProgramName (i), juce::String::repeatedString ("D", 24)) << i;
            else
                EXPECT_EQ (memcmp (static_cast<const char*> (state.getData()) + 27 + i * 300,
                                   PlugBank::buildDefaultSlot (i).getData(), 300), 0) << content.getSize() << " slot " << i;
        }
    }
}

TEST_F (ArrangementState, FolderInPlaceOfThePresetBankFile)
{
    // A folder with the bank file's name stops it from being read or written, but the built-in
    // bank is still used.
    ASSERT_TRUE (getPresetBankFile().createDirectory().wasOk());

    {
        VoxletAudioProcessor processor;
        EXPECT_EQ (bankOf (processor), defaultBankChunk());
    }

    EXPECT_TRUE (getPresetBankFile().isDirectory());
    EXPECT_EQ (getPresetFile().getSize(), 330) << "the other file is still written";
}

TEST_F (ArrangementState, StateRoundTripThroughASecondInstance)
{
    VoxletAudioProcessor first;
    first.changeProgramName (12, "Round Trip");
    juce::MemoryBlock slot;
    first.cntrState.plugBank.getSlot (1, slot);
    // Changes byte 200 of a copy of slot 1 and stores it as slot 40, so the state differs from the
    // built-in bank in two slots.
    static_cast<uint8_t*> (slot.getData())[200] = 0x99;
    first.cntrState.plugBank.setSlot (40, slot);

    const auto state = stateOf (first);

    VoxletAudioProcessor second;
    second.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (stateOf (second), state);
}
