/*
 * Moves the bank between the processor and files. Exports serialise the bank with BankChunk, or
 * one slot with ProgramChunk, and wrap the chunk in a VST file. Imports unwrap a file and store
 * its chunk or slot only after it passes a check. Each method returns false without touching the
 * bank when it cannot finish.
 */
#include "pages/library/PresetBankFiles.h"

#include "core/BankChunk.h"
#include "core/ProgramChunk.h"
#include "core/VoxletAudioProcessor.h"
#include "storage/FileMan.h"
#include "storage/VstPresetFile.h"

bool PresetBankFiles::exportBank (const juce::File& file)
{
    juce::MemoryBlock chunk;
    BankChunk::write (processor.cntrState.plugBank, chunk);
    return writeBlockToFile (VstPresetFile::buildBankFile (chunk), file);
}

bool PresetBankFiles::exportProgram (const juce::File& file, int slot)
{
    // A slot outside 0 to numSlots - 1 fails before any file is written.
    if (! juce::isPositiveAndBelow (slot, PlugBank::numSlots))
        return false;

    auto& bank = processor.cntrState.plugBank;
    juce::MemoryBlock slotBytes, chunk;
    bank.getSlot (slot, slotBytes);
    ProgramChunk::write (slotBytes, chunk);
    return writeBlockToFile (VstPresetFile::buildProgramFile (chunk, bank.getSlotName (slot).trimEnd()), file);
}

bool PresetBankFiles::importBank (const juce::File& file)
{
    const auto chunk = VstPresetFile::extractBankChunk (readFileToBlock (file));
    // An empty chunk means the file held no bank of this plug-in, and the bank stays as it was.
    if (chunk.isEmpty())
        return false;

    BankChunk::read (chunk.getData(), (int) chunk.getSize(), processor.cntrState.plugBank);
    return true;
}

bool PresetBankFiles::importProgram (const juce::File& file, int slot)
{
    if (! juce::isPositiveAndBelow (slot, PlugBank::numSlots))
        return false;

    const auto slotBytes = VstPresetFile::extractProgramSlot (readFileToBlock (file));
    // Only a 300-byte slot is stored; any other size leaves the slot unchanged.
    if (slotBytes.getSize() != 300)
        return false;

    processor.cntrState.plugBank.setSlot (slot, slotBytes);
    return true;
}
