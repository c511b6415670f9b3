// The controller state's writing of the user bank files.
#include "core/MidiCntrState.h"

#include "storage/FileMan.h"

void MidiCntrState::saveUserBanks()
{
    // The MIDI input may still write received objects into the stores.
    const juce::ScopedLock sl (lock);

    // A failed write leaves that file as it was; the next files are written regardless.
    writeBlockToFile (model.programBank->store.getData(), getProgramDataFile());
    writeBlockToFile (model.setupBank->store.getData(), getMultiDataFile());
    writeBlockToFile (model.fxChainBank->store.getData(), getFXChainDataFile());
    writeBlockToFile (model.multiInfo.store.getData(), getMultiInfoDataFile());
}
