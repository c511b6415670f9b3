// Any bytes as a virtual parameter table, a map, an FX chain's parameter list, an FX
// chain and a channel's program: the parsers stay inside their blocks, counts never
// exceed what the bytes hold, and the controller assignment names only controllers.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <juce_events/juce_events.h>

#include "core/MidiCntrState.h"
#include "model/VptData.h"

namespace
{
void checkList (const VptData::ParameterList& list, size_t blockSize)
{
    fuzzCheck (list.count >= 0 && (size_t) list.count * 8 + 4 <= juce::jmax (blockSize, (size_t) 4));
    fuzzCheck (list.names.size() >= VptData::nameRows);
    for (int i = 0; i < list.count; ++i)
        fuzzCheck ((size_t) list.names[i].length() <= blockSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Built once and never destroyed, so that no run writes the settings files at exit.
    static auto* gui = new juce::ScopedJuceInitialiser_GUI();
    static auto* state = new MidiCntrState();
    juce::ignoreUnused (gui);

    const juce::MemoryBlock block (data, size);

    VptData vpt;
    vpt.parseProgramParams (block);
    vpt.parseInsertChainParams (block);
    vpt.parseVptMap (block);
    checkList (vpt.programList, size);
    checkList (vpt.insertList, size);
    fuzzCheck (vpt.mapCount >= 0 && (size_t) vpt.mapCount * 4 + 4 <= juce::jmax (size, (size_t) 4));
    fuzzCheck (vpt.rowCount == juce::jmax (vpt.programList.count, vpt.mapCount) || size < 6);
    for (int i = -1; i <= vpt.mapCount; ++i)
        vpt.getAssignedName (i);

    // The bytes as a chain of the bank: its effects and its closing parameter list.
    ObjFXChainClass chains;
    chains.store.parseBank (156, wrapAsFxChainBank (data, size), 1);
    chains.indexChainEffects (1);
    const int listSize = chains.getChainParamListSize (1);
    const auto list = chains.store.extractRange (1, chains.endOffset, listSize);
    vpt.parseAux2ChainParams (list);
    checkList (vpt.aux2List, list.getSize());
    fuzzCheck (chains.listChainEffectIds (1) == chains.categoryIndex.scratch.size());
    for (const char* name : { "Reverb", "Delay", "EQ", "Echo" })
        for (int id : chains.getChainsForCategory (name))
            fuzzCheck (id == 1);

    // The bytes as channel 1's program: its table, map and controller assignment.
    {
        const juce::ScopedLock sl (state->lock);
        auto* edited = state->model.getEditedProgram (0);
        edited->setData (block);
        state->rebuildChannelParameterData (0, 1, 2, (int) (size % 3000));

        const auto& lists = state->controllerLists;
        int assigned = 0;
        for (int section : { 1, 2, 3, 4 })
        {
            assigned += lists.getCount (section, 0);
            for (int i = 0; i < lists.getCount (section, 0); ++i)
            {
                const int cc = lists.getController (section, 0, i);
                fuzzCheck (cc > 0 && cc < 128 && cc != 32);
            }
        }
        fuzzCheck (assigned <= 126);
    }

    return 0;
}
