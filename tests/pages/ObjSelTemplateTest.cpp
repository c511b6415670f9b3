/*
 * Tests for the object-selector template, opened on channel 3 over the factory FX chain store. The
 * fixture locates keypad buttons by label and clicks them through a simulated mouse. It reads the
 * event words the page posts, using the fxChains type and channel 3 to build the expected words.
 * open prepares, lays out and pumps the page, then empties its queue, so each test sees only the
 * events its own actions post. The tests cover keypad typing and Enter, step keys and the knob, OK
 * and filter buttons, a layout that stays the same on repeat, hiding and reshowing, and subclasses
 * for other stores, including one with no list.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "model/ObjectType.h"
#include "pages/PageMouse.h"
#include "pages/PostedEvents.h"
#include "pages/selectors/ObjSelClasses.h"
#include "support/TestSupport.h"
#include "widgets/BigKnob.h"
#include "widgets/ControlEvent.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"

namespace
{
using Words = std::vector<juce::int64>;

// Counts every change broadcast it receives, whatever the source.
struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

/** A selector of the template over the factory FX chain store, which holds objects;
    the stores of the template's own types are empty until the instrument sends some.
    Opened for channel 3 at the area of a 1028 x 730 editor. */
struct TemplatePage : ::testing::Test
{
    void SetUp() override
    {
        const juce::ScopedLock sl (state.lock);
        // At least four IDs are needed, because tests use ids[2] and step across several rows.
        ids = state.model.fxChainBank->store.getIdList (4, 0);
        ASSERT_GT (ids.size(), 3);
    }

    void open (ObjSelTemplate& p, int objectId)
    {
        // Pumping lets the opening work finish. The events posted while opening are then dropped,
        // so tests start from an empty queue.
        p.prepareToOpen (3, objectId);
        p.showInArea (16, 152, 996, 558);
        pumpMessages (20);
        p.pendingEvents.clearQuick();
    }

    // If no key has the label, the first keypad button is returned, so a misspelt label silently
    // presses that key.
    StsBut& key (const juce::String& text)
    {
        for (auto* b : page.keypadButtons)
            if (b->getText() == text)
                return *b;
        return *page.keypadButtons[0];
    }

    void press (std::initializer_list<const char*> keys)
    {
        for (auto k : keys)
            mouse.clickCentre (key (k));
    }

    Words takeEvents() { return takePostedEvents (page.pendingEvents); }

    // Every word expected here uses the fxChains type in both type fields, with channel 3 and the
    // given kind and value.
    juce::int64 word (int kind, int value) const { return ControlEvent::pack (kind, ObjectType::fxChains, ObjectType::fxChains, 3, value); }

    MidiCntrState state;
    // -3500 matches the x position the hidden panel moves to, as the check of its bounds after
    // hidePanel below shows.
    ObjSelTemplate page { &state, { ObjectType::fxChains, PageSwitcher::velocityPatterns, -3500 } };
    PageMouse mouse { page };
    juce::Array<int> ids;
};
} // namespace

TEST_F (TemplatePage, KeypadTypesUpToFourDigitsAndClears)
{
    open (page, ids[0]);
    struct Case
    {
        std::vector<const char*> keys;
        juce::String shown;
    };
    // The cases run in order without a reset, so each one after the first starts with "Clear". A
    // fifth digit is ignored. An empty expected text also covers the keypad mode ending, because
    // the check counts that mode being off as empty text.
    const Case cases[] = {
        { { "1", "2", "3", "4", "5" }, "1234" },
        { { "Clear", "0" }, "" },
        { { "Clear", "1", "0" }, "10" },
        { { "Clear", "7" }, "7" },
    };
    for (const auto& c : cases)
    {
        for (auto k : c.keys)
            mouse.clickCentre (key (k));
        EXPECT_EQ (page.getLcd().keypadMode ? page.getLcd().typedText : juce::String(), c.shown);
    }
    // Typing never touches the list.
    EXPECT_TRUE (takeEvents().empty());
}

