/*
 * Tests the program selector page PrgSelClass against a real VoxletAudioProcessor whose program
 * bank the fixture seeds with three 200-byte programs and one removed id. Each test picks a
 * channel and program with show, then drives the page's controls, LCD, browser or FX chain popup.
 * Results are read from three places: the processor's parameter table, the events the Recorder
 * listener receives, and the page's rebuild counter. Tests pump messages wherever the page defers
 * work to a later change message or timer, since several changes are merged into one rebuild
 * there.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "model/ObjProgramBankClass.h"
#include "pages/program/PrgSelClass.h"
#include "pages/program/ProgPanel.h"
#include "pages/selectors/FxcSelClass.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/StsCont.h"
#include "widgets/StsGrid.h"
#include "widgets/StsLabel.h"

namespace
{
/** A program of 200 bytes: its name, category bytes 30 and 31 and type byte 157. */
juce::MemoryBlock makeProgram (const juce::String& name, int category, int subcategory, int type)
{
    // The block starts zero-filled. Only the first 20 bytes of the space-padded name are copied,
    // so a longer name is cut at 20 bytes.
    juce::MemoryBlock program (200, true);
    program.copyFrom (name.paddedRight (' ', 20).toRawUTF8(), 0, 20);
    program[30] = (char) category;
    program[31] = (char) subcategory;
    program[157] = (char) type;
    return program;
}

/** Records what the selector passes on. */
struct Recorder : PrgSelListener
{
    void prgSelEvent (int64_t e) override { events.push_back (e); }
    std::vector<int64_t> events;
};

struct Selector : ::testing::Test
{
    // The bank is seeded under the state's lock. missingId is removed so that it is absent
    // whatever the processor loaded into the bank.
    void SetUp() override
    {
        const juce::ScopedLock sl (state.lock);
        auto& store = state.model.programBank->store;
        store.replaceObject (organId, makeProgram ("Tonewheel", 4, 0, 'x'));
        store.replaceObject (pianoId, makeProgram ("Grand", 1, 2, 'X'));
        store.replaceObject (category99Id, makeProgram ("Odd Category", 99, 0, 'X'));
        store.removeObject (missingId);
        page.addListener (&recorder);
        // The first layout is for channel 0; show lays out again for other channels.
        page.showInArea (0, 16, 152, 996, 558);
    }

    // showInArea takes the channel first, because showChannel for any channel other than the shown
    // one only updates the title.
    void show (int channel, int program)
    {
        page.showInArea (channel, 16, 152, 996, 558);
        page.showChannel (channel, program);
    }

    // Searches only the used controls for the one bound to that parameter position. On a miss it
    // records a failure and returns control 49, so the test goes on without dereferencing null.
    StsCont& controlAt (int position)
    {
        for (int i = 0; i < page.usedControls(); ++i)
            if (page.controls[(size_t) i]->parameter == position)
                return *page.controls[(size_t) i];
        ADD_FAILURE() << "no control bound to " << position;
        return *page.controls[49];
    }

    static constexpr int organId = 77, pianoId = 12, missingId = 900, category99Id = 13;
    VoxletAudioProcessor processor;
    MidiCntrState& state = processor.cntrState;
    PrgSelClass page { &processor };
    Recorder recorder;
};
} // namespace

// The title is the channel plus one, e.g. channel 15 shows "Ch. 16". A program missing from the
// bank shows dashes as its category and page kind 0. The organ program has category 4 but page
// kind 99, while the piano's page kind follows its category byte.
TEST_F (Selector, LcdShowsTitleAndTypeAndPicksThePanel)
{
    struct Case
    {
        int channel, program;
        const char *title, *type, *category;
        int pageKind;
        bool organ;
    };
    const Case cases[] = {
        { 0, organId, "Ch. 1", "WX2", "ORGAN", 99, true },
        { 15, pianoId, "Ch. 16", "PELM", "PIANO", 1, false },
        { 4, missingId, "Ch. 5", "PELM", "-----------", 0, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title);
        show (c.channel, c.program);
        EXPECT_EQ (page.lcd->line3, c.title);
        EXPECT_EQ (page.lcd->line4, c.type);
        EXPECT_EQ (page.lcd->line2, c.category);
        EXPECT_EQ (page.lcd->number, c.program);
        EXPECT_EQ (page.pageKind, c.pageKind);
        EXPECT_EQ (page.layout.organ, c.organ);
        EXPECT_EQ (page.lcd->getPosition(), juce::Point<int> (10, 10));
    }
    // The type byte, not a category byte that equals the organ page kind, picks the panel.
    show (2, category99Id);
    EXPECT_EQ (page.pageKind, 99);
    EXPECT_FALSE (page.layout.organ);
}

