/*
 * Drives the receive, transmit and write dialogs inside a full plug-in editor whose ports lead to
 * a simulated instrument. The fixture writes a ports file, builds processor and editor, and tears
 * them down editor first. Tests click dialog buttons and pump the message loop until posted work
 * ends. They check the user bank store, the objects the instrument holds and the messages it
 * received.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/dialogs/ProgBar.h"
#include "pages/dialogs/RecTrn.h"
#include "pages/dialogs/RenameCnt.h"
#include "pages/DialogTestSupport.h"
#include "pages/dialogs/WriteSnd.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"

namespace
{
using Bytes = std::vector<juce::uint8>;

// Byte i is i * 7 + seed, cut to 8 bits. For example, n = 3 and seed 4096 give 0, 7, 14, since
// 4096 mod 256 is 0.
Bytes objectBytes (int n, int seed)
{
    Bytes b ((size_t) n);
    for (int i = 0; i < n; ++i)
        b[(size_t) i] = (juce::uint8) (i * 7 + seed);
    return b;
}

Bytes nameBytes (const juce::String& name) { return DialogTest::nameBytes (name.toRawUTF8()); }

/** A plug-in instance with its editor on the simulated instrument's ports. */
struct DialogsInEditor : ::testing::Test
{
    void SetUp() override
    {
        // Written before openInstance, so it is in place when the processor and editor are made.
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        openInstance();
    }

    void TearDown() override { closeInstance(); }

    void openInstance()
    {
        processor = std::make_unique<VoxletAudioProcessor>();
        editor = std::make_unique<VoxletAudioProcessorEditor> (*processor);
        main().runCommand (MainComp::aboutCommand, false);
        pumpMessages (20);
    }

    void closeInstance()
    {
        // The editor holds a reference to the processor, so it goes first, with a pump between;
        // the reverse order would leave the editor with a deleted processor.
        editor.reset();
        pumpMessages (10);
        processor.reset();
    }

    MainComp& main() { return *editor->getContent(); }
    MidiCntrState& state() { return processor->cntrState; }

    // Pumps in 5 ms steps until done holds or the timeout passes, then checks done once more, so
    // work finished on the last step still counts.
    bool pumpUntil (const std::function<bool()>& done, int timeoutMs = 5000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
        while (! done() && juce::Time::getMillisecondCounter() < end)
            pumpMessages (5);
        return done();
    }

    juce::MemoryBlock stored (int type, int id) { return DialogTest::stored (state(), type, id); }

    static juce::MemoryBlock storedForm (const juce::String& name, const Bytes& data)
    {
        return DialogTest::storedForm (name.toRawUTF8(), data);
    }

    // Declared before processor and editor, so it is destroyed after them.
    SimulatedZq6 zq6;
    std::unique_ptr<VoxletAudioProcessor> processor;
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
};
} // namespace

TEST_F (DialogsInEditor, ReceiveDialogCoversTheContentAndTheBarWaitsForIt)
{
    main().showReceiveDialog();
    auto* dialog = main().getReceiveDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_TRUE (dialog->isVisible());
    // Under the bar, ending where the pages end above the footer band.
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (0, 64, main().getWidth(), main().getHeight() - 84));
    // The receive dialog carries direction 2012; the transmit command below reopens the same
    // dialog with 2013.
    EXPECT_EQ (dialog->getDirection(), 2012);

    main().handleAppBarCommand (AppBar::keys);
    EXPECT_FALSE (main().isKeyboardStripOpen()) << "the bar is inert while the dialog is open";

    // Button 1111 closes the dialog, after which the bar's keys command works again.
    dialog->getButton (1111).sendClick();
    pumpMessages (30);
    EXPECT_EQ (main().getReceiveDialog(), nullptr);

    main().handleAppBarCommand (AppBar::keys);
    EXPECT_TRUE (main().isKeyboardStripOpen());

    main().showTransmitDialog();
    ASSERT_NE (main().getReceiveDialog(), nullptr);
    EXPECT_EQ (main().getReceiveDialog()->getDirection(), 2013);
}

