// The object transfer and edit messages the plug-in sends: the request that reads one
// object back, store under an ID, and the program part writes into a channel.
#include "core/MidiCntrState.h"

#include "model/ObjectTransferMessages.h"
#include "model/ObjectType.h"

// Only a program or multi edit kind with a positive ID is requested; a program kind asks for an
// object of the programs type, and a multi kind for one of the multis type.
void MidiCntrState::requestObjectDump (int kind, int id)
{
    if (id <= 0 || (kind != ObjectTransferMessages::editProgram && kind != ObjectTransferMessages::editMulti))
        return;

    const int type = kind == ObjectTransferMessages::editProgram ? ObjectType::programs : ObjectType::multis;
    auto& transfer = *model.fifo;
    // The transfer state is filled before the request goes out, so a reply that comes back at once
    // finds first, last and current ID all equal to id, with offset 0, in receive-one mode.
    transfer.running = true;
    transfer.currentId = id;
    transfer.firstId = id;
    transfer.lastId = id;
    transfer.type = type;
    transfer.offset = 0;
    transfer.mode = TransferState::receiveOne;

    sendSysExBody (ObjectTransferMessages::buildObjectRequest (type, id));
}

void MidiCntrState::sendStoreUnderId (int command, int id, int value, const juce::String& name)
{
    if (id <= 0 || ports == nullptr)
        return;

    ports->sendSysExMessage (ObjectTransferMessages::buildStoreUnderId (ports->deviceId, command, id, value, name));
}

// Program 0's VPT table is written as part 4 of the channel; when the store holds no object 0, the
// table stays empty and the empty part is still sent.
void MidiCntrState::sendVptToChannel (int channel)
{
    juce::MemoryBlock table;
    {
        const juce::ScopedLock sl (lock);
        if (model.programBank->store.getObjectOffset (0) >= 0)
            model.programBank->getVptBlock (0, table);
    }
    sendSysExBody (ObjectTransferMessages::buildProgramPartWrite (channel, 4, ObjectTransferMessages::modeWrite, table));
}

// The table goes as part 4 and the map as part 5, while the common block with the name bytes
// appended goes as part 0 in data mode; an ID the store lacks sends three empty parts.
void MidiCntrState::sendProgramToChannel (int id, int channel, const juce::String&)
{
    juce::MemoryBlock table, map, common;
    {
        const juce::ScopedLock sl (lock);
        const auto& bank = *model.programBank;
        if (bank.store.getObjectOffset (id) >= 0)
        {
            bank.getVptBlock (id, table);
            bank.getVptMapBlock (id, map);

            juce::MemoryBlock name;
            bank.getCommonBlock (id, common);
            bank.getNameBytes (id, name);
            common.append (name.getData(), name.getSize());
        }
    }

    // Sent outside the lock: these messages can be longer than one 256-byte piece.
    using namespace ObjectTransferMessages;
    sendSysExBody (buildProgramPartWrite (channel, 4, modeWrite, table));
    sendSysExBody (buildProgramPartWrite (channel, 5, modeWrite, map));
    sendSysExBody (buildProgramPartWrite (channel, 0, modeData, common));
}
