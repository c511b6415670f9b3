/*
 * Tests the routes from the main component's commands and events to its selector pages: setup, FX
 * chain, template, VPT and the write dialog. It also checks what reaches the simulated instrument
 * along the way. SetUp requires an open output port, opens the first About panel and pumps for the
 * identity exchange. sentBy clears the instrument, runs an action, and then collects what arrived
 * before a marker note sent afterwards, so everything the action sent is included. PageMouse
 * delivers mouse events through the main component, and pages are found through main's getters.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/MultiFixture.h"
#include "pages/dialogs/WriteSnd.h"
#include "pages/PageMouse.h"
#include "pages/keys/KeyBrd.h"
#include "pages/program/PrgSelClass.h"
#include "pages/selectors/FxcSelClass.h"
#include "pages/selectors/ObjSelTemplate.h"
#include "pages/setup/StpSelClass.h"
#include "pages/setup/StsGrid_Mlt.h"
#include "pages/setup/ZonesArray.h"
#include "pages/vpt/VinfoPclass.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "storage/FileMan.h"
#include "support/EditorOnZq6.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"
#include "widgets/TlmCont.h"

namespace
{
using Messages = std::vector<juce::String>;

/** The simulated instrument, a processor whose output is its port, and the editor. */
struct SelectorRoutes : ::testing::Test, EditorOnZq6
{
    void SetUp() override
    {
        // The tests that follow count messages at the instrument, so the output port must be open.
        ASSERT_TRUE (state.ports->outputOpen);
        main.runCommand (MainComp::aboutCommand, false); // the first About panel covers the pages
        pumpMessages (50);                               // the identity request and its answer
    }

    Messages sentBy (const std::function<void()>& action)
    {
        zq6.clear();
        action();
        // The marker note is sent after the action, so messages received before it are exactly the
        // action's.
        return zq6.messagesUpToMarker ([this] { state.sendNoteOn (16, 127, 127); });
    }

    PageMouse mouse { main };
};

StsBut& keyOf (StpSelClass& page, const juce::String& text)
{
    // Returns the first keypad button with that text; if no button matches, it falls back to
    // button 0.
    for (auto* b : page.keypadButtons)
        if (b->getText() == text)
            return *b;
    return *page.keypadButtons[0];
}
} // namespace

TEST_F (SelectorRoutes, TheSetupSelectorOpensOnTheCurrentMulti)
{
    // Before any multi is chosen on the page, it shows the multi the editor holds, not
    // an empty display over five empty zones.
    const auto multi = MultiFixture::makeMulti ("Stage Split", { { 2, 36, 59, 20 }, { 2, 60, 96, 21 } });
    {
        const juce::ScopedLock sl (state.lock);
        state.model.setupBank->store.replaceObject (300, multi);
        state.model.editedMulti->loadFromData (multi);
        state.model.currentMultiId = 300;
    }

    // Kind 114 with a true flag opens the setup selector.
    main.runCommand (0, true, 114, 0, 1);
    auto* page = main.getSetupSelector();
    ASSERT_NE (page, nullptr);
    // Before any choice is made on the page, it shows the multi already loaded in the editor.
    EXPECT_EQ (page->getLcd().number, 300);
    EXPECT_EQ (page->getLcd().nameText.trimEnd(), "Stage Split");
    EXPECT_EQ (page->getZones().zoneCount, 2);
    EXPECT_EQ (page->getZones().programFields[0]->getValue(), 20);
    EXPECT_EQ (page->getZones().lowFields[1]->getValue(), 60);
}

