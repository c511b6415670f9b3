#pragma once

#include <juce_events/juce_events.h>

#include "model/ObjBankClass.h"

/** The program bank: the program store and the reads that the channel programs, the
    program selector and the transfer dialogs need, by program ID. Every read stays
    inside the program's own bytes (0 past them). Callers hold MidiCntrState's lock. */
class ObjProgramBankClass : public ObjBankClass, public juce::ChangeBroadcaster
{
public:
    /** Change code sent when a received program table block arrives. */
    static constexpr int receivedTableChange = 33;

    ObjProgramBankClass() : ObjBankClass (ObjectType::programs) {}

    bool hasProgram (int id) const noexcept { return store.hasObject (id); }
    juce::String getProgramName (int id) const;
    void getNameBytes (int id, juce::MemoryBlock& block) const;
    void getCommonBlock (int id, juce::MemoryBlock& block) const;

    /** Position of the program's virtual parameter table. */
    int getVptPosition (int id) const noexcept;
    int getVptSize (int id) const noexcept;
    void getVptBlock (int id, juce::MemoryBlock& block) const;
    int getVptMapSize (int id) const noexcept;
    void getVptMapBlock (int id, juce::MemoryBlock& block) const;

    /** The layer count, byte 60, read unsigned. */
    int getLayerCount (int id) const noexcept;
    bool isOrganProgram (int id) const noexcept;
    int getCategory (int id) const noexcept;
    int getSubcategory (int id) const noexcept;

    /** Keeps a received block for a program the store holds and announces it (change
        code 33); the stored program itself is not changed. MIDI input thread, under the
        controller state's lock. */
    void setReceivedBlock (const juce::MemoryBlock& bytes, int id);

    juce::MemoryBlock receivedBlock;
    int changeCode = 0;
    int receivedId = 0;

private:
    uint8_t byteAt (int id, int pos) const noexcept { return store.getObjectByte (id, pos); }
    void copyBytes (int id, int start, int count, juce::MemoryBlock& block) const;
};
