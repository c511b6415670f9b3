// What the instrument sends: notes, controllers, program changes, pitch bend and
// pressure update the parameters, the host's MIDI output and the editor's queues;
// system-exclusive messages are gathered and dispatched by their header.
#include "core/MidiCntrState.h"

namespace
{
int channelOf (int status) noexcept
{
    return status >= 0xF0 ? 255 : (status & 0x0F);
}
} // namespace

bool MidiCntrState::passesToHost (const juce::uint8* data, int size) const
{
    const int status = data[0];
    const int type = status & 0xF0;

    if (parameterTable.getModule() == ModuleKind::vst2)
    {
        if (! instrumentToHost || status == 0xF0 || status == 0xF8)
            return false;
        if (type == 0xB0)
            return size > 1 && (data[1] == 0 || data[1] == 1 || data[1] == 32);
        return true;
    }

    switch (type)
    {
        case 0x80:
        case 0x90:
        case 0xC0: return true;
        case 0xB0: return size > 1 && (data[1] == 1 || data[1] == 32);
        default:   return false;
    }
}

void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const auto size = message.getRawDataSize();
    if (data == nullptr || size < 1)
        return;

    const juce::ScopedLock sl (lock);

    const int status = data[0];
    const int type = status & 0xF0;
    const int ch = channelOf (status);
    const bool vst2 = parameterTable.getModule() == ModuleKind::vst2;

    if (passesToHost (data, size))
        queueHostMidi (message);

    // Clock from the instrument is ignored (in the VST2 module only while it passes
    // messages on; otherwise it is one more system message).
    if (status == 0xF8 && (! vst2 || instrumentToHost))
        return;

    // Stored before the host is told: the host's report of the value then finds it
    // unchanged and does not send it back to the instrument.
    auto storeAndReport = [this] (int position, int value)
    {
        parameterTable.setValue (position, value);
        queueHostParameterChange (position, value);
    };

    if (! vst2 && size >= 3 && type == 0xA0)
        storeAndReport (ParameterTable::polyPressureBase + ch * 128 + (data[1] & 0x7F), data[2] & 0x7F);
    else if (! vst2 && size >= 2 && type == 0xD0)
        storeAndReport (ParameterTable::channelPressureBase + ch, data[1] & 0x7F);
    else if (! vst2 && size >= 3 && type == 0xE0)
        storeAndReport (ParameterTable::pitchBendBase + ch, (data[2] & 0x7F) * 128 + (data[1] & 0x7F));

    if (type == 0x80 || type == 0x90 || (type == 0xB0 && size > 1 && data[1] == 123))
    {
        handleNoteMessage (message);
    }
    else if (type == 0xB0)
    {
        handleControllerMessage (message);
    }
    else if (type == 0xC0)
    {
        handleProgramChange (message);
    }
    else if (type == 0xE0)
    {
        const int bend = size >= 3 ? (data[2] & 0x7F) * 128 + (data[1] & 0x7F) : 0;
        postStateCode ((int) ((0xE0u << 24) | ((uint32_t) ch << 16) | (uint32_t) bend));
    }
    else if (status == 0xF0)
    {
        sysexGather.clearQuick();
        sysexGather.addArray (data, juce::jmin (size, maxGatheredSysEx));
        gatherTest();
    }
    else
    {
        if (! sysexGather.isEmpty())
        {
            // A message that never ends is dropped rather than grown without bound.
            if (sysexGather.size() + size > maxGatheredSysEx)
                sysexGather.clear();
            else
                sysexGather.addArray (data, size);
        }
        gatherTest();
    }
}

void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double)
{
    const juce::ScopedLock sl (lock);
    if (! sysexGather.isEmpty())
        flushGathered();
}

void MidiCntrState::flushGathered()
{
    juce::MemoryBlock gathered (sysexGather.getRawDataPointer(), (size_t) sysexGather.size());
    sysexGather.clearQuick();
    handleSysEx (std::move (gathered));
}

void MidiCntrState::gatherTest()
{
    if (! sysexGather.isEmpty() && sysexGather.getFirst() == 0xF0 && sysexGather.getLast() == 0xF7)
        flushGathered();
}

void MidiCntrState::handleNoteMessage (const juce::MidiMessage& m)
{
    const auto* data = m.getRawData();
    if (m.getRawDataSize() < 3)
        return;

    const int type = data[0] & 0xF0;
    const int ch = data[0] & 0x0F;
    const int note = data[1];
    const int velocity = data[2];

    if (type == 0x90 && velocity > 0)
        postStateCode (makeStateCode (0x90, ch, note, velocity));
    else if (type == 0x80 || type == 0x90)
        postStateCode (makeStateCode (0x80, ch, note, 0));
}

void MidiCntrState::handleControllerMessage (const juce::MidiMessage& m)
{
    const auto* data = m.getRawData();
    if (m.getRawDataSize() < 3)
        return;

    const int ch = data[0] & 0x0F;
    const int cc = data[1] & 0x7F;
    const int v = data[2] & 0x7F;

    if (cc == 32)
        instrumentBank.set (ch, (uint8_t) v);

    const auto p = ParameterTable::controller (ch, cc);
    if (v != parameterTable.getValue (p))
    {
        parameterTable.setValue (p, v);
        queueHostParameterChange (p, v);
        postParameterEvent (p, v);
    }

    if (cc == 1)
        postStateCode (makeStateCode (0xB0, ch, 1, v));
}

void MidiCntrState::handleProgramChange (const juce::MidiMessage& m)
{
    const auto* data = m.getRawData();
    if (m.getRawDataSize() < 2)
        return;

    const int ch = data[0] & 0x0F;
    instrumentProgram.set (ch, (uint8_t) (data[1] & 0x7F));

    const int id = instrumentBank[ch] * 128 + instrumentProgram[ch];
    if (id == lastInstrumentProgram[ch])
        return;

    lastInstrumentProgram.set (ch, (int16_t) id);
    const auto p = ch * 16 + 11;

    if (programChangeWithAutomation)
        setParameterFromInstrument (p, id, true, false);
    else
    {
        const bool changed = id != parameterTable.getValue (p);
        applyChannelProgram (p, id, changed, changed);
    }
}

void MidiCntrState::handleSysEx (juce::MemoryBlock message)
{
    const auto* m = static_cast<const juce::uint8*> (message.getData());
    const auto size = message.getSize();

    if (size > 3 && m[3] == 0x06 && m[1] == 0x7E)
    {
        handleIdentityReply (std::move (message));
        return;
    }

    // The instrument's own messages; the manufacturer byte and device ID are not tested.
    if (size > 3 && m[2] == 0x46 && m[3] == 0x08)
        dispatchOwnMessage (juce::MemoryBlock (m + 1, size - 1));
}

void MidiCntrState::dispatchOwnMessage (const juce::MemoryBlock& body)
{
    const auto* b = static_cast<const juce::uint8*> (body.getData());

    // While a transfer engine reads objects, every own message is its reply.
    if (transferRouting.load())
    {
        model.fifo->storeReply (body);
        return;
    }

    model.dispatchSysEx (body);

    // After a master edit of part 3 the channel programs follow the master object.
    if (body.getSize() >= 10 && b[4] == 4 && b[8] == 3)
        syncChannelProgramsFromMaster();
}
