/*
 * Tests the store dialog WriteSnd and its WriteDialogLogic against a simulated ZQ 6 that records
 * every message sent to it. The fixture fills the controller's program bank, sends a program to
 * channel 1 and then clears the simulator's log, so each test sees only its own messages. Tests
 * press the dialog's buttons or call its logic, then pump the message loop until the simulator has
 * heard the expected messages or the dialog has queued pending control events. Store tests also
 * remove objects from the simulated instrument mid-transfer, so that its read-back gets a NACK.
 */
#include <gtest/gtest.h>

#include "model/ObjectTransferMessages.h"
#include "pages/dialogs/ProgBar.h"
#include "pages/dialogs/RenameCnt.h"
#include "pages/dialogs/WriteSnd.h"
#include "pages/DialogTestSupport.h"
#include "support/KeyPresses.h"
#include "support/SimulatedZq6.h"
#include "widgets/ControlEvent.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsGrid.h"

using namespace DialogTest;

namespace
{
/** A controller state on the simulated instrument whose user program slots 4096-4100
    hold objects and 4101 does not, and whose channel 1 edit buffer on the instrument
    holds a program. */
struct WriteDialogFixture : ::testing::Test
{
    // The ports file is written before the state is created, and the assertion right after expects
    // the new state's output to be open already; every later wait on the simulator depends on it.
    void SetUp() override
    {
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        state = std::make_unique<MidiCntrState>();
        ASSERT_TRUE (state->ports->outputOpen);
        {
            // Slots 4096 to 4100 are filled and 4101 emptied under the state's lock, so 4101 is
            // the first free user slot, which the opening test expects as the destination.
            const juce::ScopedLock sl (state->lock);
            auto& store = state->model.programBank->store;
            for (int id = 4096; id <= 4100; ++id)
                store.replaceObject (id, juce::MemoryBlock (objectBytes (300, id).data(), 300));
            store.removeObject (4101);
            programId = store.getIdList (4, 0)[0];
        }
        // The program transfer is awaited (three messages) and then cleared, so it never shows up
        // as a test's first message.
        state->sendProgramToChannel (programId, 0, {});
        ASSERT_TRUE (zq6.waitForMessages (3));
        zq6.clear();
    }

    // The dialog goes first because it was built on *state, and its destructor still touches the
    // state's transfer routing.
    void TearDown() override
    {
        dialog.reset();
        state.reset();
    }

    // The 20 pumps let the dialog finish opening, and the clear drops the edit-buffer request it
    // sends on open, so later waits count only what the test itself causes.
    WriteSnd& openDialog (int kind, int mode)
    {
        dialog = std::make_unique<WriteSnd> (*state, kind, programId, 0);
        // owner counts the dialog's change notifications.
        dialog->addChangeListener (&owner);
        dialog->open (1028, 730, mode);
        pumpMessages (20);
        zq6.clear();
        return *dialog;
    }

    // done() is checked between 5 ms pumps until it holds or timeoutMs runs out. It is checked
    // once more at the end, so a condition that turns true right at the deadline still passes.
    bool pumpUntil (const std::function<bool()>& done, int timeoutMs = 3000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
        while (! done() && juce::Time::getMillisecondCounter() < end)
            pumpMessages (5);
        return done();
    }

    // Reduces the pending events to their kind field, for comparison with short lists such as { 13
    // }.
    std::vector<int> pendingKinds()
    {
        std::vector<int> kinds;
        for (auto e : dialog->getPendingEvents())
            kinds.push_back (ControlEvent::kind (e));
        return kinds;
    }

    SimulatedZq6 zq6;
    std::unique_ptr<MidiCntrState> state;
    std::unique_ptr<WriteSnd> dialog;
    ChangeCounter owner;
    int programId = 0;
};
} // namespace

// Every result is exactly 16 characters. In the third case the tab and the character 0xe9 each
// become a space: "Tab" + space + "here" + space + "x", then six spaces of padding.
TEST (WriteDialogLogic, NamesAreCutOrPaddedTo16ShowableCharacters)
{
    const struct
    {
        juce::String in, out;
    } cases[] = {
        { "Twenty characters!!!", "Twenty character" },
        { "Abc", "Abc             " },
        { juce::String ("Tab\there") + juce::String::charToString (0xe9) + "x", "Tab here x      " },
        { {}, "                " },
    };
    for (const auto& c : cases)
        EXPECT_EQ (WriteDialogLogic::cleanName (c.in), c.out) << c.in;
}

