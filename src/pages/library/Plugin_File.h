#pragma once

#include "pages/library/ArrangementListView.h"
#include "pages/library/PresetBankFiles.h"

class VoxletAudioProcessor;

/** The preset bank panel's list: one row per slot of the processor's 64-slot bank,
    named from the bank at every paint, and the file dialogs of the bank's exchange
    with VST bank and program files. Message thread only. */
class Plugin_File : public ArrangementListView
{
public:
    explicit Plugin_File (VoxletAudioProcessor& processor);

    enum class FileResult { cancelled, done, failed };

    /** SAVE BANK: a save dialog, then the bank file. */
    FileResult saveBankFile();
    /** LOAD BANK: an open dialog, then the bank file's bank. */
    FileResult loadBankFile();
    /** SAVE PRESET: a save dialog proposing the slot's name, then the program file. */
    FileResult savePresetFile (int slot);
    /** LOAD PRESET: an open dialog, then the program file's arrangement into the slot. */
    FileResult loadPresetFile (int slot);

    bool modified = false;

protected:
    juce::String getRowName (int slot) const override;

private:
    VoxletAudioProcessor& processor;
    PresetBankFiles files;
};
