/*
 * Resolves the settings folder's paths and moves whole files between disk and memory. Writes go
 * through a temporary file that then replaces the target, reads load the whole file, and the text
 * helpers add UTF-8 decoding and CR LF line ends on top. FileMan runs the file dialogs:
 * setUpDialog takes a title and pattern from dialogKinds, and browse builds a request for the
 * runner set by ScopedFileDialogRunner, or else for the platform's dialog.
 */
#include "storage/FileMan.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include "platform/AppDataFolder.h"
#include "platform/StrictUtf8.h"

juce::File getAppDataFolder()
{
    return getApplicationDataFolder();
}

juce::String getSettingsPrefix()
{
    return juce::String ("Voxlet ZQ 6") + juce::File::getSeparatorString();
}

// Because the prefix ends in a separator, the sibling name reaches into the settings folder: an
// application-data folder /home/u/.config and a name x.dat give /home/u/<settings folder>/x.dat.
juce::File getSettingsFolderFile (const juce::String& fileName)
{
    const auto appData = getAppDataFolder();

    if (appData.getFullPathName().isEmpty() || fileName.isEmpty())
        return {};

    // The folder is the application-data folder's sibling, not its child.
    return appData.getSiblingFile (getSettingsPrefix() + fileName);
}

juce::File getSettingsFolder()
{
    const auto appData = getAppDataFolder();

    if (appData.getFullPathName().isEmpty())
        return {};

    return appData.getSiblingFile ("Voxlet ZQ 6");
}

juce::File getSettingsFile()      { return getSettingsFolderFile ("talmipzq6.dat"); }
juce::File getPortsFile()         { return getSettingsFolderFile ("zq6ports.dat"); }
juce::File getProgramDataFile()   { return getSettingsFolderFile ("ZQ6_Program Data.dat"); }
juce::File getMultiDataFile()     { return getSettingsFolderFile ("ZQ6_Multi Data.dat"); }
juce::File getFXChainDataFile()   { return getSettingsFolderFile ("ZQ6_FX Chain Data.dat"); }
juce::File getMultiInfoDataFile() { return getSettingsFolderFile ("ZQ6_Multi Info Data.dat"); }
juce::File getPresetFile()        { return getSettingsFolderFile (juce::String ("preset") + ".zq6_arr"); }
juce::File getPresetBankFile()    { return getSettingsFolderFile (juce::String ("preset bank") + ".zq6_arrbank"); }

//==============================================================================
namespace
{
bool isUsablePath (const juce::File& file)
{
    return file.getFullPathName().isNotEmpty();
}

/** Replaces target by source in one step (a rename on POSIX, ReplaceFileW on Windows).
    juce::File hands the path to the platform in its own encoding (wide characters on
    Windows), so folder and file names outside ASCII work everywhere. */
bool renameOver (const juce::File& source, const juce::File& target)
{
    return source.replaceFileIn (target);
}
} // namespace

bool writeBlockToFile (const juce::MemoryBlock& block, const juce::File& file)
{
    return writeBlockToFile (block.getData(), block.getSize(), file);
}

bool writeBlockToFile (const void* bytes, size_t size, const juce::File& file)
{
    if (! isUsablePath (file) || file.isDirectory())
        return false;

    const auto folder = file.getParentDirectory();
    if (! folder.createDirectory().wasOk())
        return false;

    // The temporary file sits in the target's own folder, so the replace stays on one volume. Its
    // name is the target's with a leading dot and a .tmp suffix, and a number is added when that
    // name is taken.
    const auto temp = folder.getNonexistentChildFile ("." + file.getFileName() + ".tmp", {}, false);

    bool written = false;
    {
        // The stream lives only inside this block, so the temporary file is closed before it
        // replaces the target.
        juce::FileOutputStream out (temp);

        if (out.openedOk())
        {
            // An empty block writes no bytes and still counts as written, which leaves an empty
            // file.
            written = size == 0 || out.write (bytes, size);
            out.flush();
            // flush runs before the status check, so a failure while writing buffered bytes is
            // seen here.
            written = written && out.getStatus().wasOk();
        }
    }

    if (written && renameOver (temp, file))
        return true;

    // After a failed write or replace, the temporary file is removed.
    temp.deleteFile();
    return false;
}

juce::File setAsideRefusedFile (const juce::File& file)
{
    if (file.getFullPathName().isEmpty() || ! file.existsAsFile())
        return {};

    auto keptAs = file.getSiblingFile (file.getFileName() + ".rejected");
    // For settings.dat the first name tried is settings.dat.rejected, then settings.dat
    // (2).rejected, settings.dat (3).rejected and so on, until an unused one is found.
    for (int n = 2; keptAs.exists(); ++n)
        keptAs = file.getSiblingFile (file.getFileName() + " (" + juce::String (n) + ").rejected");

    return file.moveFileTo (keptAs) ? keptAs : juce::File();
}

juce::MemoryBlock readFileToBlock (const juce::File& file)
{
    juce::MemoryBlock block;

    // A failed load empties the block, so a partly read file is never returned.
    if (isUsablePath (file) && file.existsAsFile())
        if (! file.loadFileAsData (block))
            block.reset();

    return block;
}

juce::String decodeTextFileBytes (const juce::MemoryBlock& bytes)
{
    const auto* data = static_cast<const juce::uint8*> (bytes.getData());
    auto size = bytes.getSize();

    // A byte-order mark written by another editor is not part of the text.
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
    {
        data += 3;
        size -= 3;
    }

    return StrictUtf8::decode (data, size);
}

