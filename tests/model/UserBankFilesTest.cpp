/*
 * Tests how each controller state's object banks start from the factory images held in the module.
 * These images are shared between instances until one instance changes a bank, and a changed bank
 * is written to its user file when the state closes. Loading prefers a whole user file and falls
 * back to the factory bank when the file is missing or empty. An unreadable file is moved aside
 * under a .rejected name and reported once through the state's notices. The fixture deletes the
 * user bank files before and after each test, so no test sees another's files.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "support/TestSupport.h"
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
        for (const auto& file : userBankFiles())
            file.deleteFile();
    }
    void SetUp() override { removeFiles(); }
    void TearDown() override { removeFiles(); }
};

// Copies the factory image of a type into a block, so it can be written to a file or compared with
// store data.
juce::MemoryBlock factoryImage (int type)
{
    const auto image = FactoryBanks::getImage (type);
    return { image.data, image.size };
}

juce::MemoryBlock readAll (const juce::File& file)
{
    juce::MemoryBlock block;
    // A fresh block stays empty when the file cannot be read, and the comparisons below rely on
    // that.
    file.loadFileAsData (block);
    return block;
}

/** The factory program image with program 2 renamed. */
juce::MemoryBlock editedProgramImage()
{
    ObjectStore store;
    store.parseBank (ObjectType::programs, factoryImage (ObjectType::programs), 8191);
    auto program = store.extractObject (2);
    // The first 20 bytes of program 2 are its name, as getProgramName reads it back. Only those
    // bytes change, and the whole bank image is returned.
    std::memcpy (program.getData(), "Edited Program      ", 20);
    store.replaceObject (2, program);
    return store.getData();
}
} // namespace

TEST_F (UserBankFiles, InstancesShareTheFactoryBanksUntilOneReceivesAProgram)
{
    MidiCntrState first, second;
    for (int type : { ObjectType::programs, ObjectType::multis, ObjectType::fxChains })
    {
        const auto* a = first.model.getStore (type);
        const auto* b = second.model.getStore (type);
        // Each store starts on the shared factory image, not on a copy, and reads its bytes
        // straight from FactoryBanks' data.
        ASSERT_NE (a->getSharedImage(), nullptr) << type;
        EXPECT_EQ (a->getSharedImage(), b->getSharedImage()) << type;
        EXPECT_EQ (a->getImageBytes(), FactoryBanks::getImage (type).data) << type << ": read where the module holds it";
    }

    // A received program is stored as the transfer stores it: name, then the rest.
    const auto* shared = second.model.programBank->store.getSharedImage();
    // The second state's object is saved first, to show that the first state's change does not
    // reach it.
    const auto before = second.model.programBank->store.copyObject (4097);
    juce::MemoryBlock name ("Received Program    ", 20), body (300);
    {
        // Store changes are made under the state's lock.
        const juce::ScopedLock sl (first.lock);
        // replaceObjectJoined stores the name before the body, so the object grows to 20 + 300 =
        // 320 bytes and its name reads back from the first 20.
        first.model.programBank->store.replaceObjectJoined (4097, body, name);
    }
    EXPECT_EQ (first.model.programBank->store.getName (4097), "Received Program    ");
    EXPECT_EQ (first.model.programBank->store.getObjectSize (4097), 320);
    // A changed store gets a copy of its own; its shared image pointer becomes null, while the
    // other instance and the unchanged banks keep theirs.
    EXPECT_EQ (first.model.programBank->store.getSharedImage(), nullptr) << "the first has a copy of its own";

    EXPECT_EQ (second.model.programBank->store.copyObject (4097), before);
    EXPECT_EQ (second.model.programBank->store.getSharedImage(), shared);
    EXPECT_EQ (first.model.setupBank->store.getSharedImage(), second.model.setupBank->store.getSharedImage())
        << "the banks that did not change stay shared";
}

TEST_F (UserBankFiles, OnlyABankThatChangedIsWrittenAtClose)
{
    // Nothing changed: no file appears.
    { MidiCntrState state; }
    for (const auto& file : userBankFiles())
        EXPECT_FALSE (file.exists()) << file.getFileName();

    // Files that are there are left as they are, even when they hold the factory bank.
    const auto old = juce::Time (2001, 0, 1, 12, 0);
    ASSERT_TRUE (writeBlockToFile (editedProgramImage(), getProgramDataFile()));
    ASSERT_TRUE (writeBlockToFile (factoryImage (ObjectType::multis), getMultiDataFile()));
    for (const auto& file : { getProgramDataFile(), getMultiDataFile() })
        ASSERT_TRUE (file.setLastModificationTime (old));
    { MidiCntrState state; }
    EXPECT_EQ (getProgramDataFile().getLastModificationTime(), old);
    EXPECT_EQ (getMultiDataFile().getLastModificationTime(), old);
    EXPECT_FALSE (getFXChainDataFile().exists());

    // A received FX chain writes the FX chain bank alone; storing a chain's own bytes
    // again is no change.
    juce::MemoryBlock saved;
    {
        MidiCntrState state;
        const juce::ScopedLock sl (state.lock);
        auto& programs = state.model.programBank->store;
        // Storing an object's own bytes again does not mark the store as modified, so the program
        // file keeps its time and contents.
        programs.replaceObject (2, programs.copyObject (2));
        EXPECT_FALSE (programs.isModified());

        auto& chains = state.model.fxChainBank->store;
        auto chain = chains.extractObject (1);
        std::memcpy (chain.getData(), "Received Chain      ", 20);
        chains.replaceObject (1, chain);
        // The FX chain bank's image is taken before the state closes, and the file written at
        // close must match it byte for byte.
        saved = chains.getData();
    }
    EXPECT_EQ (readAll (getFXChainDataFile()), saved);
    EXPECT_EQ (getProgramDataFile().getLastModificationTime(), old);
    EXPECT_EQ (readAll (getProgramDataFile()), editedProgramImage());
    EXPECT_EQ (getMultiDataFile().getLastModificationTime(), old);
    // The multi info bank was not changed, so no file appears for it.
    EXPECT_FALSE (getMultiInfoDataFile().exists());
}

