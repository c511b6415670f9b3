// Every factory object read through every reader of the object model.
#include <gtest/gtest.h>

#include "core/ArrangementSlot.h"
#include "core/ParameterTable.h"
#include "model/FactoryBanks.h"
#include "model/ObjMultiClass.h"
#include "model/MultiLayout.h"
#include "model/ObjectNames.h"
#include "model/ProgramLayout.h"
#include "model/RN3Class.h"
#include "storage/FileMan.h"
#include "storage/LibraryFile.h"

namespace
{
// Fixture holding one RN3Class whose program, multi and FX chain banks are loaded before each
// test; the accessors below expose their stores read-only.
struct FactoryBanksTest : ::testing::Test
{
    void SetUp() override
    {
        // The factory banks, not user files that another test in this process left.
        for (const auto& file : { getProgramDataFile(), getMultiDataFile(), getFXChainDataFile() })
            file.deleteFile();

        // Only these three types are loaded here; OtherTypesStayEmpty loads songs and key maps
        // itself.
        for (int type : { ObjectType::programs, ObjectType::multis, ObjectType::fxChains })
            model.loadObjectBank (type);
    }

    // The accessors return references; tests that change a store copy it first with auto, so the
    // fixture's banks stay as loaded.
    const ObjectStore& programs() const { return model.programBank->store; }
    const ObjectStore& multis() const { return model.setupBank->store; }
    const ObjectStore& chains() const { return model.fxChainBank->store; }

    RN3Class model;
};

// Counts occurrences of text in the raw bytes, stepping one byte past each match, so overlapping
// matches also count: "aa" in "aaa" counts 2.
int countOf (const juce::MemoryBlock& data, const char* text)
{
    const auto* begin = static_cast<const char*> (data.getData());
    const auto* end = begin + data.getSize();
    const auto length = std::strlen (text);
    int count = 0;
    for (auto* p = begin; (p = std::search (p, end, text, text + length)) != end; ++p)
        ++count;
    return count;
}

// Largest size among existing IDs, or 0 for a store with none.
int largestObject (const ObjectStore& store)
{
    int largest = 0;
    for (int id : store.getIdList (ObjectStore::existingIds, 0))
        largest = juce::jmax (largest, store.getObjectSize (id));
    return largest;
}
} // namespace

TEST_F (FactoryBanksTest, ImagesHaveTheirSizesCountsAndLargestObjects)
{
    EXPECT_EQ (FactoryBanks::getImage (ObjectType::programs).size, 4141563u);
    EXPECT_EQ (FactoryBanks::getImage (ObjectType::multis).size, 6271696u);
    EXPECT_EQ (FactoryBanks::getImage (ObjectType::fxChains).size, 2375936u);
    // The songs type has no factory image, so its data pointer is null.
    EXPECT_EQ (FactoryBanks::getImage (ObjectType::songs).data, nullptr);

    EXPECT_EQ (programs().getIdList (ObjectStore::existingIds, 0).size(), 1010);
    EXPECT_EQ (multis().getIdList (ObjectStore::existingIds, 0).size(), 247);
    EXPECT_EQ (chains().getIdList (ObjectStore::existingIds, 0).size(), 2869);

    // With argument 1, program 4097 is the only ID the programs store lists; the multi and chain
    // stores list none.
    EXPECT_EQ (programs().getIdList (ObjectStore::factoryOrUserIds, 1), juce::Array<int> ({ 4097 }));
    EXPECT_TRUE (multis().getIdList (ObjectStore::factoryOrUserIds, 1).isEmpty());
    EXPECT_TRUE (chains().getIdList (ObjectStore::factoryOrUserIds, 1).isEmpty());

    EXPECT_EQ (largestObject (programs()), 11950);
    EXPECT_EQ (largestObject (multis()), 30765);
    EXPECT_EQ (largestObject (chains()), 1271);

    // Only the tags themselves read as tags.
    for (const auto* store : { &programs(), &multis(), &chains() })
    {
        const auto& info = ObjectType::getInfo (store->getType());
        // Both tags of each type occur exactly 8192 times in each of the three banks' data.
        EXPECT_EQ (countOf (store->getData(), info.startTag), 8192);
        EXPECT_EQ (countOf (store->getData(), info.secondTag), 8192);
    }
}

TEST_F (FactoryBanksTest, LastRecordsCloseTheBank)
{
    // Program IDs 8191 and 8192 hold no bytes, and the last ID is 8192 for programs but 8193 for
    // FX chains.
    EXPECT_EQ (programs().getObjectSize (8191), 0);
    EXPECT_EQ (programs().getObjectSize (8192), 0);
    EXPECT_EQ (programs().getLastId(), 8192);
    EXPECT_EQ (chains().getLastId(), 8193);

    // The last parsed ID reads the full size of what lies between its tags.
    auto store = programs();
    store.replaceObject (8191, juce::MemoryBlock (300, true));
    EXPECT_EQ (store.getObjectSize (8191), 300);
    const auto before = store.getData();
    store.replaceObject (8192, juce::MemoryBlock (300, true));
    // Replacing ID 8192 must leave the data byte-for-byte as it was after the 8191 replacement.
    EXPECT_EQ (store.getData(), before) << "the closing record cannot hold an object";
}

