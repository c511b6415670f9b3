/*
 * Tests that the program, multi and FX chain banks come from user bank files when these hold a
 * valid bank of the right type, and from the factory images otherwise. The tests read the files
 * only after a MidiCntrState has left its scope, and they expect them written by then.
 * RN3Class::loadObjectBank loads one bank back. The fixture deletes the four bank files before and
 * after each test, so every test starts without user files.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "model/FactoryBanks.h"
#include "model/RN3Class.h"
#include "storage/FileMan.h"

namespace
{
/** Starts and ends each test without user bank files. */
struct UserBankFiles : ::testing::Test
{
    static void removeFiles()
    {
        for (const auto& file : { getProgramDataFile(), getMultiDataFile(), getFXChainDataFile(), getMultiInfoDataFile() })
            file.deleteFile();
    }
    void SetUp() override { removeFiles(); }
    void TearDown() override { removeFiles(); }
};

juce::MemoryBlock factoryImage (int type)
{
    const auto image = FactoryBanks::getImage (type);
    // Copies the factory image's bytes into a block, so it can be compared with file contents.
    return { image.data, image.size };
}

juce::MemoryBlock readAll (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return block;
}

/** The factory program image with program 2 renamed. */
juce::MemoryBlock editedProgramImage()
{
    ObjectStore store;
    // Parses the factory program image into a store and overwrites the first 20 bytes of program
    // 2, which then read back as its name. It returns the whole bank, ready to write as a user
    // file.
    store.parseBank (ObjectType::programs, factoryImage (ObjectType::programs), 8191);
    auto program = store.extractObject (2);
    std::memcpy (program.getData(), "Edited Program      ", 20);
    store.replaceObject (2, program);
    return store.getData();
}
} // namespace

TEST_F (UserBankFiles, FirstStartAndStopWritesTheFactoryBanks)
{
    {
        MidiCntrState state;
        // With no user files, the banks hold the factory counts. After this scope closes, the
        // files checked below hold the factory images, and the multi info file exists but is
        // empty.
        EXPECT_EQ (state.model.programBank->store.getIdList (ObjectStore::existingIds, 0).size(), 1010);
        EXPECT_EQ (state.model.setupBank->store.getIdList (ObjectStore::existingIds, 0).size(), 247);
        EXPECT_EQ (state.model.fxChainBank->store.getIdList (ObjectStore::existingIds, 0).size(), 2869);
    }

    EXPECT_EQ (readAll (getProgramDataFile()), factoryImage (ObjectType::programs));
    EXPECT_EQ (readAll (getMultiDataFile()), factoryImage (ObjectType::multis));
    EXPECT_EQ (readAll (getFXChainDataFile()), factoryImage (ObjectType::fxChains));
    EXPECT_TRUE (getMultiInfoDataFile().existsAsFile());
    EXPECT_EQ (getMultiInfoDataFile().getSize(), 0);
}

TEST_F (UserBankFiles, ReceivedObjectsPersist)
{
    {
        MidiCntrState state;
        auto& store = state.model.fxChainBank->store;
        auto chain = store.extractObject (1);
        std::memcpy (chain.getData(), "Received Chain      ", 20);
        // The replacement is made under the state's lock, and a separate RN3Class reads the chain
        // back after the state is gone.
        const juce::ScopedLock sl (state.lock);
        store.replaceObject (1, chain);
    }
    RN3Class model;
    model.loadObjectBank (ObjectType::fxChains);
    EXPECT_EQ (model.fxChainBank->store.getName (1), "Received Chain      ");
}

TEST_F (UserBankFiles, UserFileReplacesTheFactoryBank)
{
    ASSERT_TRUE (writeBlockToFile (editedProgramImage(), getProgramDataFile()));
    RN3Class model;
    model.loadObjectBank (ObjectType::programs);
    EXPECT_EQ (model.programBank->getProgramName (2), "Edited Program      ");

    // Deleting or emptying the file brings the factory programs back.
    getProgramDataFile().deleteFile();
    model.loadObjectBank (ObjectType::programs);
    EXPECT_NE (model.programBank->getProgramName (2), "Edited Program      ");

    ASSERT_TRUE (writeBlockToFile (editedProgramImage(), getProgramDataFile()));
    ASSERT_TRUE (writeBlockToFile ({}, getProgramDataFile()));
    model.loadObjectBank (ObjectType::programs);
    EXPECT_EQ (model.programBank->store.getData(), factoryImage (ObjectType::programs));
}

TEST_F (UserBankFiles, ForeignOrCutOffFilesAreNotUsed)
{
    const auto factory = factoryImage (ObjectType::multis);
    struct Case
    {
        const char* what;
        juce::MemoryBlock content;
    };
    // Plain text, half a bank, a bank of another type and bare tags are each refused. The model
    // keeps the factory multis, and the file is not rewritten.
    const Case cases[] = {
        { "text", juce::MemoryBlock ("hello", 5) },
        { "cut off", juce::MemoryBlock (factory.getData(), factory.getSize() / 2) },
        { "another type's bank", factoryImage (ObjectType::fxChains) },
        { "tags only", juce::MemoryBlock ("Set**Bank><Set**Bank", 20) },
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE (writeBlockToFile (c.content, getMultiDataFile()));
        RN3Class model;
        model.loadObjectBank (ObjectType::multis);
        EXPECT_EQ (model.setupBank->store.getData(), factory) << c.what;
        EXPECT_EQ (readAll (getMultiDataFile()), c.content) << c.what << ": the file is left as it is";
    }
}
