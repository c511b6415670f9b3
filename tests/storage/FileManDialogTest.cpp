/*
 * Checks how FileMan sets up and runs its file dialogs, with a scripted runner installed in place
 * of a real dialog. The tests pin each dialog code's title and pattern, and the start location and
 * flags of a request. They also cover how a saved name gains the dialog's extension. A cancelled
 * or unknown dialog keeps the last chosen file, and a confirmed empty answer empties it.
 */
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "storage/FileMan.h"
#include "support/TestSupport.h"

namespace
{
/** Answers every dialog with a fixed choice and remembers what it was asked. */
struct ScriptedDialog : FileDialogRunner
{
    bool confirm = true;
    juce::Array<juce::File> answer;
    juce::Array<FileDialogRequest> requests;

    // Logs the request, then on confirm copies answer into results; on cancel it leaves results
    // untouched and returns false.
    bool run (const FileDialogRequest& request, juce::Array<juce::File>& results) override
    {
        requests.add (request);
        if (confirm)
            results = answer;
        return confirm;
    }
};
} // namespace

TEST (FileManDialog, EachCodeHasItsTitleAndPattern)
{
    // Each save code is its load code plus 100 and shares its pattern.
    const std::tuple<int, const char*, const char*> cases[] = {
        { 8, "Load Arrangement", "*.zq6_arr" },      { 108, "Save Arrangement", "*.zq6_arr" },
        { 9, "Load Arrangements", "*.zq6_arrlib" },  { 109, "Save Arrangements", "*.zq6_arrlib" },
        { 10, "Load Arrangement Bank", "*.fxb" },    { 110, "Save Arrangement Bank", "*.fxb" },
        { 11, "Load VST Program", "*.fxp" },         { 111, "Save VST Program", "*.fxp" },
    };

    for (const auto& [code, title, pattern] : cases)
    {
        FileMan fileMan;
        fileMan.setUpDialog (code);
        EXPECT_EQ (fileMan.dialogTitle, juce::String (title)) << code;
        EXPECT_EQ (fileMan.patterns, juce::StringArray (pattern)) << code;
    }

    FileMan fileMan;
    fileMan.setUpDialog (10);
    // An unknown code clears the patterns left by the code before it.
    fileMan.setUpDialog (12);
    EXPECT_TRUE (fileMan.patterns.isEmpty());
}

TEST (FileManDialog, OpenAndSaveDialogsStartInTheApplicationDataFolder)
{
    ScriptedDialog dialog;
    const ScopedFileDialogRunner scope (dialog);
    dialog.answer.add (testAppDataFolder().getChildFile ("bank.fxb"));

    FileMan fileMan;
    // 'b' opens and 'c' saves; an open dialog ignores the name passed.
    ASSERT_TRUE (fileMan.browse ('b', 10, "ignored"));
    ASSERT_TRUE (fileMan.browse ('c', 111, "Untitled"));

    ASSERT_EQ (dialog.requests.size(), 2);
    const auto& open = dialog.requests.getReference (0);
    EXPECT_EQ (open.title, juce::String ("Load Arrangement Bank"));
    EXPECT_EQ (open.filter, juce::String ("*.fxb"));
    EXPECT_EQ (open.startLocation, testAppDataFolder());
    EXPECT_EQ (open.flags, 5);

    const auto& save = dialog.requests.getReference (1);
    EXPECT_EQ (save.title, juce::String ("Save VST Program"));
    // A save dialog starts at the given name inside the folder.
    EXPECT_EQ (save.startLocation, testAppDataFolder().getChildFile ("Untitled"));
    EXPECT_EQ (save.flags, 134);
}

TEST (FileManDialog, SavedNamesWithoutARealExtensionGetTheDialogs)
{
    const auto folder = testAppDataFolder();
    const auto dotted = folder.getChildFile ("my.folder");

    // A one-character extension does not count, so "bank.b" gains ".fxb". Two or more characters
    // are kept even when they differ from the pattern, and a dot in a folder name is not an
    // extension.
    const std::pair<juce::File, juce::File> cases[] = {
        { folder.getChildFile ("bank"), folder.getChildFile ("bank.fxb") },
        { folder.getChildFile ("bank.b"), folder.getChildFile ("bank.b.fxb") },
        { folder.getChildFile ("bank.ab"), folder.getChildFile ("bank.ab") },
        { folder.getChildFile ("bank.old"), folder.getChildFile ("bank.old") },
        { dotted.getChildFile ("bank"), dotted.getChildFile ("bank.fxb") },
    };

    for (const auto& [typed, expected] : cases)
    {
        ScriptedDialog dialog;
        const ScopedFileDialogRunner scope (dialog);
        dialog.answer.add (typed);

        FileMan fileMan;
        ASSERT_TRUE (fileMan.browse ('c', 110, "Untitled"));
        EXPECT_EQ (fileMan.chosenFile, expected.getFullPathName()) << typed.getFullPathName();
    }

    // Opening a file never changes its name.
    ScriptedDialog dialog;
    const ScopedFileDialogRunner scope (dialog);
    dialog.answer.add (folder.getChildFile ("bank"));
    FileMan fileMan;
    ASSERT_TRUE (fileMan.browse ('b', 10, {}));
    EXPECT_EQ (fileMan.chosenFile, folder.getChildFile ("bank").getFullPathName());
}

TEST (FileManDialog, CancelledOrUnknownDialogKeepsTheLastChoice)
{
    ScriptedDialog dialog;
    const ScopedFileDialogRunner scope (dialog);
    dialog.answer.add (testAppDataFolder().getChildFile ("first.zq6_arr"));

    FileMan fileMan;
    ASSERT_TRUE (fileMan.browse ('b', 8, {}));
    const auto first = fileMan.chosenFile;

    dialog.confirm = false;
    EXPECT_FALSE (fileMan.browse ('b', 8, {}));
    EXPECT_EQ (fileMan.chosenFile, first);

    dialog.confirm = true;
    // Another direction letter returns false without asking, so the request count stays at two.
    EXPECT_FALSE (fileMan.browse ('x', 8, {}));
    EXPECT_EQ (fileMan.chosenFile, first);
    EXPECT_EQ (dialog.requests.size(), 2) << "no dialog for another direction";

    dialog.answer.clear();
    // A confirmed dialog with an empty answer empties the chosen file and still returns true.
    EXPECT_TRUE (fileMan.browse ('c', 108, "x"));
    EXPECT_TRUE (fileMan.chosenFile.isEmpty()) << "a dialog that returned no file";
}
