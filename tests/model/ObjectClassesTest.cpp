/*
 * Checks the small model classes: a program bank that keeps a received block only for a program
 * its store holds, the four master parts, and RN3Class's edited programs and stores before any
 * bank is loaded.
 */
#include <gtest/gtest.h>

#include "model/RN3Class.h"
#include "BankImageFixture.h"

TEST (ObjectClasses, ProgramBankReceivedBlockNeedsAStoredProgram)
{
    ObjProgramBankClass bank;
    bank.store.parseBank (ObjectType::programs,
                          makeBankImage (ObjectType::programs, { { 2, makeObject (300, "Stored") } }, 4), 3);
    const auto stored = bank.store.getData();

    // ID 1 isn't in the store, so the block is dropped and no change code is set.
    bank.setReceivedBlock (juce::MemoryBlock (12, true), 1);
    EXPECT_EQ (bank.changeCode, 0);
    EXPECT_TRUE (bank.receivedBlock.isEmpty());

    bank.setReceivedBlock (juce::MemoryBlock (12, true), 2);
    EXPECT_EQ (bank.changeCode, 33);
    EXPECT_EQ (bank.receivedId, 2);
    EXPECT_EQ (bank.receivedBlock.getSize(), 12u);
    // Keeping the received block leaves the store's bytes as they were.
    EXPECT_EQ (bank.store.getData(), stored);
}

TEST (ObjectClasses, ProgramBankReadsZerosForAMissingProgram)
{
    ObjProgramBankClass bank;
    juce::MemoryBlock block;
    // Program 5 doesn't exist, so the common block is 133 zero bytes, the name is empty and both
    // sizes fall back to 4.
    bank.getCommonBlock (5, block);
    EXPECT_EQ (block, juce::MemoryBlock (133, true));
    EXPECT_EQ (bank.getProgramName (5), "");
    EXPECT_EQ (bank.getVptSize (5), 4);
    EXPECT_EQ (bank.getVptMapSize (5), 4);
}

TEST (ObjectClasses, MasterParts)
{
    ObjMasterClass master;
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ (master.getPart (n), juce::MemoryBlock (200, true));

    master.setPart (3, juce::MemoryBlock (12, true));
    EXPECT_EQ (master.getPart (3).getSize(), 12u);
    EXPECT_EQ (master.changeCode, 3);

    // Part 5 is outside 1 to 4 and is ignored, leaving the code at 3.
    master.setPart (5, juce::MemoryBlock (12, true));
    EXPECT_EQ (master.changeCode, 3);
}

TEST (ObjectClasses, ModelHoldsSixteenEditedProgramsAndEmptyStores)
{
    RN3Class model;
    EXPECT_EQ (model.editedPrograms.size(), 16);
    EXPECT_NE (model.getEditedProgram (15), nullptr);
    // Index 16 is past the 16 programs and gives nullptr.
    EXPECT_EQ (model.getEditedProgram (16), nullptr);
    EXPECT_EQ (model.currentMultiId, 1);

    // Objects received for a type whose bank is never loaded change nothing.
    model.getStore (ObjectType::keyMaps)->replaceObjectJoined (4096, makeObject (100), makeObject (20));
    EXPECT_TRUE (model.keyMaps.store.getData().isEmpty());
    EXPECT_TRUE (model.programBank->store.getData().isEmpty()) << "nothing is loaded before loadObjectBank";
}
