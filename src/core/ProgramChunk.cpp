#include "core/ProgramChunk.h"

#include "core/ArrangementSlot.h"

namespace
{
constexpr char headerText[] = "ZQ6___PluginSettings";
constexpr int headerTextSize = 20;
} // namespace

void ProgramChunk::write (const juce::MemoryBlock& slot, juce::MemoryBlock& dest)
{
    dest.append (headerText, headerTextSize);
    dest.append ("Version100", 10);

    juce::MemoryBlock whole (slot);
    whole.setSize (ArrangementSlot::size, true);
    dest.append (whole.getData(), whole.getSize());
}

bool ProgramChunk::read (const void* data, int dataSize, juce::MemoryBlock& slot)
{
    // The version text is not compared; a chunk too short for its slot is ignored.
    if (data == nullptr || dataSize < size || memcmp (data, headerText, headerTextSize) != 0)
        return false;

    slot.replaceAll (static_cast<const char*> (data) + headerSize, ArrangementSlot::size);
    return true;
}
