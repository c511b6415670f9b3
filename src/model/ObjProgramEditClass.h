#pragma once

#include <memory>
#include <juce_events/juce_events.h>

#include "model/SubObjLayerClass.h"
#include "model/SubObjProgramCommClass.h"
#include "model/VptData.h"

/** The edited program of one MIDI channel: the whole program image the channel plays,
    the channel's virtual parameter data, and the blocks that the instrument's edit
    replies deliver. Readers and writers hold MidiCntrState's lock. */
class ObjProgramEditClass : public juce::ChangeBroadcaster
{
public:
    enum ChangeCode
    {
        vptBlockChanged = 33,
        part2Reply = 35,
        part6BlockChanged = 36
    };

    ObjProgramEditClass();
    ~ObjProgramEditClass() override;

    /** Replaces the program image; announces nothing. */
    void setData (const juce::MemoryBlock& bytes) { data.replaceAll (bytes.getData(), bytes.getSize()); }

    juce::String getName() const;
    /** The 133 bytes of the common block, 0 past the program's end. */
    juce::Array<uint8_t> getCommonBlock() const;
    int getCategory() const noexcept;
    int getSubcategory() const noexcept;

    /** Position of the virtual parameter table, by the layer count read unsigned. */
    int getVptPosition() const noexcept;
    int getVptSize() const noexcept;
    int getVptMapSize() const noexcept;

    void setVptBlock (const juce::MemoryBlock& bytes);
    void setPart6Block (const juce::MemoryBlock& bytes);
    void notePart2Reply();
    /** Replaces a layer's bytes when that layer object exists. */
    void setLayerData (const juce::MemoryBlock& bytes, int layer);

    /** The byte at pos of the program image; 0 outside it. */
    int getByte (int pos) const noexcept
    {
        return pos >= 0 && (size_t) pos < data.getSize() ? (int) (uint8_t) data[(size_t) pos] : 0;
    }

    std::unique_ptr<VptData> vptData;
    std::unique_ptr<SubObjProgramCommClass> common;
    juce::OwnedArray<SubObjLayerClass> layers;
    juce::MemoryBlock part6Block;
    /** The change codes announced since they were last taken, each kept once, in the
        order first announced. */
    juce::Array<short> changeCodes;
    juce::MemoryBlock vptBlock;
    juce::MemoryBlock data;

private:
    void announce (int code);

    JUCE_DECLARE_NON_COPYABLE (ObjProgramEditClass)
};
