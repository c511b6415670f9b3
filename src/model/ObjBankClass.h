#pragma once

#include "model/ObjectStore.h"
#include "model/ObjectType.h"

/** A bank of one object type: holds that type's ObjectStore. The bank classes of
    programs, multis and FX chains add their own reads; the other types' banks are
    never loaded, so their stores stay empty and objects stored into them change
    nothing. */
class ObjBankClass
{
public:
    explicit ObjBankClass (int objectTypeCode) : objectType (objectTypeCode) {}
    virtual ~ObjBankClass() { store.clear(); }

    int getObjectType() const noexcept { return objectType; }

    ObjectStore store;

private:
    const int objectType;

    JUCE_DECLARE_NON_COPYABLE (ObjBankClass)
};

// The stores of the object types that the plug-in receives but never loads from a bank.
struct ObjKeyMapClass : ObjBankClass { ObjKeyMapClass() : ObjBankClass (ObjectType::keyMaps) {} };
struct ObjArpClass : ObjBankClass { ObjArpClass() : ObjBankClass (ObjectType::arpeggiator) {} };
struct ObjPatIntClass : ObjBankClass { ObjPatIntClass() : ObjBankClass (ObjectType::intonationTables) {} };
struct ObjPatShiftClass : ObjBankClass { ObjPatShiftClass() : ObjBankClass (ObjectType::shiftPatterns) {} };
struct ObjPatVelClass : ObjBankClass { ObjPatVelClass() : ObjBankClass (ObjectType::velocityPatterns) {} };
struct ObjAlgClass : ObjBankClass { ObjAlgClass() : ObjBankClass (ObjectType::algorithms) {} };
struct ObjSampleClass : ObjBankClass { ObjSampleClass() : ObjBankClass (ObjectType::samples) {} };
struct ObjSongClass : ObjBankClass { ObjSongClass() : ObjBankClass (ObjectType::songs) {} };

/** The multi-info store: the text the instrument keeps with each multi (its part 51).
    Callers hold MidiCntrState's lock. */
struct ObjMultiInfoClass : ObjBankClass
{
    ObjMultiInfoClass() : ObjBankClass (ObjectType::multiInfo) {}

    /** Stores the text of a received part-51 reply (without its 0xF0) under the multi's
        ID; an ID the store holds no place for changes nothing. */
    void storeReceivedObject (const juce::MemoryBlock& message);
    /** The stored text of a multi: bytes 0 and 128-255 left out, '@' as a blank. */
    juce::String getInfoText (int id) const;
};
