/*
 * Holds one channel's edited program image and the blocks that edit replies deliver. Reads go
 * through getByte, so any position past the image gives 0. Each setter stores its block and then
 * announces a change code, which a listener finds in changeCodes after the change message; setData
 * alone announces nothing. The table sizes are measured against the image's own length.
 */
#include "model/ObjProgramEditClass.h"

#include "model/ProgramLayout.h"
#include "platform/StrictUtf8.h"

ObjProgramEditClass::ObjProgramEditClass()
    : vptData (std::make_unique<VptData>()),
      common (std::make_unique<SubObjProgramCommClass>())
{
}

ObjProgramEditClass::~ObjProgramEditClass() = default;

juce::String ObjProgramEditClass::getName() const
{
    uint8_t kept[ProgramLayout::nameLength];
    size_t count = 0;
    for (int i = 0; i < ProgramLayout::nameLength; ++i)
    {
        const int c = getByte (i);
        if (c >= 1 && c <= 127)
            kept[count++] = (uint8_t) c;
    }
    return StrictUtf8::decode (kept, count);
}

juce::Array<uint8_t> ObjProgramEditClass::getCommonBlock() const
{
    juce::Array<uint8_t> block;
    // Positions past the image still add 0, so the block always has its full length.
    block.ensureStorageAllocated (ProgramLayout::commonLength);
    for (int i = 0; i < ProgramLayout::commonLength; ++i)
        block.add ((uint8_t) getByte (ProgramLayout::commonStart + i));
    return block;
}

int ObjProgramEditClass::getCategory() const noexcept
{
    return getByte (ProgramLayout::categoryByte);
}

int ObjProgramEditClass::getSubcategory() const noexcept
{
    return getByte (ProgramLayout::subcategoryByte);
}

int ObjProgramEditClass::getVptPosition() const noexcept
{
    return ProgramLayout::getVptPosition (getByte (ProgramLayout::layerCountByte));
}

int ObjProgramEditClass::getVptSize() const noexcept
{
    return ProgramLayout::getVptSize ([this] (int pos) { return getByte (pos); }, getVptPosition(), (int) data.getSize());
}

int ObjProgramEditClass::getVptMapSize() const noexcept
{
    // The map starts right after the table, so its position is the table position plus the table
    // size.
    return ProgramLayout::getVptMapSize ([this] (int pos) { return getByte (pos); },
                                         getVptPosition() + getVptSize(), (int) data.getSize());
}

void ObjProgramEditClass::announce (int code)
{
    // A code is kept once: what changed matters, not how often, and a long run of edit
    // replies must not grow the array while no listener takes the codes.
    changeCodes.addIfNotAlreadyThere ((short) code);
    sendChangeMessage();
}

void ObjProgramEditClass::setVptBlock (const juce::MemoryBlock& bytes)
{
    vptBlock.replaceAll (bytes.getData(), bytes.getSize());
    announce (vptBlockChanged);
}

void ObjProgramEditClass::setPart6Block (const juce::MemoryBlock& bytes)
{
    part6Block.replaceAll (bytes.getData(), bytes.getSize());
    announce (part6BlockChanged);
}

void ObjProgramEditClass::notePart2Reply()
{
    announce (part2Reply);
}

void ObjProgramEditClass::setLayerData (const juce::MemoryBlock& bytes, int layer)
{
    // Indexing an OwnedArray outside its range gives null, so an unknown layer is ignored and
    // announces nothing; otherwise the change code is the layer index itself.
    if (auto* target = layers[layer])
    {
        target->data.replaceAll (bytes.getData(), bytes.getSize());
        announce (layer);
    }
}