TEST_F (SelectorRoutes, TheSetupSelectorLoadsTheTypedMultiAndItsZonesEditTheInstrument)
{
    const auto multi = MultiFixture::makeMulti ("Stage Split", { { 2, 36, 59, 20 }, { 2, 60, 96, 21 } });
    {
        const juce::ScopedLock sl (state.lock);
        state.model.setupBank->store.replaceObject (300, multi);
        ASSERT_TRUE (state.model.setupBank->store.hasObject (300));
    }

    const auto pageBefore = state.currentPage;
    main.runCommand (0, true, 114, 0, 1);
    auto* page = main.getSetupSelector();
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (main.getPages().isShown (PageSwitcher::setupSelector));
    EXPECT_EQ (state.currentPage, pageBefore) << "opening the page writes no PageCode";
    EXPECT_EQ (page->listMode, 4);
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (16, 64, 996, 646));


    // Typing 3, 0, 0 and ENTER chooses multi 300, as a user would on the keypad.
    for (auto k : { "3", "0", "0", "ENTER" })
        mouse.clickCentre (keyOf (*page, k));
    pumpMessages (50);

    // Kind 14 told the editor, kind 7 the host (whose answer sets the multi's halves);
    // both loaded the multi.
    EXPECT_EQ (state.parameterTable.getValue (2312), 2);
    EXPECT_EQ (state.parameterTable.getValue (2313), 44);
    {
        const juce::ScopedLock sl (state.lock);
        EXPECT_EQ (state.model.editedMulti->data, multi);
        EXPECT_EQ (state.model.currentMultiId, 300);
    }
    EXPECT_EQ (page->getLcd().number, 300);
    EXPECT_EQ (page->getLcd().nameText.trimEnd(), "Stage Split");
    auto& zones = page->getZones();
    EXPECT_EQ (zones.zoneCount, 2);
    EXPECT_EQ (zones.highFields[1]->getValue(), 96);

    // The high key of zone 2 dragged down by two steps reaches the instrument.
    const auto zonesAt = main.getLocalPoint (&zones, juce::Point<int> (552 + 18, 28 + 10 + 9));
    const auto sent = sentBy ([&] {
        mouse.press (zonesAt);
        mouse.dragTo (zonesAt + juce::Point<int> (0, 6));
        mouse.release (zonesAt + juce::Point<int> (0, 6));
        pumpMessages (20);
    });
    EXPECT_EQ (sent, (Messages { "B0 6E 05", "B0 6F 01", "B0 70 00", "B0 71 00", "B0 72 10", "B0 76 40", "B0 77 5E" }));

    // Opening again keeps one listener and one list, in mode 4.
    main.runCommand (0, true, 114, 0, 1);
    // Reopening reuses the page rather than adding a second listener or list.
    EXPECT_EQ (page->getNumListeners(), 1);
    EXPECT_EQ (page->listMode, 4);
}

TEST_F (SelectorRoutes, AChainChosenInTheFxSelectorBecomesTheChannelsSlot)
{
    // Kind 3 with channel 1 opens the FX chain selector; the display counts channels from 1, hence
    // "Ch. 2".
    main.runCommand (0, true, 3, 1, 0);
    auto* page = main.getFxcSelector();
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (main.getPages().isShown (PageSwitcher::fxChains));
    EXPECT_EQ (page->getLcd().line3, "Ch. 2   AUX 1");
    EXPECT_EQ (state.currentPage, 'u');

    // A row clicked with the mouse: the chain is stored as channel 2's AUX 1 chain and
    // shown; a chain is no parameter of the instrument, so nothing is sent.
    auto& list = *page->getList();
    // The point is in row 1 of the list, converted to main's coordinates for the mouse.
    const auto row1 = main.getLocalPoint (&list, juce::Point<int> (60, 34 + 10));
    const auto chosen = list.getRowId (1);
    const auto sent = sentBy ([&] {
        mouse.click (row1);
        pumpMessages (30);
    });
    EXPECT_TRUE (sent.empty());
    EXPECT_EQ (list.selectedRow, 1);
    // Channel 1's slot 3 sits at parameter 1 × 16 + 3 = 19.
    EXPECT_EQ (state.parameterTable.getValue (1 * 16 + 3), chosen);
    EXPECT_EQ (page->getLcd().number, chosen);

    // Select-none stores 0 in the same slot.
    mouse.clickCentre (*page->selectNoneButton);
    pumpMessages (30);
    EXPECT_EQ (state.parameterTable.getValue (1 * 16 + 3), 0);

    // EXIT closes and deletes the page.
    juce::Component::SafePointer<FxcSelClass> watched (page);
    mouse.clickCentre (*page->exitButton);
    pumpMessages (30);
    EXPECT_EQ (main.getFxcSelector(), nullptr);
    EXPECT_EQ (watched.getComponent(), nullptr);
    EXPECT_FALSE (main.getPages().isShown (PageSwitcher::fxChains));
}