TEST_F (Selector, ShowChannelForAnotherChannelChangesNothing)
{
    show (2, pianoId);
    // An unchanged rebuildCount shows no rebuild happened. The title still reads "Ch. 3", which
    // comes from channel 2 shown before.
    const auto before = page.rebuildCount;
    page.showChannel (3, organId);
    EXPECT_EQ (page.rebuildCount, before);
    EXPECT_EQ (page.lcd->line3, "Ch. 3");
    EXPECT_EQ (page.program, pianoId);
}

TEST_F (Selector, QuickChangesRebuildOnceWithTheLast)
{
    show (0, pianoId);
    const auto before = page.rebuildCount;
    // Two scheduled reshows and a program change arrive before any rebuild. After a 150 ms pump
    // there is exactly one rebuild, and it uses the last program, organId.
    page.scheduleReshow (0, pianoId);
    page.scheduleReshow (0, missingId);
    // A program change that reaches the shown channel from the instrument or the host.
    page.updateParameter (11, organId);
    EXPECT_EQ (page.rebuildCount, before);
    pumpMessages (150);
    EXPECT_EQ (page.rebuildCount, before + 1);
    EXPECT_EQ (page.program, organId);
    EXPECT_FALSE (page.reshowPending);
}

TEST_F (Selector, EditsGoToTheProcessorAndMoveTheControl)
{
    show (2, pianoId);
    // Per-channel controls sit at channel * 16 + sub. Level has sub 10, so on channel 2 it is at
    // position 2 * 16 + 10 = 42.
    auto& level = controlAt (42);
    // One kind 1 event writes the value to the parameter table and moves the control too.
    level.sendEvent (1, -10);
    EXPECT_EQ (state.parameterTable.getValue (42), -10);
    EXPECT_EQ (level.getValue(), -10);

    // Organ drawbar 8 sits on controller 6, the number of the channel's AUX 2 slot.
    show (0, organId);
    auto& drawbar8 = *page.controls[14];
    ASSERT_EQ (drawbar8.parameter, 256 + 6);
    drawbar8.sendEvent (1, 99);
    EXPECT_EQ (state.parameterTable.getValue (256 + 6), 99);
    EXPECT_EQ (drawbar8.getValue(), 99);

    // The FX chain controls only show their chain.
    const auto chain = state.parameterTable.getValue (6);
    // On channel 0 the AUX 2 slot is position 6. Sending chain + 1 through its control leaves the
    // table unchanged, so these controls only display their chain.
    page.controls[(size_t) page.layout.aux2Control]->sendEvent (1, chain + 1);
    EXPECT_EQ (state.parameterTable.getValue (6), chain);
}

TEST_F (Selector, ClickMenuSendsTheChoiceAndADismissalNothing)
{
    show (0, pianoId);
    auto& pan = controlAt (9);
    const auto before = state.parameterTable.getValue (9);

    // chooseValue replaces the click menu. An empty optional counts as a dismissal, and the kind 4
    // event that opens the menu then writes nothing.
    page.chooseValue = [] (int, int, int) { return std::optional<int>(); };
    pan.sendEvent (4, 0);
    EXPECT_EQ (state.parameterTable.getValue (9), before);

    // The menu is offered pan's range starting at -64. Picking its last value writes 64 to both
    // the table and the control.
    page.chooseValue = [] (int, int first, int last) {
        EXPECT_EQ (first, -64);
        return std::optional<int> (last);
    };
    pan.sendEvent (4, 0);
    EXPECT_EQ (state.parameterTable.getValue (9), 64);
    EXPECT_EQ (pan.getValue(), 64);
}

TEST_F (Selector, HoverLabelsAllButTheFxChainControls)
{
    show (0, pianoId);
    auto& level = controlAt (10);
    // Entering a control shows its parameter label and leaving clears it. The insert control sets
    // no label at all.
    level.enter();
    EXPECT_EQ (page.label->getText(), state.getParameterLabel (10));
    EXPECT_TRUE (page.label->getText().isNotEmpty());
    level.exit();
    EXPECT_EQ (page.label->getText(), "");

    page.controls[(size_t) page.layout.insertControl]->enter();
    EXPECT_EQ (page.label->getText(), "");
}