juce::String readTextFile (const juce::File& file)
{
    auto text = decodeTextFileBytes (readFileToBlock (file));
    // A five-character text such as "hello" reads as empty.
    return text.length() < 6 ? juce::String() : text;
}

juce::MemoryBlock encodeTextFileBytes (const juce::String& text)
{
    juce::MemoryOutputStream out;
    const char* utf8 = text.toRawUTF8();
    char previous = 0;

    // Working on UTF-8 bytes keeps multi-byte characters whole, since none of their bytes equals a
    // line feed or a carriage return.
    for (const char* p = utf8; *p != 0; ++p)
    {
        // previous keeps an existing CR LF from gaining a second CR: "a\nb\r\nc" becomes
        // "a\r\nb\r\nc", and a lone CR stays as it is.
        if (*p == '\n' && previous != '\r')
            out.writeByte ('\r');

        out.writeByte (*p);
        previous = *p;
    }

    return out.getMemoryBlock();
}

bool writeTextFile (const juce::File& file, const juce::String& text)
{
    return writeBlockToFile (encodeTextFileBytes (text), file);
}

//==============================================================================
namespace
{
class NativeFileDialog final : public FileDialogRunner
{
public:
    bool run (const FileDialogRequest& request, juce::Array<juce::File>& results) override
    {
        // The last argument asks for the platform's native dialog; title, start location and
        // filter come from browse's request.
        juce::FileChooser chooser (request.title, request.startLocation, request.filter, true);

        if (! chooser.showDialog (request.flags, nullptr))
            return false;

        results = chooser.getResults();
        return true;
    }
};

// A function-local static pointer, returned by reference so that ScopedFileDialogRunner can set it
// and later restore the runner it replaced; null means the platform dialog.
FileDialogRunner*& dialogOverride()
{
    static FileDialogRunner* runner = nullptr;
    return runner;
}

struct DialogKind
{
    int code;
    const char* title;
    const char* extension;
};

// Each save code is its load code plus 100, and the two codes of a pair share one extension.
constexpr DialogKind dialogKinds[] = {
    { loadArrangementDialog, "Load Arrangement", ".zq6_arr" },
    { saveArrangementDialog, "Save Arrangement", ".zq6_arr" },
    { loadArrangementsDialog, "Load Arrangements", ".zq6_arrlib" },
    { saveArrangementsDialog, "Save Arrangements", ".zq6_arrlib" },
    { loadArrangementBankDialog, "Load Arrangement Bank", ".fxb" },
    { saveArrangementBankDialog, "Save Arrangement Bank", ".fxb" },
    { loadVstProgramDialog, "Load VST Program", ".fxp" },
    { saveVstProgramDialog, "Save VST Program", ".fxp" },
};
} // namespace

ScopedFileDialogRunner::ScopedFileDialogRunner (FileDialogRunner& runner)
    : previous (dialogOverride())
{
    dialogOverride() = &runner;
}

ScopedFileDialogRunner::~ScopedFileDialogRunner()
{
    dialogOverride() = previous;
}

void FileMan::setUpDialog (int code)
{
    patterns.clear();

    // The table's codes are distinct, so at most one pattern is added; an unknown code leaves
    // patterns empty and dialogTitle untouched.
    for (const auto& kind : dialogKinds)
    {
        if (kind.code == code)
        {
            patterns.add (juce::String ("*") + kind.extension);
            dialogTitle = kind.title;
        }
    }
}

juce::String FileMan::withDefaultExtension (const juce::String& path, const juce::String& pattern)
{
    const auto lastSeparator = path.lastIndexOfChar (juce::File::getSeparatorChar());
    const auto lastDot = path.lastIndexOfChar ('.');
    // The length counts the dot and is zero when the last dot lies before the last separator. With
    // "*.zq6_arr", "song.ab" keeps ".ab" (3), "song.a" becomes "song.a.zq6_arr", and "dir.x/song"
    // becomes "dir.x/song.zq6_arr".
    const auto extensionLength = lastDot > lastSeparator ? path.length() - lastDot : 0;

    if (extensionLength >= 3)
        return path;

    // Everything after the pattern's first asterisk is appended, so "*.fxb" adds ".fxb".
    return path + pattern.fromFirstOccurrenceOf ("*", false, false);
}

bool FileMan::browse (int direction, int code, const juce::String& initialName)
{
    setUpDialog (code);

    FileDialogRequest request;
    request.title = dialogTitle;
    request.filter = patterns.joinIntoString (";");

    if (direction == openDirection)
    {
        request.startLocation = getAppDataFolder();
        request.flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
    }
    else if (direction == saveDirection)
    {
        const auto appData = getAppDataFolder();
        // A save dialog opens on the application-data folder with initialName as the suggested
        // file; with no name, or an unknown folder, it opens on the folder itself.
        request.startLocation = (initialName.isEmpty() || appData.getFullPathName().isEmpty())
                                  ? appData : appData.getChildFile (initialName);
        request.flags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                      | juce::FileBrowserComponent::warnAboutOverwriting;
    }
    else
    {
        return false;
    }

    NativeFileDialog native;
    auto* runner = dialogOverride() != nullptr ? dialogOverride() : &native;

    juce::Array<juce::File> results;
    if (! runner->run (request, results))
        return false;

    // A confirmed dialog that returned no file still gives true, with chosenFile empty.
    chosenFile = results.isEmpty() ? juce::String() : results.getReference (0).getFullPathName();

    if (direction == saveDirection && chosenFile.isNotEmpty() && ! patterns.isEmpty())
        chosenFile = juce::File (withDefaultExtension (chosenFile, patterns[0])).getFullPathName();

    return true;
}
