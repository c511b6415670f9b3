// Hands arbitrary bytes to the .fxb and .fxp import as a file's content. The first byte
// chooses a position at which a chunk marker is put, so that the taking of the chunk
// behind it is reached.
#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/BankChunk.h"
#include "core/PlugBank.h"
#include "storage/VstPresetFile.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    juce::MemoryBlock file (data, size);
    if (size > 1)
    {
        const auto marker = (data[0] & 1) != 0 ? VstPresetFile::bankMarker : VstPresetFile::programMarker;
        const auto length = std::strlen (marker);
        const auto at = (size_t) data[1] * 2;
        if (at + length <= size)
            file.copyFrom (marker, (int) at, length);
    }

    const auto chunk = VstPresetFile::extractBankChunk (file);
    fuzzCheck (chunk.isEmpty() || chunk.getSize() == (size_t) BankChunk::size);

    const auto slot = VstPresetFile::extractProgramSlot (file);
    fuzzCheck (slot.isEmpty() || slot.getSize() == 300);

    static auto* bank = new PlugBank();
    if (! chunk.isEmpty())
        BankChunk::read (chunk.getData(), (int) chunk.getSize(), *bank);
    if (! slot.isEmpty())
        bank->setSlot (0, slot);
    fuzzCheck (bank->bank.getSize() == (size_t) PlugBank::bankSize);

    return 0;
}