// The dialog is opened directly rather than through openDialog, so the request it sends on open is
// still in the log. The destination, the display number and the list selection must all agree on
// 4101.
TEST_F (WriteDialogFixture, OpensOnTheFirstFreeUserSlotAndAsksForTheEditBuffer)
{
    dialog = std::make_unique<WriteSnd> (*state, 11, programId, 0);
    dialog->open (1028, 730, 20);
    EXPECT_EQ (dialog->getLogic().destination, 4101);
    EXPECT_EQ (dialog->getDisplay().number, 4101);
    EXPECT_EQ (dialog->getList().selectedId, 4101);
    ASSERT_TRUE (zq6.waitForMessages (1));
    EXPECT_EQ (zq6.hexMessages()[0], "F0 07 46 08 00 02 00 00 00 04 00 00 F7");

    // A list row of kinds 7 and 14 chooses the destination; other kinds do not.
    auto& logic = dialog->getLogic();
    logic.listEvent (ControlEvent::pack (88, 0, 11, 0, 4200));
    EXPECT_EQ (logic.destination, 4101);
    logic.listEvent (ControlEvent::pack (7, 0, 11, 0, 4200));
    EXPECT_EQ (logic.destination, 4200);
}

// Logic is built without a dialog. Each accepted choice sends a seven-message block, and choosing
// a category resets the subcategory to 0. The value -999 is refused: it sends nothing and keeps
// category 3.
TEST_F (WriteDialogFixture, CategoriesSendTheirParameterBlock)
{
    WriteDialogLogic logic (*state, 11, programId, 2);
    logic.chooseSubcategory (2);
    logic.chooseCategory (3);
    logic.chooseCategory (-999);
    EXPECT_EQ (logic.category, 3);
    EXPECT_EQ (logic.subcategory, 0);
    EXPECT_EQ (logic.categoryText, "CLAV");

    const std::vector<juce::String> expected = {
        "B2 6E 01", "B2 6F 00", "B2 70 00", "B2 71 00", "B2 72 01", "B2 76 40", "B2 77 02",
        "B2 6E 01", "B2 6F 00", "B2 70 00", "B2 71 00", "B2 72 00", "B2 76 40", "B2 77 03",
    };
    // The test waits for all fourteen messages before comparing the whole settled list, so a third
    // block, sent for -999, would fail the comparison.
    ASSERT_TRUE (zq6.waitForMessages (expected.size()));
    EXPECT_EQ (zq6.settledMessages(), expected);
}

// A multi (kind 114) has nothing to write, so write() returns false and sends nothing. A program
// written back to its own ID sends only messages that share one prefix, and write() still returns
// false because no read-back follows.
TEST_F (WriteDialogFixture, WriteToChannelSendsTheProgramAndForMultisNothing)
{
    WriteDialogLogic multi (*state, 114, 0, 0);
    // open sends one message of its own, which is awaited and cleared before write() is judged.
    multi.open (21);
    ASSERT_TRUE (zq6.waitForMessages (1));
    zq6.clear();
    EXPECT_FALSE (multi.write());
    EXPECT_TRUE (zq6.settledMessages().empty());

    WriteDialogLogic program (*state, 11, programId, 4);
    program.open (21);
    program.destination = programId;
    ASSERT_TRUE (zq6.waitForMessages (1));
    zq6.clear();
    EXPECT_FALSE (program.write()) << "no read-back";
    ASSERT_TRUE (zq6.waitForMessages (3));
    for (const auto& m : zq6.settledMessages())
        EXPECT_TRUE (m.startsWith ("F0 07 46 08 00 02 00 00 04")) << m;
}

TEST_F (WriteDialogFixture, StoresUnderTheIdThenReadsItBack200msLater)
{
    auto& d = openDialog (11, 20);

    // RENAME opens a RenameCnt box. OK closes it and puts the cleaned, 16-character name on the
    // display.
    d.getButton (WriteSnd::renameId)->sendClick();
    ASSERT_NE (d.getRenameBox(), nullptr);
    d.getRenameBox()->getNameField().setText ("My Piano", false);
    d.getRenameBox()->getOkButton().sendClick();
    pumpMessages (10);
    EXPECT_EQ (d.getRenameBox(), nullptr);
    EXPECT_EQ (d.getDisplay().nameText, "My Piano        ");

    // The clock is read before the click, so the elapsed times measured below can only be too
    // long, never too short.
    const auto wrote = juce::Time::getMillisecondCounterHiRes();
    d.getButton (WriteSnd::writeId)->sendClick();
    ASSERT_TRUE (zq6.waitForMessages (1));
    EXPECT_EQ (zq6.hexMessages()[0],
               "F0 07 46 08 00 02 20 05 00 00 00 11 4D 79 20 50 69 61 6E 6F 20 20 20 20 20 20 20 20 00 00 F7");

    // What is seen before the clock says 180 ms was there before then, however slowly
    // a loaded machine runs the message loop.
    for (;;)
    {
        const auto sent = zq6.hexMessages().size();
        const bool routing = state->transferRouting;
        const auto elapsed = juce::Time::getMillisecondCounterHiRes() - wrote;
        // Stopping at 180 ms leaves a 20 ms margin below the 200 ms the test name gives for the
        // read-back.
        if (elapsed >= 180.0)
            break;
        ASSERT_EQ (sent, 1u) << "no request before 200 ms (" << elapsed << " ms)";
        ASSERT_FALSE (routing) << elapsed << " ms";
        pumpMessages (5);
    }

    // Once the read-back ends, the dialog queues one event. Its sub is 11, the kind the dialog was
    // opened with, and its value is 4101, the destination slot.
    ASSERT_TRUE (pumpUntil ([&] { return ! dialog->getPendingEvents().isEmpty(); }));
    const auto event = dialog->getPendingEvents()[0];
    EXPECT_EQ (ControlEvent::kind (event), 26);
    EXPECT_EQ (ControlEvent::sub (event), 11);
    EXPECT_EQ (ControlEvent::value (event), 4101);
    EXPECT_GE (owner.count, 1);

    // The plugin's copy of slot 4101 must equal the stored form of the new name together with the
    // bytes the instrument kept.
    SimulatedObjectBank::Object kept;
    ASSERT_TRUE (zq6.instrument().objects().getObject (138, 4101, kept));
    EXPECT_EQ (stored (*state, 138, 4101), storedForm ("My Piano", kept.data));

    dialog.reset();
    EXPECT_FALSE (state->transferRouting) << "deleting the dialog ends the routing";
}