TEST_F (SelectorRoutes, TemplateSelectorsOpenForTheirKindAndCloseToThePreviousPage)
{
    struct Case
    {
        int kind, code;
    };
    // Each template kind pairs with the page code it must show and record as the current page.
    const Case cases[] = { { 103, 'w' }, { 112, '|' }, { 133, 'v' }, { 163, 'x' }, { 164, 'y' }, { 787, 't' } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.kind);
        main.runCommand (0, true, c.kind, 2, 5);
        auto* page = main.getTemplateSelector (c.kind);
        ASSERT_NE (page, nullptr);
        EXPECT_TRUE (main.getPages().isShown (c.code));
        EXPECT_EQ (state.currentPage, c.code);
        EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (16, 152, 996, 558));
        // Some template pages have no list, so the list checks are made only where one exists.
        if (page->getList() != nullptr)
        {
            EXPECT_EQ (page->getList()->listId, c.kind);
            EXPECT_EQ (page->getList()->channel, 2);
        }
        // The same command with a false flag closes the page.
        main.runCommand (0, false, c.kind, 2, 5);
        EXPECT_FALSE (main.getPages().isShown (c.code));
        // Closing returns to the page shown before: the mixer, the editor's first page.
        EXPECT_TRUE (main.getPages().isShown (PageSwitcher::mixer));
        // Exactly one page remains shown, so closing restored the previous page rather than adding
        // one.
        EXPECT_EQ (main.getPages().countShown(), 1);
    }

    // Opened twice in a row, a selector is its own previous page: closing it closes it.
    main.runCommand (0, true, 164, 0, 1);
    // The second open records the selector itself as the previous page, so closing leaves nothing
    // shown.
    main.runCommand (0, true, 164, 0, 1);
    main.runCommand (0, false, 164, 0, 1);
    EXPECT_EQ (main.getPages().countShown(), 0);
}

TEST_F (SelectorRoutes, TheVptPageOpensForKind16AndClosesOnExit)
{
    // Kind 16 opens the VPT page for the channel packed in the event, here 4.
    main.prgSelEvent (ControlEvent::pack (16, 0, 0, 4, 0));
    auto* page = main.getVptPage();
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (main.isVptPageShown());
    EXPECT_TRUE (page->isVisible());
    EXPECT_EQ (page->channel, 4);

    mouse.clickCentre (*page->getButton (2));
    pumpMessages (30);
    EXPECT_FALSE (main.isVptPageShown());
    EXPECT_FALSE (page->isVisible());
    // Closing moves the page far off screen at a small size instead of deleting it.
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
}

TEST_F (SelectorRoutes, TheVptPagesStoreAndWriteRequestsOpenTheWriteDialog)
{
    struct Case
    {
        int kind, editKind, channel, value;
    };
    const Case cases[] = { { 20, 11, 4, 4100 }, { 21, 11, 2, 12 }, { 20, 114, 0, 4097 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.kind);
        main.prgSelEvent (ControlEvent::pack (16, 0, 0, c.channel, 0));
        auto* page = main.getVptPage();
        ASSERT_NE (page, nullptr);
        // The event is queued on the page and a change is broadcast; main picks it up as a change
        // listener when messages are pumped.
        page->pendingEvents.add (ControlEvent::pack (c.kind, 0, c.editKind, c.channel, c.value));
        page->sendChangeMessage();
        pumpMessages (30);

        EXPECT_FALSE (main.isVptPageShown());
        auto* dialog = main.getWriteDialog();
        ASSERT_NE (dialog, nullptr);
        EXPECT_TRUE (dialog->isVisible());
        // The edit kind and channel come straight from the event, and the dialog's mode is the
        // event's kind.
        EXPECT_EQ (dialog->getEditKind(), c.editKind);
        EXPECT_EQ (dialog->getLogic().getMode(), c.kind);
        EXPECT_EQ (dialog->getLogic().getChannel(), c.channel);

        // Cancel closes the dialog, so the next case starts with none open.
        dialog->getButton (WriteSnd::cancelId)->sendClick();
        pumpMessages (20);
        EXPECT_EQ (main.getWriteDialog(), nullptr);
    }
}

