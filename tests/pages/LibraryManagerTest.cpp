/*
 * Tests the library window: Lib_Manager_Comp with its DONE, preset-bank and library tabs, the
 * Plugin_Bank and LibClass panels, the TextInputCont question box, and the StsFile list. Each
 * fixture test gets a temp folder, created in SetUp and deleted in TearDown. Every file dialog is
 * routed through ScriptedDialogs, which hands out prepared answers in order and records each
 * dialog's title. pressRow acts like a mouse press on a list row and then pumps the loop, so
 * selection messages are delivered before the assertions. The tests check button sets, naming
 * rules, file round trips, notices for bad or unwritable files, and that an open question blocks
 * the rest of the window.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/PageMouse.h"
#include "pages/library/LibClass.h"
#include "pages/library/Lib_Manager_Comp.h"
#include "pages/library/Plugin_Bank.h"
#include "storage/FileMan.h"
#include "storage/LibraryFile.h"
#include "support/KeyPresses.h"
#include "support/TestSupport.h"
#include "widgets/KeyPlayClass.h"
#include "widgets/WinMovCan.h"

namespace
{
/** Answers the file dialogs in turn: a file, or a cancel for an empty entry. */
struct ScriptedDialogs : FileDialogRunner
{
    // Answers are used from the front. An empty File stands for a cancelled dialog.
    juce::Array<juce::File> answers;
    // Every request's title is recorded, cancelled ones included, so a test can tell which dialogs
    // opened.
    juce::StringArray titles;

    bool run (const FileDialogRequest& request, juce::Array<juce::File>& results) override
    {
        titles.add (request.title);
        // Once the answers run out, every further dialog is cancelled.
        if (answers.isEmpty())
            return false;
        const auto answer = answers.removeAndReturn (0);
        if (answer == juce::File())
            return false;
        results.add (answer);
        return true;
    }
};

// One count serves both listener interfaces.
struct Counter : PBM_Listener, LIB_Listener
{
    void pbmEvent (int) override { ++count; }
    void libEvent (int) override { ++count; }
    int count = 0;
};

struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

/** A press on a row of a list, as the mouse gives it, with its change message delivered. */
void pressRow (ArrangementListView& list, int row)
{
    // x = 30 lies inside the list, and y lands 5 pixels into the row. With 34-pixel rows, row 2 is
    // pressed at y = 73.
    list.press (30, row * list.rowHeight + 5, false);
    pumpMessages();
}

// Only visible buttons are collected, in the row's own order.
juce::StringArray visibleTexts (const juce::OwnedArray<LibBut>& row)
{
    juce::StringArray texts;
    for (auto* b : row)
        if (b->isVisible())
            texts.add (b->text);
    return texts;
}

LibBut& buttonOf (juce::OwnedArray<LibBut>& row, int command)
{
    for (auto* b : row)
        if (b->command == command)
            return *b;
    // When no button has the command, the first button of the row is returned.
    return *row.getFirst();
}

struct LibraryFixture : ::testing::Test
{
    void SetUp() override { folder.createDirectory(); }
    void TearDown() override { folder.deleteRecursively(); }

    // createTempFile only supplies an unused name; SetUp makes it a directory.
    juce::File folder = juce::File::createTempFile ("library");
    VoxletAudioProcessor processor;
    ScriptedDialogs dialogs;
    // Declared after dialogs, so it is built after the runner it installs and destroyed before it.
    ScopedFileDialogRunner scopedDialogs { dialogs };
};
} // namespace

//==============================================================================
TEST_F (LibraryFixture, ManagerOpensOnThePresetBankWithOnlyTheBankFileButtons)
{
    Lib_Manager_Comp manager (&processor);
    manager.setSize (900, 620);

    EXPECT_EQ (manager.getTitleText(), "ZQ 6 CHANNELS ARRANGEMENTS: PRESET BANK");
    ASSERT_NE (manager.bankPanel, nullptr);
    EXPECT_EQ (manager.libraryPanel, nullptr);
    EXPECT_EQ (visibleTexts (manager.presetButtons), juce::StringArray ({ "LOAD BANK", "SAVE BANK" }));
    EXPECT_TRUE (visibleTexts (manager.libraryButtons).isEmpty());
    EXPECT_TRUE (manager.tabButtons[0]->isVisible());
    // The library tab's button is parked off-screen at x = -1000 while the preset bank is shown.
    EXPECT_EQ (manager.tabButtons[1]->getX(), -1000);

    // Selecting a row brings up the seven per-entry buttons and shows the preview.
    pressRow (manager.bankPanel->list, 2);
    EXPECT_EQ (visibleTexts (manager.presetButtons).size(), 7);
    EXPECT_TRUE (manager.bankPanel->preview.isVisible());

    // A drag of the title strip starts only above y = 20.
    const auto now = juce::Time::getCurrentTime();
    // Returns whether the press started a drag of the window.
    auto pressAt = [&] (float y)
    {
        manager.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 50.0f, y }, {}, 0.0f, 0.0f,
                                             0.0f, 0.0f, 0.0f, &manager, &manager, now, { 50.0f, y }, now, 1, false));
        return manager.dragging;
    };
    EXPECT_TRUE (pressAt (19.0f));
    EXPECT_FALSE (pressAt (20.0f));
}

