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
bool writeBlockToFile (const void* bytes, size_t size, const juce::File& file);

/** Moves a file that could not be read out of the way of the next write of its path:
    it is renamed beside itself with ".rejected" appended (" (2)" and up before that
    suffix when such a file exists already). Returns where the file is now; an empty file
    object when it could not be moved. */
juce::File setAsideRefusedFile (const juce::File& file);

/** The whole content of a file; empty when the path is empty, missing or a folder. */
juce::MemoryBlock readFileToBlock (const juce::File& file);

/** The whole content of a file as text (decodeTextFileBytes); a text of fewer than 6
    characters reads as empty, like a missing file. */
juce::String readTextFile (const juce::File& file);

/** The text of a file's bytes: a leading UTF-8 byte-order mark is skipped, the rest
    decoded strictly (StrictUtf8), up to the first zero byte. */
juce::String decodeTextFileBytes (const juce::MemoryBlock& bytes);

/** Writes a text as UTF-8 without a byte-order mark, every lone line feed stored as
    CR LF, through writeBlockToFile. */
bool writeTextFile (const juce::File& file, const juce::String& text);

/** The bytes writeTextFile stores for a text. */
juce::MemoryBlock encodeTextFileBytes (const juce::String& text);

//==============================================================================
/** Selects a file dialog's title and wildcard pattern. */
enum FileDialogCode
{
    loadArrangementDialog = 8,
    saveArrangementDialog = 108,
    loadArrangementsDialog = 9,
    saveArrangementsDialog = 109,
    loadArrangementBankDialog = 10,
    saveArrangementBankDialog = 110,
    loadVstProgramDialog = 11,
    saveVstProgramDialog = 111
};

/** What one file dialog is asked to show. flags are juce::FileBrowserComponent's. */
struct FileDialogRequest
{
    juce::String title;
    juce::File startLocation;
    juce::String filter;
    int flags = 0;
};

/** The platform's file dialog behind a small interface, so that tests can answer it. */
class FileDialogRunner
{
public:
    virtual ~FileDialogRunner() = default;
    /** Shows the dialog modally; returns false when the user cancelled, else true with
        the chosen files in results. Message thread. */
    virtual bool run (const FileDialogRequest& request, juce::Array<juce::File>& results) = 0;
};

/** Replaces the platform's file dialog for the scope's length (tests). */
class ScopedFileDialogRunner
{
public:
    explicit ScopedFileDialogRunner (FileDialogRunner& runner);
    ~ScopedFileDialogRunner();

private:
    FileDialogRunner* previous;
    JUCE_DECLARE_NON_COPYABLE (ScopedFileDialogRunner)
};

/** Picks a user-chosen file in the platform's file dialog: the title and pattern come
    from a FileDialogCode, and the last confirmed path stays in chosenFile. Built as a
    local where a panel needs a file, and held by the editor. Message thread only. */
class FileMan
{
public:
    /** The direction characters of browse. */
    static constexpr int openDirection = 'b';
    static constexpr int saveDirection = 'c';

    FileMan() = default;

    /** Sets the title and the one pattern of a dialog code; an unknown code leaves no
        pattern. */
    void setUpDialog (int code);

    /** Runs one dialog; true when the user confirmed, and then chosenFile holds the
        path. A saved name without a real extension gets the dialog's extension. */
    bool browse (int direction, int code, const juce::String& initialName);

    /** The save dialog's extension rule: the pattern's extension is appended when the
        path's own extension, the dot included, has fewer than 3 characters. */
    static juce::String withDefaultExtension (const juce::String& path, const juce::String& pattern);

    juce::String dialogTitle;
    juce::StringArray patterns;
    juce::String chosenFile;

private:
    JUCE_DECLARE_NON_COPYABLE (FileMan)
};