TEST_F (TemplatePage, EnterSelectsTheTypedObjectOrChangesNothing)
{
    open (page, ids[0]);
    const auto target = ids[2];
    // The target's digits are typed one key at a time, as a user would type them.
    for (auto c : juce::String (target))
        mouse.clickCentre (key (juce::String::charToString (c)));
    mouse.clickCentre (key ("Enter"));
    // Enter switches the list to mode 4, the mode the ALL button sets, and selects the typed ID.
    // It posts a kind-14 word followed by a kind-7 word.
    EXPECT_EQ (page.getList()->listMode, 4);
    EXPECT_EQ (page.getList()->selectedId, target);
    EXPECT_EQ (takeEvents(), (Words { word (14, target), word (7, target) }));
    EXPECT_EQ (page.getLcd().typedText, juce::String (target)); // the typed number stays

    // An empty number: no list change, no event.
    page.buttonClicked (page.filterButtons[0], 0);
    mouse.clickCentre (key ("Clear"));
    mouse.clickCentre (key ("Enter"));
    EXPECT_EQ (page.getList()->listMode, 1);
    EXPECT_TRUE (takeEvents().empty());

    // The highest ID of the store can be typed, but holds no chain: nothing is selected.
    const auto last = page.getMaxTypedId();
    page.getLcd().showTypedNumber (last);
    mouse.clickCentre (key ("Enter"));
    EXPECT_TRUE (takeEvents().empty());
}

TEST_F (TemplatePage, StepKeysAndKnobMoveTheSelectionAndAlwaysPostAChoice)
{
    open (page, 0); // nothing selected
    auto& list = *page.getList();
    ASSERT_EQ (list.selectedRow, -1);

    // With no row selected, step key 201 selects the first row and posts both the selection word
    // and the choice word.
    page.handleKeypadKey (201); // no row yet: the first row
    EXPECT_EQ (takeEvents(), (Words { word (14, ids[0]), word (7, ids[0]) }));

    // Step key 200 cannot move above row 0, yet it still posts the choice word.
    page.handleKeypadKey (200); // at the first row: stays, still chosen
    EXPECT_EQ (list.selectedRow, 0);
    EXPECT_EQ (takeEvents(), (Words { word (7, ids[0]) }));

    list.selectRow (list.rowCount - 1);
    takeEvents();
    // Turning the knob in direction 1 on the last row keeps that row and still posts only the
    // choice word.
    page.getKnob().direction = 1;
    page.changeListenerCallback (&page.getKnob());
    EXPECT_EQ (list.selectedRow, list.rowCount - 1);
    EXPECT_EQ (takeEvents(), (Words { word (7, ids.getLast()) }));
}

TEST_F (TemplatePage, OkPostsTheCloseWordOnce)
{
    open (page, ids[0]);
    ChangeCounter counter;
    page.addChangeListener (&counter);
    mouse.clickCentre (*page.okButton);
    pumpMessages (20);
    // The queue is read directly, without taking its contents, and holds exactly one close word;
    // the counter shows a single broadcast.
    EXPECT_EQ (Words (page.pendingEvents.begin(), page.pendingEvents.end()), (Words { 0x000D000000000000 }));
    EXPECT_EQ (counter.count, 1);
    page.removeChangeListener (&counter);

    // "EDIT" does nothing.
    page.pendingEvents.clearQuick();
    mouse.clickCentre (*page.editButton);
    EXPECT_TRUE (takeEvents().empty());
}

TEST_F (TemplatePage, FilterButtonsLightOneAndPickTheBank)
{
    open (page, ids[0]);
    // ALL is clicked first, so filter 0 is applied from a known state.
    mouse.clickCentre (*page.allButton);
    mouse.clickCentre (*page.filterButtons[0]);
    EXPECT_TRUE (page.filterButtons[0]->lit);
    EXPECT_FALSE (page.allButton->lit);
    EXPECT_EQ (page.getList()->listMode, 1);
    EXPECT_EQ (page.getList()->listArgument, 0);

    mouse.clickCentre (*page.allButton);
    EXPECT_FALSE (page.filterButtons[0]->lit);
    EXPECT_EQ (page.getList()->listMode, 4);
}

