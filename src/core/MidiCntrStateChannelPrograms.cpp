// The channel programs of the controller state: which program each MIDI channel plays,
// the channel block values derived from it, and the channel's virtual parameter data
// with the controller positions it names.
#include "core/MidiCntrState.h"

namespace
{
// Offsets in a program's common block (program byte n + 25) of the channel block values.
constexpr int insertChainByte = 84;
constexpr int insertOutByte = 83;
constexpr int aux1ChainByte = 96;
constexpr int aux1SendByte = 86;
constexpr int aux2ChainByte = 108;
constexpr int aux2SendByte = 87;
constexpr int panByte = 58;
constexpr int levelByte = 55;

// Chain parameter lists shorter than this are taken as missing, shorter than a whole
// list as empty.
constexpr int missingListSize = 10;
constexpr int wholeListSize = 20;

// A master object part holds eight bytes per channel, the program ID at bytes 2-3.
constexpr int masterProgramPart = 4;
constexpr int masterBytesPerChannel = 8;

juce::MemoryBlock bytesOf (const juce::MemoryBlock& data, int start, int count)
{
    if (start < 0 || count <= 0 || (size_t) start + (size_t) count > data.getSize())
        return {};
    return juce::MemoryBlock (data.begin() + start, (size_t) count);
}
} // namespace

void MidiCntrState::loadChannelProgram (int program, int channel)
{
    if (program <= 0 || channel < 0 || channel > 15)
        return;

    // The host, the MIDI input and the editor all load programs: the whole change is one step.
    const juce::ScopedLock sl (lock);

    if (channel < channelProgram.size() && channelProgram[channel] == program)
        return;

    channelProgram.set (channel, program);

    auto* edited = model.getEditedProgram (channel);
    if (edited == nullptr)
        return;

    // A program the store does not hold leaves the edited program as it was.
    const auto& store = model.programBank->store;
    if (store.hasObject (program))
        edited->setData (store.copyObject (program));

    const auto common = edited->getCommonBlock();
    auto word = [&common] (int i) { return (int) common[i] * 256 + (int) common[i + 1]; };

    // The program's bytes may lie outside a position's range (an Aux level of 120):
    // what is stored is limited to it, so that the host never reads past 0..1.
    auto& table = parameterTable;
    const auto base = channel * 16;
    auto setLimited = [&table, base] (int k, int value) { table.setValue (base + k, table.limitToRange (base + k, value)); };
    setLimited (0, word (insertChainByte));
    setLimited (1, common[insertOutByte] & 1);
    setLimited (3, word (aux1ChainByte));
    setLimited (4, common[aux1SendByte] & 0x7F);
    setLimited (5, common[aux1SendByte] >> 7);
    setLimited (6, word (aux2ChainByte));
    setLimited (7, common[aux2SendByte] & 0x7F);
    setLimited (8, common[aux2SendByte] >> 7);
    // Pan and Level are signed bytes (-64..64): a left pan is stored below zero.
    setLimited (9, (int) (int8_t) common[panByte]);
    setLimited (10, (int) (int8_t) common[levelByte]);
    table.setValue (base + 11, program);
    table.setValue (base + 14, program / 128);
    table.setValue (base + 15, program % 128);

    rebuildChannelParameterData (channel, table.getValue (base + 0), table.getValue (base + 3), table.getValue (base + 6));
}

void MidiCntrState::applyChannelProgram (int position, int program, bool queueForHost, bool postEvent)
{
    if (position < 0 || position >= ParameterTable::columnSize)
        return;

    loadChannelProgram (program, parameterTable.channel[position]);

    if (queueForHost)
    {
        queueHostParameterChange (position + 3, program / 128);
        queueHostParameterChange (position + 4, program % 128);
    }

    if (postEvent)
        postParameterEvent (position, program);
}

void MidiCntrState::setParameterFromInstrument (int position, int value, bool queueForHost, bool postEvent)
{
    if (position < 0 || position >= ParameterTable::columnSize)
        return;

    auto& table = parameterTable;
    const auto mode = table.sendMode[position];

    if (mode == 2)
    {
        applyChannelProgram (position, value, queueForHost, postEvent);
        return;
    }

    if (mode == 12 || mode == 13 || mode == 14)
        rebuildWithChain (position, value);

    if (queueForHost)
        queueHostParameterChange (position, value);

    table.setValue (position, value);

    if (postEvent)
        postParameterEvent (position, value);
}