TEST_F (FactoryBanksTest, FirstFxChain)
{
    auto& bank = *model.fxChainBank;
    EXPECT_EQ (chains().getObjectSize (1), 434);
    // Chain 1's list starts at 30; indexChainEffects then fills effectCount, effectIds,
    // recordOffsets and endOffset for it.
    EXPECT_EQ (bank.findEffectListStart (1), 30);

    bank.indexChainEffects (1);
    EXPECT_EQ (bank.effectCount, 1);
    EXPECT_EQ (bank.effectIds[0], 4);
    EXPECT_EQ (bank.recordOffsets[0], 380);
    EXPECT_EQ (bank.endOffset, 414);
    // The parameter list fills the rest of the chain: endOffset 414 plus 20 bytes gives the object
    // size of 434.
    EXPECT_EQ (bank.getChainParamListSize (1), 20);

    const auto list = chains().extractRange (1, bank.endOffset, 20);
    ASSERT_EQ (list.getSize(), 20u);
    // The 20 list bytes are a 4-byte header, one 8-byte entry header and its 8 text bytes, so the
    // text starts at byte 12.
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (list.getData()) + 12, 8), " Wet/Dry");
}

TEST_F (FactoryBanksTest, FirstMultiZones)
{
    auto multi = multis().extractObject (1);
    juce::Array<int> offsets, sizes;
    // indexZones fills one offset and size per zone; the loop checks that zones start at
    // commonSize and follow each other without gaps.
    MultiLayout::indexZones (multi, offsets, sizes);

    EXPECT_EQ (multi[MultiLayout::zoneCountByte], 5);
    const int expected[] = { 4254, 2240, 2240, 2232, 1680 };
    int end = MultiLayout::commonSize;
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (offsets[i], end);
        EXPECT_EQ (sizes[i], expected[i]);
        end += sizes[i];
    }
    // Bytes left after the five zones must number between 4500 and 5500.
    const int tail = (int) multi.getSize() - end;
    EXPECT_GT (tail, 4500);
    EXPECT_LT (tail, 5500);
}

TEST_F (FactoryBanksTest, FirstProgram)
{
    const auto& bank = *model.programBank;
    EXPECT_EQ (bank.getProgramName (1).trimEnd(), "Voxlet Grand");
    EXPECT_EQ (bank.getLayerCount (1), 3);
    // The table sits at byte 1204 of program 1; table byte 3 holds its entry count, 16 here.
    EXPECT_EQ (bank.getVptPosition (1), 1204);

    juce::MemoryBlock table, map;
    bank.getVptBlock (1, table);
    bank.getVptMapBlock (1, map);
    EXPECT_EQ (table[3], 16);
    // The map is a 4-byte header then map[3] rows of four bytes: 4 + 39 × 4 = 160.
    EXPECT_EQ (map.getSize(), 160u);
    EXPECT_EQ (map[1], 3);
    EXPECT_EQ (map[3], 39);

    int synthRows = 0;
    // Rows whose first byte is 1 are counted; their 16 match the table's 16 entries.
    for (int i = 0; i < 39; ++i)
        synthRows += map[(size_t) (4 + 4 * i)] == 1 ? 1 : 0;
    EXPECT_EQ (synthRows, 16);
    EXPECT_EQ (programs().getProgramDescription (1), "-");
}

TEST_F (FactoryBanksTest, ThirtyTwoLayerPrograms)
{
    const auto& bank = *model.programBank;
    juce::Array<int> found;
    for (int id : programs().getIdList (ObjectStore::existingIds, 0))
        if (bank.getLayerCount (id) == 32)
            found.add (id);

    // Exactly two factory programs have 32 layers, and one of them is the largest program of 11950
    // bytes.
    ASSERT_EQ (found.size(), 2);
    EXPECT_TRUE (programs().getObjectSize (found[0]) == 11950 || programs().getObjectSize (found[1]) == 11950);
    for (int id : found)
    {
        // Both 32-layer programs put their table at byte 10425.
        EXPECT_EQ (bank.getVptPosition (id), 10425);
        juce::MemoryBlock table, map;
        bank.getVptBlock (id, table);
        bank.getVptMapBlock (id, map);
        EXPECT_EQ (table[0], 1);
        EXPECT_EQ (table[1], 2);
        EXPECT_GT (table[3], 0);
        EXPECT_EQ (map[1], 3);
        EXPECT_NE (programs().getProgramDescription (id), "***");
    }
}

