#pragma once

#include <juce_events/juce_events.h>

#include "model/subObjMltCommon.h"
#include "model/subObjZone.h"

/** The edited multi: one multi's bytes split into its common part and its 16 zones, with
    the getters the zone editor reads single parameters through and the setters that the
    instrument's edit replies use. Each setter adds its change code (each code is kept
    once) and sends a change message; the listener copies and clears the codes.

    Loaded at start-up and by the setup page (message thread); zones are replaced by edit
    replies on the MIDI input thread. Readers and writers hold MidiCntrState's lock. */
class ObjMultiClass : public juce::ChangeBroadcaster
{
public:
    static constexpr int zoneCount = 16;
    static constexpr int commonSize = 462;
    static constexpr int firstZoneOffset = 462;

    enum ChangeCode
    {
        headChanged = 16,
        commonSettingsChanged = 17,
        part51Changed = 200
    };

    ObjMultiClass();
    ~ObjMultiClass() override;

    /** Takes a multi: its bytes, the common part and the zones the multi declares (at
        most 16); zones past its count keep what they held. */
    void loadFromData (const juce::MemoryBlock& bytes);

    /** One parameter value by section, zone and number; 0 for anything not in the tables. */
    int getParameter (int section, int zone, int number) const;

    /** Replaces one zone's bytes (index 0 up to the zone count + 1, below 16); any other
        index is ignored. Change code: the zone index. */
    void setZoneData (const juce::MemoryBlock& bytes, int zone);
    /** Copies a block of exactly 394 bytes into common bytes 68-461. Change code 17. */
    void setCommonSettings (const juce::MemoryBlock& block);
    /** Writes the name into the common part and a 45-byte block into common bytes 23-67. Change code 16. */
    void setCommonHead (const juce::MemoryBlock& name, const juce::MemoryBlock& block);
    /** Keeps the instrument's part 51 block. Change code 200. */
    void setPart51Block (const juce::MemoryBlock& block);

    /** Indexes the zones, then a copy of a zone's bytes (bytes past the data as 0). */
    juce::MemoryBlock getZoneBlock (int zone);
    /** Indexes the zones, then a zone's offset in the multi (462 for zone 0) or its size. */
    int getZoneOffset (int zone);
    int getZoneSize (int zone);
    /** The first 462 bytes of the multi (bytes past the data read 0). */
    juce::MemoryBlock getCommonBlock() const;

    /** Fills the zone offsets and sizes by walking the zones of a multi of 1000 bytes or more. */
    void indexZones();

    /** The change codes since the last call, which clears them. */
    juce::Array<short> takeChangeCodes();

    std::unique_ptr<subObjMltCommon> common;
    juce::OwnedArray<subObjZone> zones;
    juce::MemoryBlock part51Block;
    /** The change codes announced since they were last taken, each kept once, in the
        order first announced. */
    juce::Array<short> changeCodes;
    juce::MemoryBlock data;
    juce::Array<int> zoneOffsets;
    juce::Array<int> zoneSizes;

private:
    void announce (int code);
    juce::MemoryBlock copyRange (int64_t offset, int64_t size) const;
    int getCommonParameter (int section, int zone, int number) const;
    int getZoneParameter (int section, const subObjZone& z, int number) const;

    JUCE_DECLARE_NON_COPYABLE (ObjMultiClass)
};
