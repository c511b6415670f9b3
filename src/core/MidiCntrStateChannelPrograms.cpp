// The channel programs of the controller state: which program each MIDI channel plays
// and the channel block values derived from it.
#include "core/MidiCntrState.h"

void MidiCntrState::loadChannelProgram (int program, int channel)
{
    if (program <= 0 || channel < 0 || channel > 15)
        return;

    const juce::ScopedLock sl (lock);

    if (channel < channelProgram.size() && channelProgram[channel] == program)
        return;

    channelProgram.set (channel, program);

    auto& table = parameterTable;
    const auto base = channel * 16;
    table.setValue (base + 11, program);
    table.setValue (base + 14, program / 128);
    table.setValue (base + 15, program % 128);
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
    {
        const auto ch = (int) table.channel[position];
        int chains[3] = { table.getValue (ch * 16), table.getValue (ch * 16 + 3), table.getValue (ch * 16 + 6) };
        chains[(mode - 12)] = value;
        rebuildChannelParameterData (ch, chains[0], chains[1], chains[2]);
    }

    if (queueForHost)
        queueHostParameterChange (position, value);

    table.setValue (position, value);

    if (postEvent)
        postParameterEvent (position, value);
}

void MidiCntrState::rebuildChannelParameterData (int, int, int, int)
{
}

void MidiCntrState::syncChannelProgramsFromMaster()
{
}