TEST_F (UserBankFiles, ReceivedObjectsPersist)
{
    {
        MidiCntrState state;
        auto& store = state.model.fxChainBank->store;
        auto chain = store.extractObject (1);
        std::memcpy (chain.getData(), "Received Chain      ", 20);
        const juce::ScopedLock sl (state.lock);
        store.replaceObject (1, chain);
    }
    // A separate model loads the file that the closed state wrote when it was destroyed.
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
    // With the file gone, loading falls back to the factory programs.
    model.loadObjectBank (ObjectType::programs);
    EXPECT_NE (model.programBank->getProgramName (2), "Edited Program      ");

    ASSERT_TRUE (writeBlockToFile (editedProgramImage(), getProgramDataFile()));
    // An empty file counts as no file, so the store ends up holding exactly the factory image.
    ASSERT_TRUE (writeBlockToFile ({}, getProgramDataFile()));
    model.loadObjectBank (ObjectType::programs);
    EXPECT_EQ (model.programBank->store.getData(), factoryImage (ObjectType::programs));
}

TEST_F (UserBankFiles, ForeignOrCutOffFilesAreKeptAside)
{
    const auto factory = factoryImage (ObjectType::multis);
    struct Case
    {
        const char* what;
        juce::MemoryBlock content;
    };
    const Case cases[] = {
        { "text", juce::MemoryBlock ("hello", 5) },
        { "cut off", juce::MemoryBlock (factory.getData(), factory.getSize() / 2) },
        { "another type's bank", factoryImage (ObjectType::fxChains) },
        { "tags only", juce::MemoryBlock ("Set**Bank><Set**Bank", 20) },
    };
    const auto folder = getMultiDataFile().getParentDirectory();
    // An earlier .rejected file makes the next one take " (2)", " (3)" and so on, so the cases
    // must run in this order.
    const juce::File keptAs[] = {
        folder.getChildFile ("ZQ6_Multi Data.dat.rejected"),
        folder.getChildFile ("ZQ6_Multi Data.dat (2).rejected"),
        folder.getChildFile ("ZQ6_Multi Data.dat (3).rejected"),
        folder.getChildFile ("ZQ6_Multi Data.dat (4).rejected"),
    };

    for (size_t i = 0; i < std::size (cases); ++i)
    {
        const auto& c = cases[i];
        ASSERT_TRUE (writeBlockToFile (c.content, getMultiDataFile()));
        RN3Class model;
        // loadObjectBank returns the file that an unreadable bank was moved to, and nothing when
        // no file was set aside.
        const auto result = model.loadObjectBank (ObjectType::multis);
        // The multis bank lives in setupBank; after a refusal it holds the factory image.
        EXPECT_EQ (model.setupBank->store.getData(), factory) << c.what;
        ASSERT_TRUE (result.has_value()) << c.what;
        EXPECT_EQ (*result, keptAs[i]) << c.what << ": an earlier rejected file is not replaced";
        EXPECT_EQ (readAll (keptAs[i]), c.content) << c.what;
        // The refused file is moved, not copied, so the user file is gone afterwards.
        EXPECT_FALSE (getMultiDataFile().exists()) << c.what;
    }

    // A whole bank, a missing file and an empty one are nothing to keep aside.
    RN3Class model;
    // The last case moved the multi file away, so this load sees a missing file.
    EXPECT_FALSE (model.loadObjectBank (ObjectType::multis).has_value());
    ASSERT_TRUE (writeBlockToFile ({}, getMultiDataFile()));
    EXPECT_FALSE (model.loadObjectBank (ObjectType::multis).has_value());
    ASSERT_TRUE (writeBlockToFile (editedProgramImage(), getProgramDataFile()));
    EXPECT_FALSE (model.loadObjectBank (ObjectType::programs).has_value());
    // Only the four refused files exist; the three loads above added none.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*.rejected"), 4);
}

TEST_F (UserBankFiles, TheControllerStateTellsOnceOfAFileKeptAside)
{
    // The first 5000 bytes of the factory FX chain image make a cut-off bank.
    const auto cutOff = juce::MemoryBlock (factoryImage (ObjectType::fxChains).getData(), 5000);
    ASSERT_TRUE (writeBlockToFile (cutOff, getFXChainDataFile()));
    const auto keptAs = getFXChainDataFile().getSiblingFile ("ZQ6_FX Chain Data.dat.rejected");
    {
        MidiCntrState state;
        const juce::ScopedLock sl (state.lock);
        // The refusal shows up as one notice that names both the old file and the kept one.
        EXPECT_EQ (state.notices, juce::StringArray ("ZQ6_FX Chain Data.dat unreadable: kept as ZQ6_FX Chain Data.dat.rejected"));
    }

    // Nothing changed, so nothing is saved in its place; what the old file held is kept.
    EXPECT_FALSE (getFXChainDataFile().exists());
    EXPECT_EQ (readAll (keptAs), cutOff);

    MidiCntrState next;
    // A later state finds no user file to refuse, so the earlier notice is not repeated.
    EXPECT_TRUE (next.notices.isEmpty());
    keptAs.deleteFile();
}