void MidiCntrState::rebuildWithChain (int position, int chain)
{
    if (position < 0 || position >= ParameterTable::columnSize)
        return;

    const auto& table = parameterTable;
    const auto mode = table.sendMode[position];
    if (mode < 12 || mode > 14)
        return;

    const auto ch = (int) table.channel[position];
    int chains[3] = { table.getValue (ch * 16), table.getValue (ch * 16 + 3), table.getValue (ch * 16 + 6) };
    chains[mode - 12] = chain;
    rebuildChannelParameterData (ch, chains[0], chains[1], chains[2]);
}

void MidiCntrState::rebuildChannelParameterData (int channel, int insertChain, int aux1Chain, int aux2Chain)
{
    if (channel < 0 || channel > 15)
        return;

    const juce::ScopedLock sl (lock);

    auto* edited = model.getEditedProgram (channel);
    if (edited == nullptr)
        return;
    auto& vpt = *edited->vptData;

    // The program's table and map; a table or map too small to hold entries keeps the old one.
    const int table = edited->getVptPosition();
    const int tableSize = edited->getVptSize();
    if (tableSize >= wholeListSize)
    {
        vpt.parseProgramParams (bytesOf (edited->data, table, tableSize));

        const int mapSize = edited->getVptMapSize();
        if (mapSize >= wholeListSize)
            vpt.parseVptMap (bytesOf (edited->data, table + tableSize, mapSize));
    }

    // The parameter lists that close the three FX chains.
    auto& chains = *model.fxChainBank;
    const int ids[] = { insertChain, aux1Chain, aux2Chain };
    VptData::ParameterList* lists[] = { &vpt.insertList, &vpt.aux1List, &vpt.aux2List };
    for (int i = 0; i < 3; ++i)
    {
        chains.indexChainEffects (ids[i]);
        const int size = chains.getChainParamListSize (ids[i]);
        const auto bytes = size > 0 ? chains.store.extractRange (ids[i], chains.endOffset, size) : juce::MemoryBlock();

        if ((int) bytes.getSize() < missingListSize)
            continue;

        if ((int) bytes.getSize() < wholeListSize)
            lists[i]->count = 0;
        else
            VptData::parseList (*lists[i], bytes);
    }

    assignChannelControllers (channel);
}

void MidiCntrState::assignChannelControllers (int channel)
{
    if (channel < 0 || channel > 15)
        return;

    const juce::ScopedLock sl (lock);

    auto* edited = model.getEditedProgram (channel);
    if (edited == nullptr)
        return;
    const auto& vpt = *edited->vptData;

    // The bank select pair is never given to a parameter.
    bool used[128] {};
    used[0] = used[32] = true;
    controllerLists.clearChannel (channel);

    for (int i = 0; i < vpt.mapCount; ++i)
    {
        const int cc = vpt.mapController[i];
        if (cc < 0 || cc > 127 || used[cc])
            continue;

        const int section = vpt.mapSection[i];
        if (ChannelControllerLists::slotOfSection (section) < 0)
            continue;

        controllerLists.append (section, channel, cc);
        const int position = ParameterTable::controller (channel, cc);
        parameterTable.name[position] = vpt.getAssignedName (i);
        parameterTable.setValue (position, vpt.mapValue[i]);
        used[cc] = true;
    }
}

void MidiCntrState::syncChannelProgramsFromMaster()
{
    const juce::ScopedLock sl (lock);
    const WholeChange wholeChange (*this);

    const auto part = model.masterObject->getPart (masterProgramPart);
    const auto* bytes = static_cast<const uint8_t*> (part.getData());

    for (int ch = 0; ch < 16; ++ch)
    {
        // A part too short to name a channel's program leaves that channel alone.
        const auto at = (size_t) (ch * masterBytesPerChannel + 2);
        if (at + 1 >= part.getSize())
            break;

        const int id = (bytes[at] << 8) | bytes[at + 1];
        const int position = ch * 16 + 11;
        const int current = juce::jmax (1, parameterTable.getValue (position));

        if (id != current)
            setParameterFromInstrument (position, id, true, false);
    }
}
