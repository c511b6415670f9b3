#pragma once

#include <juce_core/juce_core.h>

//==============================================================================
// The settings folder and the whole-file routines through which the plug-in's own
// data files reach the disk. The folder "Voxlet ZQ 6" lies beside the user's
// application-data folder, not inside it. Every function here keeps no state and
// runs on whichever thread calls it (the thread that builds or destroys the
// processor, or the message thread).

/** The user's application-data folder; an empty file object when it is unknown. */
juce::File getAppDataFolder();

/** The settings folder's relative name followed by the platform's separator. */
juce::String getSettingsPrefix();

/** The settings folder itself; an empty file object when the application-data folder
    is unknown, so that nothing is ever read from or written to a relative path. */
juce::File getSettingsFolder();

/** A file of the settings folder by name; empty when the folder is unknown. */
juce::File getSettingsFolderFile (const juce::String& fileName);

// One path function per data file of the settings folder. They create nothing.
juce::File getSettingsFile();
juce::File getPortsFile();
juce::File getProgramDataFile();
juce::File getMultiDataFile();
juce::File getFXChainDataFile();
juce::File getMultiInfoDataFile();
juce::File getPresetFile();
juce::File getPresetBankFile();

/** Writes a block as the whole new content of a file: the bytes go to a temporary
    file in the same folder, which then replaces the old file in one rename, so a
    failure never leaves the old file deleted or half written. Missing folders above
    the file are created. Returns true only when the whole new file is in place; a
    folder in place of the file is left alone and gives false. */
bool writeBlockToFile (const juce::MemoryBlock& block, const juce::File& file);

/** The whole content of a file; empty when the path is empty, missing or a folder. */
juce::MemoryBlock readFileToBlock (const juce::File& file);

/** The whole content of a file as text; a text of fewer than 6 characters reads as
    empty, like a missing file. */
juce::String readTextFile (const juce::File& file);

/** Writes a text as UTF-8 without a byte-order mark, every lone line feed stored as
    CR LF, through writeBlockToFile. */
bool writeTextFile (const juce::File& file, const juce::String& text);

/** The bytes writeTextFile stores for a text. */
juce::MemoryBlock encodeTextFileBytes (const juce::String& text);
