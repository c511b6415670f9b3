/*
 * Writes the bank as a 17+10 = 27-byte header followed by the slot bytes; reading skips those 27
 * header bytes and hands the rest to PlugBank.
 */
#include "core/BankChunk.h"

#include "core/PlugBank.h"

void BankChunk::write (const PlugBank& bank, juce::MemoryBlock& dest)
{
    dest.append ("ZQ6___Plugin_Bank", 17);
    dest.append ("Version100", 10);
    dest.append (bank.bank.getData(), bank.bank.getSize());
}

void BankChunk::read (const void* data, int dataSize, PlugBank& bank)
{
    if (data == nullptr || dataSize <= headerSize)
        return;

    bank.readSlots (static_cast<const char*> (data) + headerSize, (size_t) (dataSize - headerSize));
}
