/*
 * Tests how ObjFXChainClass walks one FX chain: finding where its effect list starts, indexing the
 * effect records and measuring the parameter list that follows. makeChain builds a chain byte by
 * byte, and Bank parses it as ID 1 of a two-record bank. The later tests corrupt single bytes to
 * check chains without a list marker, counts that read negative and counts larger than the data.
 */
#include <gtest/gtest.h>

#include "model/ObjFXChainClass.h"
#include "BankImageFixture.h"

namespace
{
/** A chain with the given effects (ID, word count) and a parameter list of the given
    text lengths. */
juce::MemoryBlock makeChain (std::vector<std::pair<int, int>> effects, std::vector<int> texts)
{
    // Layout: 20 filler bytes, then 0, 0, 20 with the 20 at the list start 26 + 4n; 348 bytes
    // later the count byte; then records of 8 bytes plus 2 bytes per word; then 0x0102, an entry
    // count and entries of an 8-byte header plus their text.
    juce::MemoryOutputStream out;
    out.writeRepeatedByte ('C', 20);
    const int start = 26 + 4 * (int) effects.size();
    out.writeRepeatedByte (9, (size_t) (start - 22));
    out.writeByte (0);
    out.writeByte (0);
    out.writeByte (20);
    out.writeRepeatedByte (1, 348);
    out.writeByte ((char) effects.size());
    for (auto [id, words] : effects)
    {
        out.writeShortBigEndian ((short) id);
        out.writeIntBigEndian (0);
        out.writeShortBigEndian ((short) words);
        out.writeRepeatedByte (2, (size_t) (2 * words));
    }
    out.writeShortBigEndian (0x0102);
    out.writeShortBigEndian ((short) texts.size());
    for (int t : texts)
    {
        out.writeShortBigEndian (0);
        out.writeShortBigEndian (100);
        out.writeShortBigEndian (64);
        out.writeShortBigEndian ((short) t);
        out.writeRepeatedByte ('p', (size_t) t);
    }
    return out.getMemoryBlock();
}

struct Bank
{
    explicit Bank (const juce::MemoryBlock& chain)
    {
        bank.store.parseBank (ObjectType::fxChains, makeBankImage (ObjectType::fxChains, { { 1, chain } }, 2), 1);
    }
    ObjFXChainClass bank;
};
} // namespace

TEST (FxChainWalks, EffectIndexAndParameterList)
{
    const auto chain = makeChain ({ { 1, 3 }, { 403, 0 }, { 150, 10 }, { 5, 1 }, { 5, 2 } }, { 8, 4 });
    Bank b (chain);
    // Five effects put the list start at 26 + 4 × 5 = 46.
    EXPECT_EQ (b.bank.findEffectListStart (1), 46);

    b.bank.indexChainEffects (1);
    EXPECT_EQ (b.bank.effectCount, 5);
    EXPECT_EQ (b.bank.effectIds[1], 403);
    // The third record has 10 words: 8 + 2 × 10 = 28 bytes.
    EXPECT_EQ (b.bank.recordSizes[2], 28);
    EXPECT_EQ (b.bank.recordOffsets[0], 46 + 350);
    // Each parameter entry is an 8-byte header plus its text, so lengths 8 and 4 give 16 and 12
    // after the 4-byte list header.
    EXPECT_EQ (b.bank.getChainParamListSize (1), 4 + 16 + 12);
    EXPECT_EQ (b.bank.endOffset + b.bank.getChainParamListSize (1), (int) chain.getSize());
}

TEST (FxChainWalks, ChainsWithoutEffects)
{
    // No "0 0 20" in bytes 20-59.
    auto chain = makeChain ({ { 1, 3 } }, {});
    // With one effect the marker 20 sits at byte 30; changing it to 21 leaves no list start.
    chain[30] = 21;
    Bank none (chain);
    // effectCount is preset to 7 so the check below shows that indexing resets it to 0.
    none.bank.effectCount = 7;
    none.bank.indexChainEffects (1);
    EXPECT_EQ (none.bank.findEffectListStart (1), -1);
    EXPECT_EQ (none.bank.effectCount, 0);
    EXPECT_EQ (none.bank.endOffset, 0);

    // An effect count byte of 200 reads negative: no effect.
    auto counted = makeChain ({ { 1, 3 } }, {});
    // The count byte sits at 30 + 349; 200 read as a signed byte is negative, so no records are
    // taken and endOffset stays at the first record's position.
    counted[30 + 349] = (char) 200;
    Bank negative (counted);
    negative.bank.indexChainEffects (1);
    EXPECT_EQ (negative.bank.effectCount, 0);
    EXPECT_EQ (negative.bank.endOffset, 30 + 350);

    Bank empty (makeChain ({ { 1, 3 } }, {}));
    empty.bank.indexChainEffects (1);
    // An empty parameter list is just its 4-byte header and count.
    EXPECT_EQ (empty.bank.getChainParamListSize (1), 4);
}

TEST (FxChainWalks, CountsFromTheBytesStayInsideTheChain)
{
    // 127 effects announced, two records there, the second claiming 30000 words.
    auto chain = makeChain ({ { 1, 3 }, { 2, 3 } }, { 5 });
    // With two effects the start is 34 and the count byte is at 34 + 349; the first record is 8 +
    // 2 × 3 = 14 bytes, so the second's word count sits at offsets 6 and 7 past 34 + 350 + 14, and
    // 0x7530 makes it 30000.
    chain[34 + 349] = 127;
    chain[34 + 350 + 14 + 6] = 0x75;
    chain[34 + 350 + 14 + 7] = 0x30;
    Bank b (chain);
    b.bank.indexChainEffects (1);
    // Only the first record fits, so one effect is counted, and effectIds keeps room for at least
    // 32.
    EXPECT_EQ (b.bank.effectCount, 1);
    EXPECT_GE (b.bank.effectIds.size(), 32);
    EXPECT_LE (b.bank.endOffset, (int) chain.getSize());
    EXPECT_LE (b.bank.endOffset + b.bank.getChainParamListSize (1), (int) chain.getSize());
}