TEST_F (LibraryFixture, WhileAQuestionIsOpenNothingElseOfTheWindowTakesAPress)
{
    // The preset bank's RENAME and the library's ADD CURRENT ask for a name; every other
    // button of the window, the close button and the list under the question do
    // nothing until it is answered.
    for (const bool libraryTab : { false, true })
    {
        // The whole check runs once with the preset bank's RENAME question and once with the
        // library's ADD CURRENT question.
        SCOPED_TRACE (libraryTab ? "library" : "preset bank");
        Lib_Manager_Comp manager (&processor);
        manager.setSize (900, 620);
        manager.setVisible (true);
        ChangeCounter changes;
        manager.addChangeListener (&changes);
        PageMouse mouse (manager);
        // A child's bounds are converted from its own parent into the manager's coordinates, so
        // buttons nested inside panels are hit at their real centre.
        const auto centreOf = [&manager] (const juce::Component& c) { return manager.getLocalArea (c.getParentComponent(), c.getBounds()).getCentre(); };

        if (libraryTab)
            manager.showLibraryTab();
        auto& list = libraryTab ? static_cast<ArrangementListView&> (manager.libraryPanel->fileList)
                                : static_cast<ArrangementListView&> (manager.bankPanel->list);
        // A selection is needed before RENAME or ADD CURRENT can ask anything.
        pressRow (list, 1);
        auto& row = libraryTab ? manager.libraryButtons : manager.presetButtons;
        mouse.click (centreOf (buttonOf (row, libraryTab ? libAddCurrent : libRename)));
        auto* question = (libraryTab ? manager.libraryPanel->questionBox : manager.bankPanel->questionBox).get();
        ASSERT_NE (question, nullptr);
        ASSERT_TRUE (question->isVisible());
        const auto asked = question->getQuestion();

        // The points include the button that opened the question, DONE, the window buttons, the
        // key player and a point on the title strip.
        std::vector<juce::Point<int>> presses;
        for (auto* b : row)
            if (b->isVisible())
                presses.push_back (centreOf (*b));
        presses.push_back (centreOf (*manager.tabButtons[0]));      // DONE
        presses.push_back (centreOf (*manager.windowButtons));      // close, minimise
        presses.push_back (centreOf (*manager.keyPlayer));
        presses.push_back ({ 60, 10 });                             // the title strip
        for (const auto p : presses)
        {
            mouse.click (p);
            // A wheel move at each point must also leave the question in place.
            manager.mouseWheelMove ({ juce::Desktop::getInstance().getMainMouseSource(), p.toFloat(), {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                      &manager, &manager, juce::Time::getCurrentTime(), p.toFloat(), juce::Time::getCurrentTime(), 1, false },
                                    {});
            EXPECT_TRUE (question->isVisible()) << p.toString();
            EXPECT_EQ (question->getQuestion(), asked) << p.toString();
        }
        // Afterwards there has been no dialog, no change broadcast, no result code and no drag.
        pumpMessages();
        EXPECT_TRUE (dialogs.titles.isEmpty()) << dialogs.titles.joinIntoString (", ");
        EXPECT_EQ (changes.count, 0);
        EXPECT_EQ (manager.resultCode, 0);
        EXPECT_FALSE (manager.dragging);

        // Its own CANCEL answers it, and the window takes presses again.
        mouse.click (centreOf (question->cancelButton));
        EXPECT_FALSE (question->isVisible());
        mouse.click (centreOf (*manager.tabButtons[0]));
        pumpMessages();
        EXPECT_EQ (manager.resultCode, libWindowDone);
        manager.removeChangeListener (&changes);
    }
}

TEST_F (LibraryFixture, ReturnPressesTheQuestionsDefaultButtonAndEscapeItsCancel)
{
    // The library file does not exist yet in the fresh temp folder.
    LibClass panel (processor, folder.getChildFile ("Library.zq6_arrlib"));
    auto& library = panel.fileList.library;

    struct Case
    {
        const char* what;
        int command;        // asked on the selected entry (2, "Meat")
        bool fromField;
        int key;
        juce::String nameAfter;
        int entriesAfter;
    };
    const Case cases[] = {
        { "rename, Return in the field", libRename, true, juce::KeyPress::returnKey, "Fish", 5 },
        { "rename, Escape in the field", libRename, true, juce::KeyPress::escapeKey, "Meat", 5 },
        { "rename, Return on the box", libRename, false, juce::KeyPress::returnKey, "Fish", 5 },
        { "delete, Escape", libDelete, false, juce::KeyPress::escapeKey, "Meat", 5 },
        { "delete, Return", libDelete, false, juce::KeyPress::returnKey, "Synths", 4 },
        { "save changes, Escape", libClearAll, false, juce::KeyPress::escapeKey, "Meat", 5 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case reloads the default image, so a delete or rename from an earlier case does not
        // carry over. modified is set so that CLEAR ALL asks "Save changes?".
        library.loadData (LibraryFile::buildDefaultImage());
        library.modified = true;
        panel.fileList.rebuildRows();
        // In the default image, entry 2 is "Meat" and entry 3 is "Synths". Deleting entry 2 leaves
        // 4 entries, with "Synths" at index 2.
        pressRow (panel.fileList, 2);
        ASSERT_EQ (library.getName (2), "Meat");

        panel.runCommand (c.command);
        ASSERT_NE (panel.questionBox, nullptr);
        ASSERT_TRUE (panel.questionBox->isVisible());
        panel.questionBox->editor.setText ("Fish");
        // Return and Escape must work both in the text field and on the box itself.
        EXPECT_TRUE (pressKey (c.fromField ? static_cast<juce::Component&> (panel.questionBox->editor) : *panel.questionBox, c.key));
        pumpMessages();
        EXPECT_FALSE (panel.questionBox->isVisible());
        EXPECT_EQ (library.size(), c.entriesAfter);
        EXPECT_EQ (library.getName (2), c.nameAfter);
    }
    EXPECT_TRUE (dialogs.titles.isEmpty()) << "Escape on \"Save changes?\" saves nothing";

    // A notice's lone OK answers both keys.
    for (const auto key : { juce::KeyPress::returnKey, juce::KeyPress::escapeKey })
    {
        // A notice has only OK, so both keys close it.
        panel.showMessage ("Told.");
        EXPECT_TRUE (pressKey (*panel.questionBox, key));
        EXPECT_FALSE (panel.questionBox->isVisible());
    }
}

TEST_F (LibraryFixture, DoneAndTheCloseButtonBothGiveTheCloseCode)
{
    for (const bool viaCloseButton : { false, true })
    {
        Lib_Manager_Comp manager (&processor);
        ChangeCounter changes;
        manager.addChangeListener (&changes);
        // Both ways out must set libWindowDone and broadcast exactly one change.
        if (viaCloseButton)
            manager.winToolClicked (122);
        else
            manager.tabButtons[0]->sendClick();
        pumpMessages();
        EXPECT_EQ (manager.resultCode, libWindowDone);
        EXPECT_EQ (changes.count, 1);
        manager.removeChangeListener (&changes);
    }
}

//==============================================================================
TEST_F (LibraryFixture, PresetBankCommandsNeedASelectionAndProposeNames)
{
    Plugin_Bank panel (processor);
    Counter counter;
    panel.addPbmListener (&counter);
    auto& bank = processor.cntrState.plugBank;

    // Without a selection, these four commands neither open a question nor show a dialog.
    panel.askSetCurrent();
    panel.askRename();
    panel.loadPreset();
    panel.savePreset();
    EXPECT_EQ (panel.questionBox, nullptr);
    EXPECT_TRUE (dialogs.titles.isEmpty());

    // A cancelled LOAD BANK still tells the listeners.
    panel.loadBank();
    EXPECT_EQ (counter.count, 1);
    EXPECT_EQ (dialogs.titles[0], "Load Arrangement Bank");

    // Slot names are stored padded, which is why slot names are compared after trimEnd. The
    // proposed name comes without the padding.
    pressRow (panel.list, 1);  // "Meat"
    panel.askSetCurrent();
    ASSERT_NE (panel.questionBox, nullptr);
    EXPECT_EQ (panel.questionBox->getText(), "Meat") << "proposed without the slot's padding";
    panel.askRename();
    EXPECT_EQ (panel.questionBox->getText(), "Meat");

    // An empty rename keeps the name; a long one keeps its first 24 characters.
    panel.questionBox->editor.setText ({});
    panel.questionBox->okButton.sendClick();
    EXPECT_EQ (bank.getSlotName (1).trimEnd(), "Meat");
    panel.askRename();
    // The text is cut to its first 24 characters: "A name longer than twent".
    panel.questionBox->editor.setText ("A name longer than twenty-four");
    panel.questionBox->okButton.sendClick();
    EXPECT_EQ (bank.getSlotName (1), "A name longer than twent");
    EXPECT_FALSE (panel.questionBox->isVisible());

    // Slot 20 has no name, so "Untitled" is proposed.
    pressRow (panel.list, 20);  // an unnamed slot
    panel.askSetCurrent();
    EXPECT_EQ (panel.questionBox->getText(), "Untitled");
    panel.questionBox->editor.setText ("Captured");
    panel.questionBox->okButton.sendClick();
    EXPECT_EQ (bank.getSlotName (20).trimEnd(), "Captured");
    // The slot holds the channels' programs as they are: program 1 on all 16.
    EXPECT_EQ (panel.preview.programNumbers, juce::StringArray::fromTokens (juce::String::repeatedString ("0001 ", 16).trim(), false));
    EXPECT_EQ (panel.preview.programNames[15], processor.cntrState.model.programBank->getProgramName (1));
    // The preview sits 10 pixels right of the list, level with its top, at 340 by 520.
    EXPECT_EQ (panel.preview.getBounds(), juce::Rectangle<int> (panel.list.getRight() + 10, panel.list.getY(), 340, 520));

    panel.askRename();
    panel.questionBox->editor.setText ("Not stored");
    // A cancelled rename keeps the stored name.
    panel.questionBox->cancelButton.sendClick();
    EXPECT_EQ (bank.getSlotName (20).trimEnd(), "Captured");
}

TEST_F (LibraryFixture, PresetBankPreviewLeavesTheNextCaptureAlone)
{
    Plugin_Bank panel (processor);
    auto& bank = processor.cntrState.plugBank;
    const auto before = bank.currentSlot;

    // A press only previews; the slot that receives the next capture stays as it was.
    pressRow (panel.list, 1);
    EXPECT_EQ (bank.currentSlot, before);
    EXPECT_EQ (panel.preview.title, bank.getSlotName (1));

    // "Meat": its 16 programs with their names and categories, every one of them a
    // factory program.
    const int meat[] = { 30, 739, 1951, 175, 397, 610, 515, 1077, 128, 706, 4, 277, 101, 777, 988, 115 };
    const auto& programs = processor.cntrState.model.programBank->store;
    for (int ch = 0; ch < 16; ++ch)
    {
        SCOPED_TRACE (ch);
        // Each number is padded to four digits. Its name and category must come from the program
        // bank, and the program must exist there.
        EXPECT_EQ (panel.preview.programNumbers[ch], juce::String (meat[ch]).paddedLeft ('0', 4));
        EXPECT_TRUE (programs.hasObject (meat[ch]));
        EXPECT_EQ (panel.preview.programNames[ch], processor.cntrState.model.programBank->getProgramName (meat[ch]));
        EXPECT_EQ (panel.preview.categories[ch], programs.getCategory (meat[ch]));
    }
}

TEST_F (LibraryFixture, PresetFilesGoOutAndComeBackAndAForeignFileIsRefusedWithANotice)
{
    Plugin_Bank panel (processor);
    auto& bank = processor.cntrState.plugBank;

    pressRow (panel.list, 0);
    bank.renameSlot (0, "Keep me");
    const auto file = folder.getChildFile ("Keep me.fxp");
    dialogs.answers.add (file);
    // Slot 0 is saved as an .fxp under its new name.
    panel.savePreset();
    EXPECT_TRUE (file.existsAsFile());

    pressRow (panel.list, 7);
    // Loading the file into slot 7 brings the name "Keep me" with it.
    dialogs.answers.add (file);
    panel.loadPreset();
    EXPECT_EQ (bank.getSlotName (7).trimEnd(), "Keep me");
    EXPECT_EQ (panel.preview.title.trimEnd(), "Keep me");

    const auto foreign = folder.getChildFile ("foreign.fxp");
    // Five hundred 'x' characters stand in for a file of another format. It must be refused with a
    // notice and leave slot 7 unchanged.
    ASSERT_TRUE (foreign.replaceWithText (juce::String::repeatedString ("x", 500)));
    dialogs.answers.add (foreign);
    panel.loadPreset();
    ASSERT_NE (panel.questionBox, nullptr);
    EXPECT_TRUE (panel.questionBox->isVisible());
    EXPECT_EQ (panel.questionBox->getQuestion(), "The file is not a program of this plug-in.");
    EXPECT_EQ (bank.getSlotName (7).trimEnd(), "Keep me");
}

TEST_F (LibraryFixture, BankFilesGoOutAndComeBackAndAFailedWriteIsTold)
{
    Plugin_Bank panel (processor);
    Counter counter;
    panel.addPbmListener (&counter);
    auto& bank = processor.cntrState.plugBank;

    const auto file = folder.getChildFile ("Untitled.fxb");
    dialogs.answers.add (file);
    panel.saveBank();
    // The written bank has a fixed byte size, and the save tells the listeners once without a
    // notice.
    EXPECT_EQ (file.getSize(), 19387);
    EXPECT_EQ (counter.count, 1);
    EXPECT_EQ (panel.questionBox, nullptr);

    // Loading the saved file back must restore the bank exactly, undoing the rename made after the
    // save.
    const auto saved = bank.bank;
    bank.renameSlot (0, "Changed");
    dialogs.answers.add (file);
    panel.loadBank();
    EXPECT_EQ (bank.bank, saved);

    // A folder where the file should go: the player is told, nothing is reported as saved.
    const auto blocked = folder.getChildFile ("blocked.fxb");
    blocked.createDirectory();
    dialogs.answers.add (blocked);
    panel.saveBank();
    ASSERT_NE (panel.questionBox, nullptr);
    EXPECT_EQ (panel.questionBox->getQuestion(), "The file could not be written.");
    // The failure is a notice, so the text field is hidden.
    EXPECT_FALSE (panel.questionBox->editor.isVisible());
}

TEST_F (LibraryFixture, SlotChangesTellTheHostThatTheProgramsChanged)
{
    // Only notifications that carry programChanged are counted.
    struct ProgramListener : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            if (details.programChanged)
                ++count;
        }
        int count = 0;
    } host;
    processor.addListener (&host);

    Plugin_Bank panel (processor);
    // The files the steps load are written first from the current state: a preset from slot 1 and
    // a whole bank.
    const auto fxp = folder.getChildFile ("slot.fxp");
    const auto fxb = folder.getChildFile ("bank.fxb");
    pressRow (panel.list, 1);
    dialogs.answers.add (fxp);
    panel.savePreset();
    dialogs.answers.add (fxb);
    panel.saveBank();
    const auto foreign = folder.getChildFile ("foreign.fxp");
    ASSERT_TRUE (foreign.replaceWithText (juce::String::repeatedString ("x", 500)));

    // Each step must announce exactly one program change.
    const std::pair<const char*, std::function<void()>> steps[] = {
        { "rename", [&] { panel.askRename(); panel.questionBox->editor.setText ("Renamed"); panel.questionBox->okButton.sendClick(); } },
        { "store the current arrangement", [&] { panel.askSetCurrent(); panel.questionBox->okButton.sendClick(); } },
        { "load preset", [&] { dialogs.answers.add (fxp); panel.loadPreset(); } },
        { "load bank", [&] { dialogs.answers.add (fxb); panel.loadBank(); } },
    };
    for (const auto& [what, step] : steps)
    {
        SCOPED_TRACE (what);
        host.count = 0;
        step();
        EXPECT_EQ (host.count, 1);
    }

    // Nothing changed, nothing reported: a cancelled dialog, a foreign file, a cancelled rename.
    host.count = 0;
    panel.loadBank();
    dialogs.answers.add (foreign);
    panel.loadPreset();
    panel.askRename();
    panel.questionBox->cancelButton.sendClick();
    EXPECT_EQ (host.count, 0);

    processor.removeListener (&host);
}

