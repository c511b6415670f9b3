#pragma once

#include "model/MultiLayout.h"

/** One zone of the edited multi: its bytes and the positions its walk found, so that
    single fields of its short and long records can be read. Callers hold
    MidiCntrState's lock. */
class subObjZone
{
public:
    /** Keeps a copy of the zone and walks it when it has 1000 bytes or more; a shorter
        zone keeps the positions of the previous walk. */
    void setData (const juce::MemoryBlock& bytes, bool formatFlag);

    /** Field code % 100 of long record code / 100; 0 outside the records or the data. */
    int getLongRecordValue (int code) const noexcept;
    /** Field code % 10 of short record code / 10; 0 outside the records or the data. */
    int getShortRecordValue (int code) const noexcept;

    /** The byte at an offset of the zone; 0 outside it. */
    int getByte (int offset) const noexcept;

    bool formatFlag = true;
    juce::MemoryBlock data;
    int64_t variableStart = 0;
    int64_t variableEnd = 0;
    int64_t variableEndPlus45 = 0;
    int64_t firstLongPosition = 0;
    int64_t shortListAnchor = MultiLayout::shortListAnchor;
    int64_t shortCount = 0;
    int64_t longCount = 0;

private:
    int byteAt (int64_t pos) const noexcept;
    int signedByteAt (int64_t pos) const noexcept { return (int) (int8_t) byteAt (pos); }
    int signedWordAt (int64_t pos) const noexcept { return (int) (int16_t) ((byteAt (pos) << 8) | byteAt (pos + 1)); }
};