TEST_F (Selector, LcdPressTogglesTheBrowserAlsoWhenCoalesced)
{
    show (0, pianoId);
    // The press at (20, 80) toggles the browser only once messages are pumped. The list height is
    // whole rows of 58: (558 - 30) / 58 = 9 rows, so 522.
    page.lcd->press (20, 80);
    pumpMessages();
    ASSERT_TRUE (page.browserOpen);
    EXPECT_TRUE (page.browser->isVisible());
    EXPECT_EQ (page.lcd->getPosition(), juce::Point<int> (360, 22));
    EXPECT_EQ (page.browser->list->getPosition(), juce::Point<int> (10, 22));
    EXPECT_EQ (page.browser->list->getHeight(), (558 - 30) / 58 * 58);

    // Shown again at the same size with the browser open, the list stays whole in it.
    page.showInArea (0, 16, 152, 996, 558);
    EXPECT_EQ (page.browser->list->getPosition(), juce::Point<int> (10, 22));
    EXPECT_TRUE (page.browser->getLocalBounds().contains (page.browser->list->getBounds()));

    page.lcd->release();
    pumpMessages();
    EXPECT_TRUE (page.browserOpen) << "a release does not toggle";

    // A fast click: press and release arrive in one change message.
    page.lcd->press (20, 80);
    page.lcd->release();
    pumpMessages();
    EXPECT_FALSE (page.browserOpen);
    EXPECT_EQ (page.lcd->getPosition(), juce::Point<int> (10, 10));
    EXPECT_EQ (page.browser->getPosition(), juce::Point<int> (-2000, -100));
}

TEST_F (Selector, BrowserButtonsFilterTheListAndTheKeypadSelects)
{
    show (1, pianoId);
    page.toggleBrowser();
    auto& browser = *page.browser;
    auto& list = *browser.list;
    list.setChannelAndListId (11, 1);

    // Bank and category buttons light one at a time, and each sets its own list mode: 1 for a
    // bank, 2 for a category, 4 for ALL, each with the button's argument.
    browser.bankButtons[1]->sendClick();  // USER
    EXPECT_EQ (list.listMode, 1);
    EXPECT_EQ (list.listArgument, 1);
    EXPECT_TRUE (browser.bankButtons[1]->lit);

    browser.categoryButtons[1]->sendClick();  // PIANO
    EXPECT_EQ (list.listMode, 2);
    EXPECT_EQ (list.listArgument, 1);
    EXPECT_FALSE (browser.bankButtons[1]->lit);
    EXPECT_TRUE (browser.categoryButtons[1]->lit);
    EXPECT_TRUE (list.rowIds.contains (pianoId));
    EXPECT_FALSE (list.rowIds.contains (organId));

    browser.bankButtons[2]->sendClick();  // ALL
    EXPECT_EQ (list.listMode, 4);
    EXPECT_FALSE (browser.categoryButtons[1]->lit);
    EXPECT_TRUE (list.rowIds.contains (organId));

    EXPECT_EQ (browser.categoryButtons[4]->textColour, juce::Colour (0xff00abdf));
    EXPECT_EQ (browser.categoryButtons[5]->textColour, juce::Colour (0xffffffff));

    // Typing 7, 7 then Enter selects program 77 and tells the listener (kinds 14, 7).
    list.pendingEvents.clear();
    browser.keypadButtons[6]->sendClick();
    browser.keypadButtons[6]->sendClick();
    EXPECT_EQ (page.lcd->shownNumberText(), "77");
    browser.keypadButtons[11]->sendClick();  // Enter
    pumpMessages();
    // Enter passes on two events: kind 14, then kind 7 with sub 11 on channel 1 and the typed
    // program 77.
    ASSERT_EQ (recorder.events.size(), 2u);
    EXPECT_EQ (ControlEvent::kind (recorder.events[0]), 14);
    EXPECT_EQ (ControlEvent::kind (recorder.events[1]), 7);
    EXPECT_EQ (ControlEvent::sub (recorder.events[1]), 11);
    EXPECT_EQ (ControlEvent::channel (recorder.events[1]), 1);
    EXPECT_EQ (ControlEvent::value (recorder.events[1]), organId);

    // Clear, then Enter selects nothing.
    recorder.events.clear();
    // Clear leaves keypad mode, so the following Enter has no number and passes nothing on.
    browser.keypadButtons[9]->sendClick();
    EXPECT_FALSE (page.lcd->keypadMode);
    browser.keypadButtons[11]->sendClick();
    pumpMessages();
    EXPECT_TRUE (recorder.events.empty());
}

