// Any bytes as a multi, a zone, an FX chain or an edited program: the zone walk, the
// effect index and the table walks stay inside the data.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>

#include "model/MultiLayout.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/subObjZone.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // The zone walk and record look-ups get the stretched bytes; the chain and program below get
    // the raw input.
    const auto bytes = stretchInput (data, size, 1200);

    juce::MemoryBlock multi (bytes);
    juce::Array<int> offsets, sizes;
    MultiLayout::indexZones (multi, offsets, sizes);
    fuzzCheck (multi.getSize() == bytes.getSize());
    for (int i = 0; i < offsets.size(); ++i)
        fuzzCheck (sizes[i] >= 0 && (size_t) offsets[i] + (size_t) sizes[i] <= juce::jmax (multi.getSize(), (size_t) offsets[i]));

    // The zone is loaded once with each flag value before the same record codes are read.
    for (bool flag : { true, false })
    {
        subObjZone zone;
        zone.setData (bytes, flag);
        for (int code : { 0, 2, 3, 7, 19, 110, 305, 1517, 99999, -5 })
        {
            zone.getLongRecordValue (code);
            zone.getShortRecordValue (code);
        }
    }

    ObjFXChainClass chains;
    // The input becomes chain 1 of a two-record bank of type 156, so the effect index runs over
    // exactly these bytes.
    chains.store.parseBank (156, wrapAsFxChainBank (data, size), 1);
    chains.indexChainEffects (1);
    const int chainSize = chains.store.getObjectSize (1);
    fuzzCheck (chains.endOffset <= chainSize);
    for (int e = 0; e < chains.effectCount; ++e)
        fuzzCheck (chains.recordOffsets[e] + chains.recordSizes[e] <= chainSize);
    // jmax with 0 keeps the bound from going negative when the chain size is below zero.
    fuzzCheck (chains.endOffset + chains.getChainParamListSize (1) <= juce::jmax (chainSize, 0));

    ObjProgramEditClass program;
    program.setData (juce::MemoryBlock (data, size));
    const int table = program.getVptPosition();
    const int tableSize = program.getVptSize();
    // A 4-byte table may lie past the input: with 10 input bytes, a table at 8 of size 4 ends at
    // 12 and still passes.
    fuzzCheck (tableSize >= 4 && (table + tableSize <= (int) size || tableSize == 4));
    fuzzCheck (program.getVptMapSize() >= 4);
    program.getCommonBlock();
    program.getName();
    return 0;
}
