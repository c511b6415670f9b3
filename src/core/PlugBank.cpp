/*
 * Keeps the 64 fixed-size arrangement slots in one contiguous block and checks every slot index. A
 * bad index reads nothing and writes nothing. applySlot and captureSlot pass values between a slot
 * and the parameter table through currentSlot, which holds the slot applied or captured last.
 */
#include "core/PlugBank.h"

#include "core/ParameterTable.h"

namespace
{
bool isSlotIndex (int i) noexcept
{
    return i >= 0 && i < PlugBank::numSlots;
}
} // namespace

PlugBank::PlugBank()
{
    setDefaultBank();
}

void PlugBank::setDefaultBank()
{
    bank.reset();
    for (int i = 0; i < numSlots; ++i)
        bank.append (buildDefaultSlot (i).getData(), ArrangementSlot::size);
}

void PlugBank::getSlot (int i, juce::MemoryBlock& block) const
{
    // The block is resized even for a bad index; in that case nothing is copied into it.
    block.setSize (ArrangementSlot::size, true);

    if (isSlotIndex (i))
        block.copyFrom (slotData (i), 0, ArrangementSlot::size);
}

void PlugBank::setSlot (int i, const juce::MemoryBlock& block)
{
    if (isSlotIndex (i))
        memcpy (slotData (i), block.getData(), juce::jmin (block.getSize(), (size_t) ArrangementSlot::size));
}

juce::String PlugBank::getSlotName (int i) const
{
    return isSlotIndex (i) ? ArrangementSlot::readName (slotData (i)) : juce::String();
}

void PlugBank::renameSlot (int i, const juce::String& name)
{
    if (isSlotIndex (i))
        ArrangementSlot::writeName (slotData (i), name);
}

void PlugBank::applySlot (const juce::MemoryBlock& slot, ParameterTable& values)
{
    currentSlot = slot;
    ArrangementSlot::applyValues (static_cast<const uint8_t*> (slot.getData()), slot.getSize(), values);
}

void PlugBank::captureSlot (juce::MemoryBlock& out, const ParameterTable& values, const juce::String& name, int i)
{
    // No full slot has been applied yet, so slot i supplies the bytes that the capture does not
    // overwrite.
    if (currentSlot.getSize() != (size_t) ArrangementSlot::size)
        getSlot (i, currentSlot);

    auto* slot = static_cast<uint8_t*> (currentSlot.getData());
    ArrangementSlot::writeName (slot, name);
    ArrangementSlot::captureValues (slot, values);

    out = currentSlot;
}

void PlugBank::readSlots (const void* data, size_t size)
{
    if (data == nullptr)
        return;

    // A trailing partial slot is dropped: with 300-byte slots, 650 bytes copy 2 slots.
    const auto wholeSlots = juce::jmin (size / (size_t) ArrangementSlot::size, (size_t) numSlots);
    memcpy (bank.getData(), data, wholeSlots * (size_t) ArrangementSlot::size);
}