//==============================================================================
TEST_F (LibraryFixture, LibraryPanelShowsTheBuiltInLibraryAndAddsTheCurrentArrangement)
{
    const auto own = folder.getChildFile ("Library.zq6_arrlib");
    {
        LibClass panel (processor, own);
        // With no file on disk, the built-in library of five entries is shown and counts as
        // unmodified.
        EXPECT_EQ (panel.fileList.rowCount, 5);
        EXPECT_FALSE (panel.fileList.library.modified);

        pressRow (panel.fileList, 0);
        EXPECT_EQ (panel.preview.programNumbers[0], "0000");
        EXPECT_EQ (panel.preview.title, "Starters");

        panel.runCommand (libAddCurrent);
        // A cancelled ADD CURRENT adds nothing. An OK with an empty name adds "Untitled" at the
        // end and keeps the selection on row 0.
        panel.questionBox->cancelButton.sendClick();
        EXPECT_EQ (panel.fileList.rowCount, 5);

        panel.runCommand (libAddCurrent);
        panel.questionBox->editor.setText ({});
        panel.questionBox->okButton.sendClick();
        EXPECT_EQ (panel.fileList.rowCount, 6);
        EXPECT_EQ (panel.fileList.library.getName (5), "Untitled");
        EXPECT_EQ (panel.fileList.selectedRow, 0);

        pressRow (panel.fileList, 5);
        // The new entry's first program number is parameter 14 * 128 + parameter 15. For example,
        // 1 and 3 give 131, shown as "0131".
        EXPECT_EQ (panel.preview.programNumbers[0], juce::String (processor.cntrState.parameterTable.getValue (14) * 128
                                                                  + processor.cntrState.parameterTable.getValue (15)).paddedLeft ('0', 4));
    }
    // The panel writes its own file as it goes.
    ArrangementLibrary written ({});
    EXPECT_EQ (written.loadFile (own), ArrangementLibrary::LoadResult::loaded);
    EXPECT_EQ (written.size(), 6);
}

