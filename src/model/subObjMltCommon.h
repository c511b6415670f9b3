#pragma once

#include <juce_core/juce_core.h>

/** The 462-byte common part of the edited multi. Callers hold MidiCntrState's lock. */
class subObjMltCommon
{
public:
    void setData (const juce::MemoryBlock& bytes, bool flag)
    {
        data.replaceAll (bytes.getData(), bytes.getSize());
        formatFlag = flag;
    }

    /** The byte at an offset; 0 outside the data. */
    int getByte (int offset) const noexcept
    {
        return offset >= 0 && (size_t) offset < data.getSize() ? (int) (uint8_t) data[(size_t) offset] : 0;
    }

    /** Writes a name into bytes 0-19: a shorter name is padded with blanks. */
    void setName (const juce::MemoryBlock& name)
    {
        if (data.getSize() < 20)
            data.setSize (20, true);

        for (size_t i = 0; i < 20; ++i)
            data[i] = i < name.getSize() ? name[i] : ' ';
    }

    bool formatFlag = true;
    juce::MemoryBlock data;
};