TEST_F (FactoryBanksTest, EveryProgramFollowsTheLayout)
{
    const auto& bank = *model.programBank;
    int organs = 0, described = 0;
    for (int id : programs().getIdList (ObjectStore::existingIds, 0))
    {
        SCOPED_TRACE (id);
        const int size = programs().getObjectSize (id);
        // Bytes 20 to 22 of every program read "RN3".
        EXPECT_EQ (juce::String::fromUTF8 (programs().getData().begin() + programs().getObjectOffset (id) + 20, 3), "RN3");
        EXPECT_TRUE (bank.getProgramName (id).trim().isNotEmpty());

        const int category = bank.getCategory (id), sub = bank.getSubcategory (id);
        EXPECT_LE (category, 10);
        // Categories 1 to 3 allow subcategories 1 to 3, category 4 allows 1 to 4, and any other
        // category requires 0; so category 4 with sub 4 passes and with sub 5 fails.
        const int subcategories = category >= 1 && category <= 3 ? 3 : category == 4 ? 4 : 0;
        EXPECT_TRUE (subcategories == 0 ? sub == 0 : (sub >= 1 && sub <= subcategories));
        EXPECT_EQ (programs().getCategoryText (id), getProgramCategoryName (category));

        const int layers = bank.getLayerCount (id);
        EXPECT_GE (layers, 1);
        EXPECT_LE (layers, 32);

        // Table and map lie inside the program, with counts and text lengths below 256.
        const int table = bank.getVptPosition (id);
        EXPECT_EQ (programs().getObjectByte (id, table), 1);
        EXPECT_EQ (programs().getObjectByte (id, table + 1), 2);
        EXPECT_EQ (programs().getObjectByte (id, table + 2), 0);
        int q = table + 4;
        for (int e = 0; e < programs().getObjectByte (id, table + 3); ++e)
        {
            EXPECT_EQ (programs().getObjectByte (id, q + 6), 0);
            q += 8 + programs().getObjectByte (id, q + 7);
        }
        EXPECT_EQ (q - table, bank.getVptSize (id));
        // The map begins right after the table and must end inside the program.
        const int map = table + bank.getVptSize (id);
        EXPECT_EQ (programs().getObjectByte (id, map + 1), 3);
        EXPECT_EQ (programs().getObjectByte (id, map + 2), 0);
        EXPECT_LE (map + bank.getVptMapSize (id), size);

        described += programs().getProgramDescription (id) != "-" ? 1 : 0;
        const bool organ = bank.isOrganProgram (id);
        organs += organ ? 1 : 0;
        // Every program reported as an organ must be in category 4.
        if (organ)
        {
            EXPECT_EQ (category, 4);
        }

        // Its FX chains exist.
        juce::MemoryBlock common;
        bank.getCommonBlock (id, common);
        // The common block is 133 bytes; the three chain numbers are read high byte first from the
        // program's bytes at 109, 121 and 133.
        ASSERT_EQ (common.getSize(), 133u);
        for (int at : { 109, 121, 133 })
        {
            const int chain = (programs().getObjectByte (id, at) << 8) | programs().getObjectByte (id, at + 1);
            EXPECT_TRUE (chains().hasObject (chain)) << chain;
        }
    }
    EXPECT_GT (organs, 10);
    EXPECT_GT (described, 500);
}

TEST_F (FactoryBanksTest, EveryChainAndMultiWalksToItsEnd)
{
    auto& bank = *model.fxChainBank;
    for (int id : chains().getIdList (ObjectStore::existingIds, 0))
    {
        SCOPED_TRACE (id);
        bank.indexChainEffects (id);
        ASSERT_GT (bank.effectCount, 0);
        // For every factory chain the list starts at 26 + 4 × effectCount, so one effect gives 30,
        // as FirstFxChain shows.
        EXPECT_EQ (bank.findEffectListStart (id), 26 + 4 * bank.effectCount);
        for (int e = 0; e < bank.effectCount; ++e)
            EXPECT_TRUE (bank.effectIds[e] >= 1 && bank.effectIds[e] <= 600);
        // Nothing follows the parameter list: its end is the chain's end.
        EXPECT_EQ (bank.endOffset + bank.getChainParamListSize (id), chains().getObjectSize (id));
    }

    for (int id : multis().getIdList (ObjectStore::existingIds, 0))
    {
        SCOPED_TRACE (id);
        auto multi = multis().extractObject (id);
        juce::Array<int> offsets, sizes;
        MultiLayout::indexZones (multi, offsets, sizes);
        int end = MultiLayout::commonSize;
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_GE (sizes[i], 1000);
            end += sizes[i];
        }
        EXPECT_LT (end, (int) multi.getSize());
        // indexZones works on the extracted copy; comparing it with a fresh extract shows the walk
        // changed no byte.
        EXPECT_EQ (multi, multis().extractObject (id)) << "factory entry lists need no rearranging";
    }
}

