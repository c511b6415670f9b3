/*
 * Tests the table of four-character effect codes and the FX chain bank's lookup of chains by
 * category name. makeChain builds chains with their effect list start at 30, and Bank parses them
 * into a one-bank ObjFXChainClass through makeBankImage. Each chain is listed once per effect
 * whose code falls in the category, so a chain can appear more than once. The index is built on
 * the first lookup and later store changes do not alter it.
 */
#include <gtest/gtest.h>

#include "model/EffectCodeTable.h"
#include "model/ObjFXChainClass.h"
#include "BankImageFixture.h"

namespace
{
/** An FX chain with the given effect IDs (records without parameter words) and its list
    start at 30; the count byte may be set apart from the records. */
juce::MemoryBlock makeChain (const std::vector<int>& effects, int countByte = -1)
{
    // Twenty filler bytes, eight bytes of 9, then 0, 0, 20 with the 20 at byte 30 marking the list
    // start; 348 bytes later the count byte sits at 379, and 8-byte records (ID high byte first,
    // four zero bytes, a zero word count) start at 380.
    juce::MemoryOutputStream out;
    out.writeRepeatedByte ('F', 20);
    out.writeRepeatedByte (9, 8);
    out.writeByte (0);
    out.writeByte (0);
    out.writeByte (20);
    out.writeRepeatedByte (1, 348);
    out.writeByte ((char) (countByte < 0 ? (int) effects.size() : countByte));
    for (int id : effects)
    {
        out.writeShortBigEndian ((short) id);
        out.writeIntBigEndian (0);
        out.writeShortBigEndian (0);
    }
    // 0x0102 and a zero count close the chain with an empty parameter list.
    out.writeShortBigEndian (0x0102);
    out.writeShortBigEndian (0);
    return out.getMemoryBlock();
}

struct Bank
{
    // The bank image runs to lastRecord, and parsing stops at lastRecord − 1; the default 12
    // covers IDs 1 to 10 used below.
    explicit Bank (const std::map<int, juce::MemoryBlock>& chains, int lastRecord = 12)
    {
        bank.store.parseBank (ObjectType::fxChains, makeBankImage (ObjectType::fxChains, chains, lastRecord),
                              lastRecord - 1);
    }
    ObjFXChainClass bank;
};

const char* const categories[] = { "Reverb", "Chorus", "Flanger", "Phaser", "Tremolo", "Panner",
                                   "Organ", "Delay", "Echo", "Distortion", "Compressor", "Enhancer",
                                   "Filter", "Drums", "Pitcher", "Guitar", "EQ" };
} // namespace

TEST (EffectCodeTable, CodesOfTheEffectIds)
{
    // The table holds a four-byte code per ID, with four spaces meaning no code.
    const auto* table = EffectCodeTable::getData();
    int withCode = 0;
    for (int id = 0; id <= EffectCodeTable::lastId; ++id)
    {
        if (std::memcmp (table + 4 * id, "    ", 4) != 0)
        {
            ++withCode;
            EXPECT_TRUE (id >= 1 && id <= 600) << id;
        }
    }
    // 6004 bytes hold 1501 codes, for IDs 0 to 1500; IDs 1501 and −1 lie outside and read four
    // spaces.
    EXPECT_EQ (EffectCodeTable::size, 6004u);
    EXPECT_EQ (withCode, 211);

    const std::pair<int, const char*> cases[] = {
        { 0, "    " },  { 1, "Rvrb" }, { 3, "GRvb" },  { 15, "Rvrb" }, { 16, "    " }, { 150, "Dly " },
        { 252, "    " }, { 290, "WX2 " }, { 350, "EQ  " }, { 354, "EQ  " }, { 403, "CDRv" }, { 580, "WX2a" },
        { 600, "Reso" }, { 601, "    " }, { 1500, "    " }, { 1501, "    " }, { -1, "    " },
    };
    for (const auto& [id, code] : cases)
        EXPECT_EQ (EffectCodeTable::getCode (id), code) << id;
}

