#pragma once

#include "model/FxCategoryIndex.h"
#include "model/ObjBankClass.h"

/** The FX chain bank: the chain store and the walks over one chain's layout (where
    its effect list starts, the index of its effects, the size of its closing parameter
    list). Every read stays inside the chain's own bytes. Callers hold MidiCntrState's
    lock. */
class ObjFXChainClass : public ObjBankClass
{
public:
    /** Offset of the byte that holds the effect count, from the list start. */
    static constexpr int effectCountOffset = 349;

    ObjFXChainClass() : ObjBankClass (ObjectType::fxChains) {}

    /** The list start S: the first byte in 20..59 that is 20 after two zero bytes; -1 for
        a chain of 20 bytes or less or when no byte qualifies. */
    int findEffectListStart (int id) const noexcept;

    /** Indexes the effects of a chain: count, record offsets, effect IDs, record sizes
        and the end offset (where the parameter list starts). Records that would run past
        the chain are not indexed. */
    void indexChainEffects (int id);

    /** Size of the parameter list of the chain indexed last, from the end offset; 4 for
        an empty list, 0 when no list lies inside the chain. */
    int getChainParamListSize (int id) const noexcept;

    /** The chains that hold an effect of the named category ("Reverb", ...), once per such
        effect, in ascending order; empty for a name that is not a category. Builds the
        index on first use from the chains then in the bank; it is never rebuilt. Message
        thread. */
    juce::Array<int> getChainsForCategory (const juce::String& name);
    /** Builds the category index from chains 0-8119; does nothing once built. */
    void buildCategoryIndex();
    /** Fills the category index's scratch list with the effect IDs of a chain and returns
        their count; it leaves the effect index alone. */
    int listChainEffectIds (int id);

    FxCategoryIndex categoryIndex;

    // The effect index of the chain indexed last.
    int effectCount = 0;
    juce::Array<int> recordOffsets;
    juce::Array<int> effectIds;
    juce::Array<int> recordSizes;
    int endOffset = 0;

private:
    int byteAt (int id, int pos) const noexcept { return store.getObjectByte (id, pos); }
    int wordAt (int id, int pos) const noexcept { return (byteAt (id, pos) << 8) | byteAt (id, pos + 1); }
};