TEST_F (FactoryBanksTest, WhatTheBuiltInContentNamesExists)
{
    // The built-in arrangements: their channel programs, their multi and the FX chains
    // that their values become once limited to their ranges.
    const auto limitsOwner = std::make_unique<ParameterTable> (ModuleKind::vst3);
    const auto& limits = *limitsOwner;
    for (int slot = 0; slot < 5; ++slot)
    {
        SCOPED_TRACE (slot);
        // In a default slot the 16 channel program numbers sit high byte first at 24 + 2 ×
        // channel, the multi number at 56–57 and the two chain numbers at 59–60 and 63–64.
        const auto bytes = ArrangementSlot::buildDefault (slot);
        const auto* b = static_cast<const uint8_t*> (bytes.getData());
        for (int ch = 0; ch < 16; ++ch)
            EXPECT_TRUE (programs().hasObject ((b[24 + 2 * ch] << 8) | b[25 + 2 * ch])) << "channel " << ch;
        EXPECT_TRUE (multis().hasObject (limits.limitStoredValue (ParameterTable::multiNumber, (b[56] << 8) | b[57])));
        for (auto [position, at] : { std::pair { 2306, 59 }, { 2309, 63 } })
            EXPECT_TRUE (chains().hasObject (limits.limitStoredValue (position, (b[at] << 8) | b[at + 1])));
    }

    // The built-in library's entries name the same programs.
    juce::OwnedArray<juce::MemoryBlock> entries;
    // The built-in library image must parse into entries, not into any other result.
    ASSERT_EQ (LibraryFile::parse (LibraryFile::buildDefaultImage(), entries), LibraryFile::ParseResult::entries);
    for (auto* entry : entries)
    {
        const auto state = LibraryFile::getEntryState (*entry);
        // The entry state holds a slot at byte 29 laid out like the default slot, so channel
        // programs again sit at 24 + 2 × channel.
        const auto* slot = static_cast<const uint8_t*> (state.getData()) + 29;
        for (int ch = 0; ch < 16; ++ch)
            EXPECT_TRUE (programs().hasObject ((slot[24 + 2 * ch] << 8) | slot[25 + 2 * ch]))
                << LibraryFile::getEntryName (*entry) << ", channel " << ch;
    }

    // Every zone of every multi plays a program of the bank over keys that run upwards.
    ObjMultiClass multi;
    for (int id : multis().getIdList (ObjectStore::existingIds, 0))
    {
        SCOPED_TRACE (id);
        multi.loadFromData (multis().extractObject (id));
        for (int zone = 0; zone < 5; ++zone)
        {
            // Byte 18 of each zone must not exceed byte 19, and parameter 43 of each zone, read
            // with 93, must name an existing program.
            EXPECT_LE (multi.zones[zone]->getByte (18), multi.zones[zone]->getByte (19)) << "zone " << zone;
            EXPECT_TRUE (programs().hasObject (multi.getParameter (43, zone, 93))) << "zone " << zone;
        }
    }
}

TEST_F (FactoryBanksTest, ReplaceAndRemoveKeepTheBankValid)
{
    // The copy gets program 2 lengthened by 10 bytes and program 5 removed; reparsing with last ID
    // 8191 must find 1009 objects and a total size of the original plus 10 minus program 5's size.
    auto store = programs();
    auto longer = store.extractObject (2);
    longer.append ("more bytes", 10);
    store.replaceObject (2, longer);
    store.removeObject (5);

    ObjectStore reparsed;
    reparsed.parseBank (ObjectType::programs, store.getData(), 8191);
    EXPECT_EQ (reparsed.getIdList (ObjectStore::existingIds, 0).size(), 1009);
    EXPECT_EQ (reparsed.extractObject (2), longer);
    EXPECT_EQ (reparsed.extractObject (900), programs().extractObject (900));
    EXPECT_EQ (reparsed.getData().getSize(), programs().getData().getSize() + 10 - (size_t) programs().getObjectSize (5));
}

TEST_F (FactoryBanksTest, OtherTypesStayEmpty)
{
    // Songs and key maps have no factory image, so loading them leaves empty stores, and fxPresets
    // has no store at all.
    model.loadObjectBank (ObjectType::songs);
    model.loadObjectBank (ObjectType::keyMaps);
    EXPECT_TRUE (model.songs.store.getData().isEmpty());
    EXPECT_TRUE (model.keyMaps.store.getIdList (ObjectStore::allIds, 0).isEmpty());
    EXPECT_EQ (model.getStore (ObjectType::fxPresets), nullptr);
    EXPECT_EQ (model.getStore (ObjectType::programs), &model.programBank->store);
}