TEST_F (WriteDialogFixture, ANackDuringTheReadBackLeavesADialogThatStillCloses)
{
    auto& d = openDialog (11, 20);
    d.getButton (WriteSnd::writeId)->sendClick();
    ASSERT_TRUE (zq6.waitForMessages (1));
    // Removing the object right after the store message makes the instrument answer the read-back
    // request with a NACK.
    zq6.instrument().objects().removeObject (138, 4101);

    // The read-back asks for the object, hears the NACK and closes its window.
    ASSERT_TRUE (pumpUntil ([&] { return zq6.hexMessages().size() >= 2; }));
    ASSERT_TRUE (pumpUntil ([&] { return d.getReadBackWindow() == nullptr && ! state->transferRouting; }));
    // The extra pumps give a late event time to appear before the test checks that none was
    // queued.
    pumpMessages (50);
    EXPECT_FALSE (state->transferRouting);
    EXPECT_TRUE (pendingKinds().empty()) << "a store that failed is not reported as read back";

    // CANCEL still works after the failed read-back and queues a single kind-13 event.
    d.getButton (WriteSnd::cancelId)->sendClick();
    EXPECT_EQ (pendingKinds(), std::vector<int> { 13 });
}

TEST_F (WriteDialogFixture, ANackDuringTheReadBackKeepsThePluginsCopyOfTheSlot)
{
    // A store over the occupied slot 4100 whose read-back the instrument NACKs.
    auto& d = openDialog (11, 20);
    // A kind-7 list event moves the destination to the occupied slot 4100. Its copy is larger than
    // 20 bytes, so emptying it would show.
    d.getLogic().listEvent (ControlEvent::pack (7, 0, 11, 0, 4100));
    const auto before = stored (*state, 138, 4100);
    ASSERT_GT (before.getSize(), 20u);

    d.getButton (WriteSnd::writeId)->sendClick();
    ASSERT_TRUE (zq6.waitForMessages (1));
    zq6.instrument().objects().removeObject (138, 4100);

    ASSERT_TRUE (pumpUntil ([&] { return zq6.hexMessages().size() >= 2; }));
    ASSERT_TRUE (pumpUntil ([&] { return d.getReadBackWindow() == nullptr && ! state->transferRouting; }));
    pumpMessages (50);
    EXPECT_TRUE (pendingKinds().empty());
    EXPECT_EQ (stored (*state, 138, 4100), before) << "the NACK must not empty the slot";
}

TEST_F (WriteDialogFixture, EscapeDuringTheReadBackIsTheDialogsCancel)
{
    // The read-back window, which holds the keyboard focus, shows no CANCEL: Escape goes
    // on to the dialog, whose CANCEL closes it.
    auto& d = openDialog (11, 20);
    // A ProgBar is set up here as a read-back window by hand, so no real store is needed. Escape
    // on it must give the same kind-13 event as CANCEL.
    ProgBar readBack (*state, ProgBar::readBackWidth, ProgBar::readBackHeight);
    d.addAndMakeVisible (readBack);
    readBack.setUp (138, 2012, BulkTransferEngine::readBackForm);
    EXPECT_TRUE (pressKey (readBack, juce::KeyPress::escapeKey));
    EXPECT_EQ (pendingKinds(), std::vector<int> { 13 });
    // The window is a local, so it is taken off the dialog before it is destroyed while the dialog
    // lives on.
    d.removeChildComponent (&readBack);
}

TEST_F (WriteDialogFixture, RenameCancelKeepsTheName)
{
    auto& d = openDialog (11, 20);
    const auto before = d.getDisplay().nameText;
    d.getButton (WriteSnd::renameId)->sendClick();
    d.getRenameBox()->getNameField().setText ("Other", false);
    d.getRenameBox()->getCancelButton().sendClick();
    pumpMessages (10);
    EXPECT_EQ (d.getRenameBox(), nullptr);
    EXPECT_EQ (d.getDisplay().nameText, before);
}
