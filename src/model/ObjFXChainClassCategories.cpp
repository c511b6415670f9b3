// The FX chain bank's category index: which chains hold an effect of each category.
#include "model/ObjFXChainClass.h"

#include "model/EffectCodeTable.h"

// Unlike indexChainEffects, this walk does no size check per record, and it stores only the effect
// IDs in the scratch list. A negative count skips the loop.
int ObjFXChainClass::listChainEffectIds (int id)
{
    auto& scratch = categoryIndex.scratch;
    scratch.clearQuick();

    const int start = findEffectListStart (id);
    if (start < 0)
        return 0;

    // Every byte is read inside the chain's own bytes (0 past them), so a wrong count
    // cannot take the walk into the next chain.
    const int count = (int) (int8_t) byteAt (id, start + effectCountOffset);
    int64_t p = start + effectCountOffset + 1;
    for (int k = 0; k < count; ++k)
    {
        // The 64-bit position is clamped, so converting it to int and adding 8 cannot overflow on
        // a long run of large record sizes.
        const int pos = (int) juce::jmin<int64_t> (p, std::numeric_limits<int>::max() - 8);
        scratch.add (wordAt (id, pos));
        p += 8 + 2 * wordAt (id, pos + 6);
    }

    return scratch.size();
}

void ObjFXChainClass::buildCategoryIndex()
{
    auto& index = categoryIndex;
    if (index.built)
        return;
    // built is set before the index is filled, so a second call returns at once. Chains stored
    // later never enter the index.
    index.built = true;

    index.codeTable.replaceAll (EffectCodeTable::getData(), EffectCodeTable::size);
    for (auto& list : index.lists)
        list.clearQuick();

    const auto* codes = static_cast<const uint8_t*> (index.codeTable.getData());

    for (int id = 0; id < FxCategoryIndex::indexedIdLimit; ++id)
    {
        if (! store.hasObject (id))
            continue;

        const int start = findEffectListStart (id);
        if (start < 0)
            continue;

        const int count = (int) (int8_t) byteAt (id, start + effectCountOffset);
        // Only chains that declare 1-15 effects are indexed; others are skipped before their
        // effects are walked.
        if (count <= 0 || count >= 16)
            continue;

        listChainEffectIds (id);
        for (const int effect : index.scratch)
        {
            // Effect IDs beyond the code table have no code and are skipped.
            if (effect < 0 || effect > EffectCodeTable::lastId)
                continue;

            const auto* code = codes + effect * EffectCodeTable::codeLength;
            for (int c = 0; c < FxCategoryIndex::categoryCount; ++c)
                if (FxCategoryIndex::codeFallsIn (code, c))
                    index.lists[c].add (id);
        }
    }
}

juce::Array<int> ObjFXChainClass::getChainsForCategory (const juce::String& name)
{
    buildCategoryIndex();

    const int category = FxCategoryIndex::findCategory (name);
    // The caller receives its own copy of the list.
    return category >= 0 ? categoryIndex.lists[category] : juce::Array<int>();
}
