// The controller state's writing of the user bank files.
#include "core/MidiCntrState.h"

#include "storage/FileMan.h"

void MidiCntrState::saveUserBanks()
{
    // The MIDI input may still write received objects into the stores.
    const juce::ScopedLock sl (lock);

    // Only a bank that changed since it was read or last written is written: closing a
    // project does not rewrite megabytes that are already there, and an instance that
    // changed nothing does not overwrite what another one saved. A failed write leaves
    // that file as it was and the bank counted as changed; the next files are written
    // regardless.
    auto save = [] (ObjectStore& store, const juce::File& file)
    {
        if (store.isModified() && writeBlockToFile (store.getImageBytes(), store.getImageSize(), file))
            store.markSaved();
    };
    save (model.programBank->store, getProgramDataFile());
    save (model.setupBank->store, getMultiDataFile());
    save (model.fxChainBank->store, getFXChainDataFile());
    save (model.multiInfo.store, getMultiInfoDataFile());
}
