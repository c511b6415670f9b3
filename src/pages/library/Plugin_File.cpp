/*
 * Lists the bank's slots and runs the preset bank tab's file dialogs. Each file command opens a
 * FileMan dialog and returns cancelled when the dialog is dismissed. Otherwise it hands the chosen
 * file to PresetBankFiles and maps true or false to done or failed. Bank saves and loads clear
 * modified when they succeed, and loads repaint because slot names can change.
 */
#include "pages/library/Plugin_File.h"

#include "core/VoxletAudioProcessor.h"
#include "storage/FileMan.h"

Plugin_File::Plugin_File (VoxletAudioProcessor& p) : processor (p), files (p)
{
    // Row i is slot i, from 0 to numSlots - 1, so a selected row serves directly as a slot index.
    juce::Array<int> slots;
    for (int i = 0; i < PlugBank::numSlots; ++i)
        slots.add (i);
    setRows (slots);
}

juce::String Plugin_File::getRowName (int slot) const
{
    return processor.cntrState.plugBank.getSlotName (slot);
}

namespace
{
Plugin_File::FileResult resultOf (bool ok)
{
    return ok ? Plugin_File::FileResult::done : Plugin_File::FileResult::failed;
}

/** A proposed file name that every file system takes. */
juce::String legalName (const juce::String& name)
{
    // createLegalFileName removes characters that file names cannot hold.
    return juce::File::createLegalFileName (name);
}
} // namespace

Plugin_File::FileResult Plugin_File::saveBankFile()
{
    FileMan chooser;
    if (! chooser.browse (FileMan::saveDirection, saveArrangementBankDialog, legalName ("Untitled")))
        return FileResult::cancelled;
    const auto ok = files.exportBank (juce::File (chooser.chosenFile));
    if (ok)
        modified = false;
    repaint();
    return resultOf (ok);
}

Plugin_File::FileResult Plugin_File::loadBankFile()
{
    FileMan chooser;
    if (! chooser.browse (FileMan::openDirection, loadArrangementBankDialog, {}))
        return FileResult::cancelled;
    const auto ok = files.importBank (juce::File (chooser.chosenFile));
    if (ok)
        modified = false;
    repaint();
    return resultOf (ok);
}

Plugin_File::FileResult Plugin_File::savePresetFile (int slot)
{
    FileMan chooser;
    // The slot name is proposed without its padding, so the file name has no trailing spaces.
    const auto name = legalName (processor.cntrState.plugBank.getSlotName (slot).trimEnd());
    if (! chooser.browse (FileMan::saveDirection, saveVstProgramDialog, name))
        return FileResult::cancelled;
    // Saving a program changes nothing in the bank, so the list is not repainted.
    return resultOf (files.exportProgram (juce::File (chooser.chosenFile), slot));
}

Plugin_File::FileResult Plugin_File::loadPresetFile (int slot)
{
    FileMan chooser;
    if (! chooser.browse (FileMan::openDirection, loadVstProgramDialog, {}))
        return FileResult::cancelled;
    const auto ok = files.importProgram (juce::File (chooser.chosenFile), slot);
    repaint();
    return resultOf (ok);
}