TEST_F (LibraryFixture, ADamagedLibraryFileIsToldAndKeptAsideAtTheStart)
{
    const auto own = folder.getChildFile ("Library.zq6_arrlib");
    // A block of LibraryFile numbers that the loader must reject.
    juce::MemoryBlock damaged = LibraryFile::writeNumber (3);
    damaged.append (LibraryFile::writeNumber (5000).getData(), 10);
    ASSERT_TRUE (writeBlockToFile (damaged, own));
    {
        LibClass panel (processor, own);
        ASSERT_NE (panel.questionBox, nullptr);
        EXPECT_TRUE (panel.questionBox->isVisible());
        EXPECT_EQ (panel.questionBox->getQuestion(), "The file is not an arrangement library, or it is damaged.");
        EXPECT_FALSE (panel.questionBox->editor.isVisible());

        // The panel starts as without a file: the built-in library.
        EXPECT_EQ (panel.fileList.rowCount, 5);
        EXPECT_FALSE (own.existsAsFile());
        panel.questionBox->okButton.sendClick();
        EXPECT_FALSE (panel.questionBox->isVisible());
    }
    // What the damaged file held is still there, beside the library written on closing.
    EXPECT_EQ (readFileToBlock (folder.getChildFile ("Library.zq6_arrlib.rejected")), damaged);
    ArrangementLibrary written ({});
    EXPECT_EQ (written.loadFile (own), ArrangementLibrary::LoadResult::loaded);
    EXPECT_EQ (written.size(), 5);
}

