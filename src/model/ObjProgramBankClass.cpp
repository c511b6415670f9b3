/*
 * Reads a stored program by ID through the store's object bytes: its name, its common block, its
 * category bytes, and its virtual parameter table with the map that follows it. Every byte goes
 * through byteAt, which gives 0 past the object's end, so short or missing programs read as zeros
 * instead of failing. The table's position comes from the layer count. ProgramLayout works out the
 * table's size and the map's size by reading the program's bytes, and the map begins where the
 * table ends.
 */
#include "model/ObjProgramBankClass.h"

#include "model/ProgramLayout.h"
#include "platform/StrictUtf8.h"

juce::String ObjProgramBankClass::getProgramName (int id) const
{
    uint8_t kept[ProgramLayout::nameLength];
    size_t count = 0;
    for (int i = 0; i < ProgramLayout::nameLength; ++i)
    {
        // Bytes 0 and above 127 are skipped rather than ending the name, so a blank-padded or
        // zero-filled field still yields its printable characters.
        const auto c = byteAt (id, i);
        if (c >= 1 && c <= 127)
            kept[count++] = (uint8_t) c;
    }
    return StrictUtf8::decode (kept, count);
}

void ObjProgramBankClass::copyBytes (int id, int start, int count, juce::MemoryBlock& block) const
{
    // A negative count gives an empty block.
    block.setSize ((size_t) juce::jmax (0, count));
    for (int i = 0; i < count; ++i)
        block[(size_t) i] = (char) byteAt (id, start + i);
}

void ObjProgramBankClass::getNameBytes (int id, juce::MemoryBlock& block) const
{
    copyBytes (id, 0, ProgramLayout::nameLength, block);
}

void ObjProgramBankClass::getCommonBlock (int id, juce::MemoryBlock& block) const
{
    copyBytes (id, ProgramLayout::commonStart, ProgramLayout::commonLength, block);
}

int ObjProgramBankClass::getVptPosition (int id) const noexcept
{
    return ProgramLayout::getVptPosition (getLayerCount (id));
}

int ObjProgramBankClass::getVptSize (int id) const noexcept
{
    return ProgramLayout::getVptSize ([this, id] (int pos) { return (int) byteAt (id, pos); },
                                      getVptPosition (id), store.getObjectSize (id));
}

void ObjProgramBankClass::getVptBlock (int id, juce::MemoryBlock& block) const
{
    copyBytes (id, getVptPosition (id), getVptSize (id), block);
}

int ObjProgramBankClass::getVptMapSize (int id) const noexcept
{
    return ProgramLayout::getVptMapSize ([this, id] (int pos) { return (int) byteAt (id, pos); },
                                         getVptPosition (id) + getVptSize (id), store.getObjectSize (id));
}

void ObjProgramBankClass::getVptMapBlock (int id, juce::MemoryBlock& block) const
{
    copyBytes (id, getVptPosition (id) + getVptSize (id), getVptMapSize (id), block);
}

int ObjProgramBankClass::getLayerCount (int id) const noexcept
{
    return byteAt (id, ProgramLayout::layerCountByte);
}

bool ObjProgramBankClass::isOrganProgram (int id) const noexcept
{
    return byteAt (id, ProgramLayout::engineTypeByte) == ProgramLayout::organEngine;
}

int ObjProgramBankClass::getCategory (int id) const noexcept
{
    return byteAt (id, ProgramLayout::categoryByte);
}

int ObjProgramBankClass::getSubcategory (int id) const noexcept
{
    return byteAt (id, ProgramLayout::subcategoryByte);
}

void ObjProgramBankClass::setReceivedBlock (const juce::MemoryBlock& bytes, int id)
{
    // getObjectOffset gives -1 for IDs without an object of at least 21 bytes; blocks for those
    // IDs are dropped without a change message.
    if (store.getObjectOffset (id) == -1)
        return;

    receivedBlock.replaceAll (bytes.getData(), bytes.getSize());
    receivedId = id;
    changeCode = receivedTableChange;
    sendChangeMessage();
}
