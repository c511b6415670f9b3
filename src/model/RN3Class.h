#pragma once

#include <memory>
#include <optional>
#include <juce_core/juce_core.h>

#include "model/FIFO_Class.h"
#include "model/ObjBankClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjMasterClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ObjSetupBankClass.h"

/** Root of the instrument's object model: owns the object stores, the edited objects
    and the transfer state, and turns parameter values into their display texts.

    The banks and edited objects are public members, reached directly; getStore finds
    the store of an object type. Every access to them after start-up is made under
    MidiCntrState's lock, since the MIDI input thread writes them. */
class RN3Class
{
public:
    static constexpr int channelCount = 16;

    RN3Class();
    ~RN3Class();

    /** Loads the object bank of one object type (user file, else factory image): the
        programs, multis and FX chains; any other type does nothing. A user file that is
        not a bank of the type is set aside (renamed with ".rejected") so that the next
        save does not overwrite it; the result is then where it was kept (an empty file
        object when it could not be moved), and nothing otherwise. Creating thread,
        before the MIDI input is open. */
    std::optional<juce::File> loadObjectBank (int objectType);

    /** The store of an object type, or nullptr for a type the model keeps none of. */
    ObjectStore* getStore (int objectType) noexcept;
    const ObjectStore* getStore (int objectType) const noexcept;

    /** The edited program of a MIDI channel 0-15, or nullptr. */
    ObjProgramEditClass* getEditedProgram (int channel) const noexcept { return editedPrograms[channel]; }

    /** The display text of a value by display kind. Any thread: object names (kinds
        2001 and up) are read under the store lock. */
    juce::String getValueText (int displayKind, int value);
    /** The text of an object display kind (2001 and up): the object's number and name. */
    juce::String getObjectValueText (int displayKind, int value);

    /** The lock that serialises the stores with the MIDI input thread (MidiCntrState's);
        value texts read object names under it. Without one they read unlocked. */
    void setStoreLock (const juce::CriticalSection* lock) noexcept
    {
        storeLock = lock;
        fifo->setLock (lock);
    }

    /** Takes one of the instrument's own messages (without its 0xF0) while no transfer
        is routed: object replies go to the transfer state, edit replies into the edited
        programs, the edited multi, the master object and the banks; anything else is
        dropped. MIDI input thread; writes under the store lock. */
    void dispatchSysEx (const juce::MemoryBlock& message);

    //==============================================================================
    juce::OwnedArray<ObjProgramEditClass> editedPrograms;
    std::unique_ptr<ObjProgramBankClass> programBank;
    int currentMultiId = 1;
    std::unique_ptr<ObjSetupBankClass> setupBank;
    std::unique_ptr<ObjMultiClass> editedMulti;
    std::unique_ptr<ObjFXChainClass> fxChainBank;
    std::unique_ptr<ObjMasterClass> masterObject;
    /** The transfer state: the reply the MIDI input stored and the running transfer. */
    std::unique_ptr<FIFO_Class> fifo = std::make_unique<FIFO_Class>();

    ObjKeyMapClass keyMaps;
    ObjArpClass arpeggiators;
    ObjPatIntClass intonationTables;
    ObjPatShiftClass shiftPatterns;
    ObjPatVelClass velocityPatterns;
    ObjAlgClass algorithms;
    ObjSampleClass samples;
    ObjSongClass songs;
    ObjMultiInfoClass multiInfo;

private:
    const juce::CriticalSection* storeLock = nullptr;

    JUCE_DECLARE_NON_COPYABLE (RN3Class)
};