TEST_F (SelectorRoutes, AWrittenMultiIsSelectedOnTheSetupSelectorsUserList)
{
    const auto multi = MultiFixture::makeMulti ("Written Split", { { 2, 0, 63, 20 }, { 2, 64, 127, 21 } });
    {
        const juce::ScopedLock sl (state.lock);
        state.model.setupBank->store.replaceObject (4100, multi);
    }
    main.runCommand (0, true, 114, 0, 1);
    auto* page = main.getSetupSelector();
    ASSERT_NE (page, nullptr);

    // The write dialog is opened for kind 114, the same kind as the setup selector.
    main.showWriteDialog (true, 114, 0, 0, 20);
    ASSERT_NE (main.getWriteDialog(), nullptr);
    // Posting 4100 through the dialog's logic closes it and selects that multi on the open setup
    // selector.
    main.getWriteDialog()->getLogic().postEvent (26, 114, 4100);
    pumpMessages (50);

    EXPECT_EQ (main.getWriteDialog(), nullptr);
    EXPECT_EQ (state.PlayMode, 2);
    // The user list, USER lit, and the multi chosen through the selector's own events.
    EXPECT_TRUE (page->filterButtons[1]->lit);
    EXPECT_EQ (page->listMode, 1);
    EXPECT_EQ (page->listArgument, 1);
    // 4100 / 128 is 32 and 4100 % 128 is 4.
    EXPECT_EQ (state.parameterTable.getValue (2312), 4100 / 128);
    EXPECT_EQ (state.parameterTable.getValue (2313), 4100 % 128);
    {
        const juce::ScopedLock sl (state.lock);
        EXPECT_EQ (state.model.editedMulti->data, multi);
        EXPECT_EQ (state.model.currentMultiId, 4100);
    }
    EXPECT_EQ (page->getLcd().number, 4100);
}

TEST_F (SelectorRoutes, TheOpenKeyboardStripStaysInFrontOfEverySelector)
{
    main.setKeyboardStripOpen (true);
    auto* strip = main.getKeyboardStrip();
    ASSERT_NE (strip, nullptr);
    // In JUCE, a child with a higher index is drawn in front, so a larger index means the strip
    // covers the page.
    const auto stripInFrontOf = [&] (juce::Component* page) {
        return page != nullptr && main.getIndexOfChildComponent (strip) > main.getIndexOfChildComponent (page);
    };

    // Each command adds or raises a page, and the strip must come forward again after every one.
    main.runCommand (0, true, 11, 2, 0);
    EXPECT_TRUE (stripInFrontOf (main.getProgramSelector()));
    main.runCommand (0, true, 114, 0, 1);
    EXPECT_TRUE (stripInFrontOf (main.getSetupSelector()));
    main.runCommand (0, true, 3, 2, 0);
    EXPECT_TRUE (stripInFrontOf (main.getFxcSelector()));
    main.runCommand (0, true, 133, 2, 1);
    EXPECT_TRUE (stripInFrontOf (main.getTemplateSelector (133)));
    // Back to the previous page, which comes forward again behind the strip; only the
    // dialogs' input shield lies in front of it.
    main.runCommand (0, false, 133, 2, 1);
    // After closing, only the dialogs' input shield sits directly above the strip.
    EXPECT_EQ (main.getIndexOfChildComponent (strip), main.getIndexOfChildComponent (&main.getDialogs().getShield()) - 1);
}