TEST_F (Selector, ChainListEventsSetTheSlotAndCloseReshows)
{
    show (3, pianoId);
    auto& aux1 = *page.controls[(size_t) page.layout.aux1Control];
    // AUX 1 on channel 3 sits at 3 * 16 + 3 = 51.
    ASSERT_EQ (aux1.parameter, 3 * 16 + 3);

    // A kind 7 event for slot 3 sets the slot in both the table and the control. It returns false,
    // meaning the page needs no reshow.
    EXPECT_FALSE (page.handleListEvent (ControlEvent::pack (7, 3, 3, 3, 5)));
    EXPECT_EQ (state.parameterTable.getValue (3 * 16 + 3), 5);
    EXPECT_EQ (aux1.getValue(), 5);

    // Another sub is no FX slot: nothing changes.
    EXPECT_FALSE (page.handleListEvent (ControlEvent::pack (7, 11, 11, 3, 9)));
    // Position 3 * 16 + 11 = 59 keeps its value of 1.
    EXPECT_EQ (state.parameterTable.getValue (3 * 16 + 11), 1);

    const auto before = page.rebuildCount;
    // A kind 13 event returns true and rebuilds the page exactly once.
    EXPECT_TRUE (page.handleListEvent (ControlEvent::pack (13, 0, 0, 3, 0)));
    EXPECT_EQ (page.rebuildCount, before + 1);
}

TEST_F (Selector, FxChainPopupSetsTheSlotFollowsTheSizeAndClosesAfterItsCallback)
{
    show (3, pianoId);
    // The popup opens for slot 3 on channel 3, showing chain 2. It fills the page's width, and its
    // height is 20 less than the area, so 558 - 20 = 538.
    page.openFxChainPopup (true, 3, 3, 2);
    ASSERT_NE (page.fxPopup, nullptr);
    FxcSelClass& popup = *page.fxPopup;
    EXPECT_TRUE (page.fxPopupOpen);
    EXPECT_TRUE (popup.shown);
    EXPECT_EQ (popup.getParentComponent(), &page);
    EXPECT_EQ (popup.slot, 3);
    EXPECT_EQ (popup.currentChain, 2);
    EXPECT_EQ (popup.getBounds(), juce::Rectangle<int> (0, 0, 996, 558 - 20));
    // The slot's chain shows selected in the list, and nothing is chosen by that.
    EXPECT_EQ (popup.getList()->selectedId, 2);
    EXPECT_GE (popup.getList()->selectedRow, 0);
    EXPECT_TRUE (popup.getList()->pendingEvents.isEmpty());

    // After setSize the popup takes the page's whole new bounds, with no 20-pixel reduction.
    page.setSize (1100, 600);
    EXPECT_EQ (popup.getBounds(), juce::Rectangle<int> (0, 0, 1100, 600));

    // A row set in the popup's list: the AUX 1 control and the channel take the chain.
    popup.pendingEvents.add (ControlEvent::pack (14, 3, 3, 3, 5));
    // The callback drains the popup's queue. A kind 14 event for slot 3 moves AUX 1, the table and
    // the popup's currentChain to 5.
    page.changeListenerCallback (&popup);
    EXPECT_TRUE (popup.pendingEvents.isEmpty());
    EXPECT_EQ (page.controls[(size_t) page.layout.aux1Control]->getValue(), 5);
    EXPECT_EQ (state.parameterTable.getValue (3 * 16 + 3), 5);
    EXPECT_EQ (popup.currentChain, 5);

    // EXIT: the popup leaves the page at once and is deleted once the callback is over.
    juce::Component::SafePointer<FxcSelClass> alive (&popup);
    const auto before = page.rebuildCount;
    popup.pendingEvents.add (FxcSelClass::exitWord);
    popup.pendingEvents.add (ControlEvent::pack (14, 3, 3, 3, 9));
    page.changeListenerCallback (&popup);
    EXPECT_FALSE (page.fxPopupOpen);
    EXPECT_EQ (page.fxPopup, nullptr);
    EXPECT_EQ (page.rebuildCount, before + 1);
    EXPECT_EQ (state.parameterTable.getValue (3 * 16 + 3), 5);
    ASSERT_NE (alive, nullptr);
    EXPECT_EQ (alive->getParentComponent(), nullptr);
    pumpMessages();
    EXPECT_EQ (alive, nullptr);

    // Only the three FX slots open a popup.
    page.openFxChainPopup (true, 4, 3, 0);
    EXPECT_EQ (page.fxPopup, nullptr);
}