TEST_F (DialogsInEditor, ReceivedProgramsAreKeptInTheUserBankFile)
{
    // The instrument holds 4096-4100 except 4098, which it answers with a NACK.
    std::map<int, Bytes> objects;
    // Object sizes are 400 + (id mod 10) * 100, so 4096 gets 1000 bytes and 4100 gets 400.
    for (int id : { 4096, 4097, 4099, 4100 })
    {
        objects[id] = objectBytes (400 + id % 10 * 100, id);
        zq6.instrument().objects().setObject (138, id, nameBytes ("Prog " + juce::String (id)), objects[id]);
    }
    zq6.instrument().objects().removeObject (138, 4098);
    {
        const juce::ScopedLock sl (state().lock);
        // Gives 4098 local content first, so the empty result at the end shows the transfer left
        // nothing there after the NACK, rather than simply never writing it.
        state().model.programBank->store.replaceObject (4098, juce::MemoryBlock (objectBytes (300, 1).data(), 300));
    }

    main().showReceiveDialog();
    auto* dialog = main().getReceiveDialog();
    // Button 138 opens the transfer window for programs and turns transfer routing on until that
    // window closes.
    dialog->getButton (138).sendClick();
    auto* bar = dialog->getTransferWindow();
    ASSERT_NE (bar, nullptr);
    EXPECT_TRUE (state().transferRouting);
    bar->getFromField().setText ("4096", false);
    bar->getToField().setText ("4100", false);
    bar->getStartButton().sendClick();

    // The end closes the transfer window as CANCEL does, 200 ms later.
    ASSERT_TRUE (pumpUntil ([&] { return dialog->getTransferWindow() == nullptr; }));
    EXPECT_FALSE (state().transferRouting);
    for (const auto& [id, data] : objects)
        EXPECT_EQ (stored (138, id), storedForm ("Prog " + juce::String (id), data)) << id;
    EXPECT_EQ (stored (138, 4098).getSize(), 0u);

    dialog->getButton (1111).sendClick();
    pumpMessages (30);
    EXPECT_EQ (main().getReceiveDialog(), nullptr);

    // A new instance reads them from the user bank file.
    closeInstance();
    openInstance();
    for (const auto& [id, data] : objects)
        EXPECT_EQ (stored (138, id), storedForm ("Prog " + juce::String (id), data)) << id;
    EXPECT_EQ (stored (138, 4098).getSize(), 0u);
}

TEST_F (DialogsInEditor, WritesTheProgramOfChannel1UnderTheFirstFreeUserIdWithANewName)
{
    // User slots 4096-4098 taken, 4099 free.
    int programId = 0;
    const int freeId = 4099;
    {
        const juce::ScopedLock sl (state().lock);
        auto& store = state().model.programBank->store;
        programId = store.getIdList (4, 0)[0];
        for (int id = 4096; id < freeId; ++id)
            store.replaceObject (id, juce::MemoryBlock (objectBytes (300, id).data(), 300));
        // Frees 4099, which must become the write destination, since 4096-4098 are filled.
        store.removeObject (freeId);
    }
    // The instrument's edit buffer of channel 1 holds the program.
    state().sendProgramToChannel (programId, 0, {});
    // Waits for the messages that load the program into channel 1's edit buffer before the dialog
    // opens.
    ASSERT_TRUE (zq6.waitForMessages (3));

    main().showWriteDialog (true, 11, 0, programId, 20);
    auto* dialog = main().getWriteDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getBounds(), main().getLocalBounds());
    EXPECT_EQ (dialog->getLogic().destination, freeId);

    dialog->getButton (WriteSnd::renameId)->sendClick();
    dialog->getRenameBox()->getNameField().setText ("Stage Grand", false);
    dialog->getRenameBox()->getOkButton().sendClick();
    pumpMessages (10);
    // Clears the recorded messages so that messages[0] is the store the write sends.
    zq6.clear();

    dialog->getButton (WriteSnd::writeId)->sendClick();
    // Read back and reported (kind 26): the editor closes the dialog.
    ASSERT_TRUE (pumpUntil ([&] { return main().getWriteDialog() == nullptr; }));
    EXPECT_FALSE (state().transferRouting);

    SimulatedObjectBank::Object kept;
    ASSERT_TRUE (zq6.instrument().objects().getObject (138, freeId, kept));
    // The store must hold the new name with the data the instrument actually kept.
    EXPECT_EQ (stored (138, freeId), storedForm ("Stage Grand", kept.data));
    const auto messages = zq6.hexMessages();
    ASSERT_GE (messages.size(), 2u);
    // Store under ID 4099 (high septet first: 20 03), then the request of program 4099
    // (type 138 and the ID, low septet first: 0A 01, 03 20).
    EXPECT_EQ (messages[0], "F0 07 46 08 00 02 20 03 00 00 00 11 53 74 61 67 65 20 47 72 61 6E 64 20 20 20 20 20 00 00 F7");
    EXPECT_EQ (messages[1], "F0 07 46 08 00 5A 20 00 0A 01 03 20 F7");
}

TEST_F (DialogsInEditor, WriteDialogClosesOnCancelAndAStoredMultiBecomesCurrent)
{
    main().showWriteDialog (true, 11, 0, 1, 20);
    main().getWriteDialog()->getButton (WriteSnd::cancelId)->sendClick();
    pumpMessages (20);
    EXPECT_EQ (main().getWriteDialog(), nullptr);
    // Cancel closes the dialog without changing play mode to 2.
    EXPECT_NE (state().PlayMode, 2);

    main().showWriteDialog (true, 114, 0, 0, 20);
    // Posts the kind 26 report for type 114 and ID 4100 directly. The dialog closes, play mode
    // becomes 2, parameter 2305 follows it, and 4100 becomes the current multi.
    main().getWriteDialog()->getLogic().postEvent (26, 114, 4100);
    pumpMessages (20);
    EXPECT_EQ (main().getWriteDialog(), nullptr);
    EXPECT_EQ (state().PlayMode, 2);
    EXPECT_EQ (state().parameterTable.getValue (2305), 2);
    EXPECT_EQ (state().model.currentMultiId, 4100);
}