TEST (TextInputCont, ButtonsStandCentredInTheirOrder)
{
    // Three buttons read CANCEL - NO - YES, two CANCEL - OK, centred in the box's width.
    struct Case
    {
        const char* noText;
        int width;
        juce::Rectangle<int> cancelAt, noAt, okAt;
    };
    // Buttons are 100 wide with 20-pixel gaps, centred. Three buttons take 340, so a width of 900
    // starts them at (900 - 340) / 2 = 280; two take 220 and start at 340.
    const Case cases[] = {
        { "NO", 900, { 280, 116, 100, 34 }, { 400, 116, 100, 34 }, { 520, 116, 100, 34 } },
        { "", 900, { 340, 116, 100, 34 }, {}, { 460, 116, 100, 34 } },
        { "NO", 500, { 80, 116, 100, 34 }, { 200, 116, 100, 34 }, { 320, 116, 100, 34 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        TextInputCont box;
        box.setSize (c.width, 600);
        // An empty NO text hides the NO button and leaves two buttons.
        box.setQuestion ("Save changes?", {}, "CANCEL", "YES", c.noText, 1211);
        EXPECT_EQ (box.cancelButton.getBounds(), c.cancelAt);
        EXPECT_EQ (box.okButton.getBounds(), c.okAt);
        EXPECT_EQ (box.noButton.isVisible(), ! c.noAt.isEmpty());
        if (box.noButton.isVisible())
        {
            EXPECT_EQ (box.noButton.getBounds(), c.noAt);
        }
        // The field is 280 wide and centred: (900 - 280) / 2 = 310.
        EXPECT_EQ (box.editor.getBounds(), juce::Rectangle<int> ((c.width - 280) / 2, 64, 280, 24));
        EXPECT_EQ (box.questionLabel.getBounds(), juce::Rectangle<int> (20, 24, c.width - 40, 30));
    }
}

TEST_F (LibraryFixture, LibraryRenameDeleteAndClear)
{
    LibClass panel (processor, folder.getChildFile ("Library.zq6_arrlib"));
    Counter counter;
    panel.addLibListener (&counter);

    pressRow (panel.fileList, 2);
    counter.count = 0;
    panel.runCommand (libRename);
    EXPECT_EQ (panel.questionBox->getQuestion(), "Rename Meat:");
    // An empty rename keeps "Meat", but the listeners are still told.
    panel.questionBox->editor.setText ({});
    panel.questionBox->okButton.sendClick();
    EXPECT_EQ (panel.fileList.library.getName (2), "Meat");
    EXPECT_GT (counter.count, 0);

    panel.runCommand (libRename);
    panel.questionBox->editor.setText ("Fish");
    panel.questionBox->okButton.sendClick();
    EXPECT_EQ (panel.fileList.library.getName (2), "Fish");
    EXPECT_TRUE (panel.fileList.library.modified);

    // A delete asks with only CANCEL and OK. After it, no row is selected.
    panel.runCommand (libDelete);
    EXPECT_EQ (panel.questionBox->getQuestion(), "Delete Fish ?");
    EXPECT_FALSE (panel.questionBox->noButton.isVisible());
    panel.questionBox->okButton.sendClick();
    EXPECT_EQ (panel.fileList.rowCount, 4);
    EXPECT_FALSE (panel.fileList.hasSelection());

    // CLEAR ALL asks first; YES with a cancelled save dialog keeps the library.
    panel.runCommand (libClearAll);
    EXPECT_TRUE (panel.questionBox->noButton.isVisible());
    panel.questionBox->okButton.sendClick();
    EXPECT_EQ (panel.fileList.rowCount, 4);
    // No answer is queued, so the save dialog after YES is cancelled and all 4 entries stay.
    EXPECT_EQ (dialogs.titles.joinIntoString ("|"), "Save Arrangements");

    panel.runCommand (libClearAll);
    // NO clears without saving.
    panel.questionBox->noButton.sendClick();
    EXPECT_EQ (panel.fileList.rowCount, 0);

    // On an empty list it marks the library modified without a question.
    panel.fileList.library.modified = false;
    // The box from the last question is still there and is dismissed first.
    panel.questionBox->dismiss();
    panel.runCommand (libClearAll);
    EXPECT_TRUE (panel.fileList.library.modified);
    EXPECT_FALSE (panel.questionBox->isVisible());
}

TEST_F (LibraryFixture, LibraryLoadAsksBeforeThrowingAwayChangesAndRefusesDamagedFiles)
{
    LibClass panel (processor, folder.getChildFile ("Library.zq6_arrlib"));

    // Unmodified: the open dialog at once.
    panel.runCommand (libLoad);
    EXPECT_EQ (dialogs.titles.joinIntoString ("|"), "Load Arrangements");
    EXPECT_EQ (panel.questionBox, nullptr);

    // Deleting an entry is what makes the library modified.
    pressRow (panel.fileList, 0);
    panel.runCommand (libDelete);
    panel.questionBox->okButton.sendClick();
    ASSERT_TRUE (panel.fileList.library.modified);

    // YES, then a cancelled save dialog: the load is called off.
    dialogs.titles.clear();
    panel.runCommand (libLoad);
    EXPECT_EQ (panel.questionBox->getQuestion(), "Save changes?");
    panel.questionBox->okButton.sendClick();
    EXPECT_EQ (dialogs.titles.joinIntoString ("|"), "Save Arrangements");
    EXPECT_EQ (panel.fileList.rowCount, 4);

    // YES and a saved file, then the load of a damaged file: a notice, entries kept.
    const auto saved = folder.getChildFile ("mine.zq6_arrlib");
    const auto damaged = folder.getChildFile ("damaged.zq6_arrlib");
    juce::MemoryBlock bad = LibraryFile::writeNumber (1 << 30);
    bad.append (LibraryFile::writeNumber (5).getData(), 10);
    ASSERT_TRUE (writeBlockToFile (bad, damaged));
    // The first answer goes to the save dialog after YES, the second to the load dialog.
    dialogs.answers = { saved, damaged };
    panel.runCommand (libLoad);
    panel.questionBox->okButton.sendClick();
    EXPECT_TRUE (saved.existsAsFile());
    EXPECT_EQ (panel.fileList.rowCount, 4);
    EXPECT_TRUE (panel.questionBox->isVisible());
    EXPECT_EQ (panel.questionBox->getQuestion(), "The file is not an arrangement library, or it is damaged.");

    // NO loads without saving.
    panel.questionBox->okButton.sendClick();
    // The saved file holds the 4 entries, so loading it keeps that count and clears the modified
    // flag. Only the load dialog opens.
    panel.fileList.library.modified = true;
    dialogs.answers = { folder.getChildFile ("mine.zq6_arrlib") };
    dialogs.titles.clear();
    panel.runCommand (libLoad);
    panel.questionBox->noButton.sendClick();
    EXPECT_EQ (dialogs.titles.joinIntoString ("|"), "Load Arrangements");
    EXPECT_EQ (panel.fileList.rowCount, 4);
    EXPECT_FALSE (panel.fileList.library.modified);
}

TEST_F (LibraryFixture, LibraryButtonsFollowTheListInTheLibraryTab)
{
    Lib_Manager_Comp manager (&processor);
    manager.setSize (900, 620);
    // The third tab button opens the library tab and drops the bank panel.
    manager.tabButtons[2]->sendClick();
    ASSERT_NE (manager.libraryPanel, nullptr);
    EXPECT_EQ (manager.bankPanel, nullptr);
    EXPECT_EQ (manager.getTitleText(), "ZQ 6 CHANNELS ARRANGEMENTS: LIBRARY");
    EXPECT_EQ (visibleTexts (manager.libraryButtons), juce::StringArray ({ "ADD CURRENT", "LOAD", "SAVE", "CLEAR ALL" }));
    EXPECT_TRUE (visibleTexts (manager.presetButtons).isEmpty());

    pressRow (manager.libraryPanel->fileList, 1);
    // A selection adds the three per-entry buttons to the four shown without one.
    EXPECT_EQ (visibleTexts (manager.libraryButtons).size(), 7);
}

TEST (ArrangementListView, PressesSelectTheRowsThatExist)
{
    StsFile list ({});
    list.setUpRows();
    list.setBounds (20, 10, 334, 340);
    // The list is narrower than the view, which leaves a strip at the side.
    list.listWidth = 302;

    // A press on an empty list selects nothing and queues no event.
    list.press (30, 100, false);
    EXPECT_FALSE (list.hasSelection());
    EXPECT_TRUE (list.pendingEvents.isEmpty());

    list.library.addEntry ("a", {});
    list.library.addEntry ("b", {});
    list.rebuildRows();
    // A press below the last row selects the last entry and queues one event.
    list.press (30, 300, false);  // below the last row
    EXPECT_EQ (list.getSelectedEntry(), 1);
    EXPECT_EQ (list.pendingEvents.size(), 1);

    // Adding an entry keeps the selection until the rows are rebuilt, which clears it.
    list.addEntry ("c", {});
    EXPECT_EQ (list.getSelectedEntry(), 1);
    list.rebuildRows();
    EXPECT_FALSE (list.hasSelection());
}

TEST (ArrangementListView, ScrollingFollowsTheRowsThatDoNotFit)
{
    // placeIn(360) gives the list a height of 340, room for 10 rows. With 25 entries the top row
    // can go from 0 to 25 - 10 = 15, so 40 clamps to 15 and -3 to 0.
    struct Case { int entries; bool thumb; int askTop; int wantTop; };
    // Room for 10 rows of 34 pixels.
    const Case cases[] = {
        { 10, false, 5, 0 },
        { 25, true, 5, 5 },
        { 25, true, 40, 15 },
        { 25, true, -3, 0 },
    };
    for (const auto& c : cases)
    {
        StsFile list ({});
        list.setUpRows();
        for (int i = 0; i < c.entries; ++i)
            list.library.addEntry (juce::String (i), {});
        list.rebuildRows();
        list.placeIn (360);
        EXPECT_EQ (list.getHeight(), 340);
        EXPECT_EQ (list.hasThumb(), c.thumb) << c.entries;

        // A wheel move down scrolls by one row, but only when some rows do not fit.
        list.wheel (-1.0f);
        EXPECT_EQ (list.topRow, c.thumb ? 1 : 0) << c.entries;
        if (c.thumb)
        {
            list.scrollTo (c.askTop);
            EXPECT_EQ (list.topRow, c.wantTop) << c.askTop;
        }
    }
}