TEST (FxCategoryIndex, ChainsByCategory)
{
    Bank b ({ { 1, makeChain ({ 1 }) },
              { 2, makeChain ({ 403, 150 }) },
              { 3, makeChain ({ 5, 5 }) },
              { 4, makeChain ({ 290 }) },
              { 5, makeChain ({ 275 }) },
              { 6, makeChain ({ 372 }) },
              { 7, makeChain ({ 350, 354, 2000 }) },
              { 8, makeChain (std::vector<int> (16, 1)) },
              { 9, makeChain ({ 1 }, 200) },
              { 10, makeChain ({ 1 }, 0) } });

    // Chain 8, with sixteen effects of ID 1, appears in no category, nor do chains 9 and 10, whose
    // count bytes read 200 and 0.
    const std::map<juce::String, juce::Array<int>> expected {
        { "Reverb", { 1, 2, 3, 3 } }, { "Chorus", { 2 } }, { "Delay", { 2 } },  { "Organ", { 4 } },
        { "Panner", { 5 } },          { "EQ", { 7, 7 } },  { "Echo", {} },      { "Drums", {} },
    };

    for (const char* name : categories)
    {
        const auto found = expected.find (name);
        // A category absent from expected must return an empty list.
        const auto want = found != expected.end() ? found->second : juce::Array<int>();
        EXPECT_EQ (b.bank.getChainsForCategory (name), want) << name;
    }

    // Names match exactly and case-sensitively, so "reverb" and "Reverb " find nothing.
    for (const char* other : { "------", "reverb", "", "Reverb " })
        EXPECT_TRUE (b.bank.getChainsForCategory (other).isEmpty()) << other;
}

TEST (FxCategoryIndex, CodesInTwoCategories)
{
    // Effect 50's code counts under Reverb and Compressor, and chain 3's two effects both count
    // under Pitcher.
    Bank b ({ { 1, makeChain ({ 50 }) }, { 2, makeChain ({ 317 }) }, { 3, makeChain ({ 409, 381 }) },
              { 4, makeChain ({ 454 }) }, { 5, makeChain ({ 104 }) } });

    EXPECT_EQ (b.bank.getChainsForCategory ("Reverb"), juce::Array<int> ({ 1, 4 }));
    EXPECT_EQ (b.bank.getChainsForCategory ("Compressor"), juce::Array<int> ({ 1 }));
    EXPECT_EQ (b.bank.getChainsForCategory ("Chorus"), juce::Array<int> ({ 2, 3, 3 }));
    EXPECT_EQ (b.bank.getChainsForCategory ("Distortion"), juce::Array<int> ({ 2 }));
    EXPECT_EQ (b.bank.getChainsForCategory ("Pitcher"), juce::Array<int> ({ 3, 3 }));
    EXPECT_EQ (b.bank.getChainsForCategory ("Flanger"), juce::Array<int> ({ 4 }));
    EXPECT_EQ (b.bank.getChainsForCategory ("Guitar"), juce::Array<int> ({ 5 }));
}

TEST (FxCategoryIndex, ChainsPastTheIndexedRangeAreLeftOut)
{
    // Chain 8119 is indexed but chain 8150, in the same bank, is not.
    Bank b ({ { 8119, makeChain ({ 1 }) }, { 8150, makeChain ({ 1 }) } }, 8160);
    EXPECT_EQ (b.bank.getChainsForCategory ("Reverb"), juce::Array<int> ({ 8119 }));
}

TEST (FxCategoryIndex, BuiltOnceFromTheBankOfTheFirstLookUp)
{
    Bank b ({ { 1, makeChain ({ 1 }) } });
    EXPECT_EQ (b.bank.getChainsForCategory ("Reverb"), juce::Array<int> ({ 1 }));

    // Adding chain 2 after the first lookup leaves the Reverb list unchanged, since the index is
    // not rebuilt.
    b.bank.store.replaceObject (2, makeChain ({ 2 }));
    ASSERT_TRUE (b.bank.store.hasObject (2));
    EXPECT_EQ (b.bank.getChainsForCategory ("Reverb"), juce::Array<int> ({ 1 }));
    EXPECT_EQ (b.bank.categoryIndex.codeTable.getSize(), 6004u);
}

TEST (FxCategoryIndex, EffectIdsOfAChainStayInsideIt)
{
    // The count byte names more records than the chain holds: the missing ones read 0.
    Bank b ({ { 1, makeChain ({ 300, 1 }, 5) }, { 2, makeChain ({ 150 }) } });
    // The third record starts on the closing 0x0102 short, so its ID reads 258; the fourth and
    // fifth start past the chain's end.
    EXPECT_EQ (b.bank.listChainEffectIds (1), 5);
    EXPECT_EQ (b.bank.categoryIndex.scratch, juce::Array<int> ({ 300, 1, 0x0102, 0, 0 }));
    EXPECT_EQ (b.bank.getChainsForCategory ("Delay"), juce::Array<int> ({ 2 }));

    // Indexing chain 2 fills effectIds, while listChainEffectIds uses its own scratch array, so
    // neither call disturbs the other.
    b.bank.indexChainEffects (2);
    EXPECT_EQ (b.bank.listChainEffectIds (1), 5);
    EXPECT_EQ (b.bank.effectIds[0], 150) << "the effect index is not touched";
    // Chain 11 does not exist, so it lists no effects.
    EXPECT_EQ (b.bank.listChainEffectIds (11), 0);
}