TEST_F (TemplatePage, LayoutIsTheSameEveryTimeAndReopeningKeepsOneList)
{
    // Opening twice must reuse the list: exactly one StsGrid child, now selecting the second ID.
    open (page, ids[0]);
    open (page, ids[1]);
    int lists = 0;
    for (auto* c : page.getChildren())
        lists += dynamic_cast<StsGrid*> (c) != nullptr ? 1 : 0;
    EXPECT_EQ (lists, 1);
    EXPECT_EQ (page.getList()->selectedId, ids[1]);

    std::vector<juce::Rectangle<int>> first, second;
    // Laying out twice at the same size must give identical child bounds. At width 996 the panel
    // starts at x 23, and the LCD sits 160 pixels to its right, at 183.
    page.showInArea (0, 0, 996, 558);
    for (auto* c : page.getChildren())
        first.push_back (c->getBounds());
    page.showInArea (0, 0, 996, 558);
    for (auto* c : page.getChildren())
        second.push_back (c->getBounds());
    EXPECT_EQ (first, second);
    EXPECT_EQ (page.subAreaX, 23);
    EXPECT_EQ (page.getList()->getBounds(), juce::Rectangle<int> (53, 132, 274, 408));
    EXPECT_EQ (page.getKnob().getBounds(), juce::Rectangle<int> (677, 30, 120, 120));
    EXPECT_EQ (page.getLcd().getBounds(), juce::Rectangle<int> (183, 44, 216, 48));

    // Hidden, it paints nothing and keeps its bounds for reshow.
    page.hidePanel();
    EXPECT_FALSE (page.shown);
    EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (-3500, -3000, 50, 50));
    page.reshow();
    EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (0, 0, 996, 558));
    EXPECT_EQ (state.currentPage, 'y');
}

TEST (TemplateSelectors, TheListAndItsFrameStayOnThePanelAndThePanelInThePage)
{
    // The pages below the mixer strip at the first and the largest editor size, the
    // taller page that would reach over the footer band, and a small editor's page.
    for (auto page : { juce::Rectangle<int> (996, 558), { 1201, 920 }, { 996, 578 }, { 700, 300 } })
    {
        // Each page size must keep the panel inside the page and the list, plus a 6-pixel frame,
        // inside the panel. The list must be a whole number of rows tall, and at least four rows.
        const auto panel = ObjSelTemplate::subAreaFor (page.getWidth(), page.getHeight());
        const auto list = ObjSelTemplate::listBoundsFor (panel);
        EXPECT_TRUE (page.contains (panel)) << page.toString();
        EXPECT_TRUE (panel.contains (list.expanded (6))) << page.toString();
        EXPECT_EQ (list.getHeight() % ObjSelTemplate::listRowHeight, 0) << page.toString();
        EXPECT_GE (list.getHeight(), 4 * ObjSelTemplate::listRowHeight) << page.toString();
    }
}

TEST (TemplateSelectors, EachListsItsOwnStoreAndTheAlgorithmSelectorHasNoList)
{
    MidiCntrState state;
    // The intonation selector lists the intonation-table store and reports object kind 103.
    PatInSelClass intonation (&state);
    intonation.prepareToOpen (0, 1);
    EXPECT_EQ (intonation.getList()->getStore(), &state.model.intonationTables.store);
    EXPECT_EQ (intonation.objectKind, 103);

    SngSelClass songs (&state);
    songs.prepareToOpen (0, 1);
    songs.showInArea (0, 0, 996, 558);
    // As with the template, the LCD sits 160 pixels right of the panel's x of 23. Opening this
    // selector sets the current page to '|'.
    EXPECT_EQ (songs.getLcd().getPosition(), juce::Point<int> (23 + 160, 44));
    EXPECT_EQ (state.currentPage, '|');

    // Every list step of the algorithm selector is skipped: nothing to read through.
    AlgSelClass algorithms (&state);
    algorithms.prepareToOpen (2, 5);
    algorithms.showInArea (0, 0, 996, 558);
    EXPECT_EQ (algorithms.getList(), nullptr);
    EXPECT_EQ (algorithms.objectKind, 787);
    // Keys 1, 100, 99, 200 and 201, a knob turn and a filter click must post nothing while there
    // is no list, and the filter button stays hidden.
    for (int id : { 1, 100, 99, 200, 201 })
        algorithms.handleKeypadKey (id);
    algorithms.getKnob().direction = -1;
    algorithms.changeListenerCallback (&algorithms.getKnob());
    algorithms.buttonClicked (algorithms.filterButtons[0], 0);
    pumpMessages (10);
    EXPECT_TRUE (algorithms.pendingEvents.isEmpty());
    EXPECT_FALSE (algorithms.filterButtons[0]->isVisible());
}
