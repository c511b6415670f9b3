/*
 * Tests the FX chain selector page opened for channel index 1's AUX 1 slot. The fixture gives the
 * page a state, shows its list and area, and drives its buttons through PageMouse or direct
 * buttonClicked calls. Most tests read back the ControlEvent words the page posts, taken from
 * pendingEvents, and the list's rows and selection; others check the slot titles, the LCD and the
 * layout rectangles.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "model/ObjectNames.h"
#include "pages/PageMouse.h"
#include "pages/PostedEvents.h"
#include "pages/selectors/FxcSelClass.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"

namespace
{
using Words = std::vector<juce::int64>;

/** The FX chain selector of channel index 1's AUX 1 slot, opened as its owners do. */
struct FxcPage : ::testing::Test
{
    void SetUp() override
    {
        // The list is set up before showInArea, which places the controls for channel 1, slot 3.
        page.setChainList (3);
        page.prepareList (1);
        page.showInArea (1, 3, 16, 64, 996, 626, 0);
        // Lets pending messages from opening the page arrive before a test starts.
        pumpMessages (10);
    }

    // Takes the posted words, so each check sees only what its own action posted.
    Words takeEvents() { return takePostedEvents (page.pendingEvents); }

    StsBut& category (const juce::String& name)
    {
        // Falls back to the last button when no text matches, so a misspelled name still clicks a
        // button rather than failing on a null.
        for (auto* b : page.categoryButtons)
            if (b->getText() == name)
                return *b;
        return *page.categoryButtons.getLast();
    }

    MidiCntrState state;
    FxcSelClass page { &state };
    PageMouse mouse { page };
};
} // namespace

TEST_F (FxcPage, TheLcdShowsTheChainOfItsOwnChannelAndSlotWithItsTitle)
{
    struct Case
    {
        int channel, slot;
        const char* title;
    };
    // Channels are shown one-based; slot 3 is AUX 1, 6 is AUX 2 and 0 is Insert, and slot 4 gets
    // no title.
    const Case cases[] = { { 1, 3, "Ch. 2   AUX 1" }, { 1, 6, "Ch. 2   AUX 2" }, { 0, 0, "Ch. 1   Insert" }, { 15, 6, "Ch. 16   AUX 2" }, { 2, 4, "" } };
    for (const auto& c : cases)
        EXPECT_EQ (FxcSelClass::slotTitle (c.channel, c.slot), c.title);

    juce::String name12;
    {
        const juce::ScopedLock sl (state.lock);
        // The chain's name is read under the state's lock.
        name12 = state.model.fxChainBank->store.getName (12);
    }
    page.showChannelSlot (1, 3, 12);
    EXPECT_EQ (page.getLcd().number, 12);
    EXPECT_EQ (page.getLcd().nameText, name12);
    EXPECT_EQ (page.getLcd().line3, "Ch. 2   AUX 1");

    // Another channel's or slot's chain is only recorded.
    page.showChannelSlot (2, 3, 40);
    // Per the test, the chain is recorded in currentChain while the LCD keeps chain 12 of the
    // shown channel and slot.
    page.showChannelSlot (1, 6, 41);
    EXPECT_EQ (page.currentChain, 41);
    EXPECT_EQ (page.getLcd().number, 12);
}

TEST_F (FxcPage, SelectNoneChoosesChainZeroAndKeepsTheSelection)
{
    auto& list = *page.getList();
    list.selectRow (2);
    // Drops the words posted by the row selection, so only the button's word is checked below.
    takeEvents();
    const auto row = list.selectedRow;
    const auto id = list.selectedId;

    // Checks that no other component covers the button's centre, so the click below reaches it.
    ASSERT_EQ (mouse.at (page.selectNoneButton->getBounds().getCentre()), page.selectNoneButton);
    mouse.clickCentre (*page.selectNoneButton);
    // The chosen chain, the word's last field, is zero.
    EXPECT_EQ (takeEvents(), (Words { ControlEvent::pack (7, 3, 3, 1, 0) }));
    EXPECT_EQ (list.selectedRow, row);
    EXPECT_EQ (list.selectedId, id);
}

TEST_F (FxcPage, ExitPostsTheCloseWord)
{
    mouse.clickCentre (*page.exitButton);
    // The close word is checked as a literal rather than built with ControlEvent::pack.
    EXPECT_EQ (takeEvents(), (Words { 0x000D000000000000 }));
}

TEST_F (FxcPage, CategoryButtonsListTheChainsOfTheirCategory)
{
    // Categories 1 to 17 in turn; each click must list exactly the bank's chains for that
    // category, with no row selected and the list scrolled to the top.
    for (int n = 1; n <= 17; ++n)
    {
        SCOPED_TRACE (getFxTypeName (n));
        mouse.clickCentre (category (getFxTypeName (n)));
        juce::Array<int> expected;
        {
            const juce::ScopedLock sl (state.lock);
            expected = state.model.fxChainBank->getChainsForCategory (getFxTypeName (n));
        }
        EXPECT_EQ (page.getList()->rowIds, expected);
        EXPECT_EQ (page.getList()->selectedRow, -1);
        EXPECT_EQ (page.getList()->topRow, 0);
        EXPECT_EQ (page.getList()->listMode, 4); // a category leaves the mode as it was
    }

    // Clicking a second category must turn the first one's light off, leaving ALL as the only lit
    // button.
    mouse.clickCentre (category ("Reverb"));
    mouse.clickCentre (category ("ALL"));
    int lit = 0;
    for (auto* b : page.categoryButtons)
        lit += b->lit ? 1 : 0;
    EXPECT_EQ (lit, 1);
    EXPECT_TRUE (category ("ALL").lit);
    EXPECT_EQ (page.getList()->listMode, 4);

    // "------" answers nothing.
    const auto rows = page.getList()->rowIds;
    // Button 0 is the "------" category: no light and no change to the listed rows.
    mouse.clickCentre (*page.categoryButtons[0]);
    EXPECT_FALSE (page.categoryButtons[0]->lit);
    EXPECT_EQ (page.getList()->rowIds, rows);
}

TEST_F (FxcPage, KeypadEnterAndStepsRunThroughTheList)
{
    const auto ids = page.getList()->rowIds;
    ASSERT_GT (ids.size(), 2);
    // Types the digits of ids[1]: digit 1 to 9 presses keypad button digit - 1 and 0 presses
    // button 10, each with the digit as the second argument.
    for (auto c : juce::String (ids[1]))
        page.buttonClicked (page.keypadButtons[c == '0' ? 10 : c - '1'], c - '0');
    // Button 11 is enter; it posts two words for the typed chain, kind 14 and then kind 7.
    page.buttonClicked (page.keypadButtons[11], 100);
    EXPECT_EQ (takeEvents(), (Words { ControlEvent::pack (14, 3, 3, 1, ids[1]), ControlEvent::pack (7, 3, 3, 1, ids[1]) }));

    page.buttonClicked (page.keypadButtons[12], 201); // "+"
    // A step posts the same pair of words as enter does, for the next row's chain.
    EXPECT_EQ (takeEvents(), (Words { ControlEvent::pack (14, 3, 3, 1, ids[2]), ControlEvent::pack (7, 3, 3, 1, ids[2]) }));
    page.buttonClicked (page.keypadButtons[13], 200); // "-"
    EXPECT_EQ (page.getList()->selectedId, ids[1]);
}

TEST_F (FxcPage, LayoutFollowsTheAreaAndExitStaysAtTheBottomRight)
{
    page.showInArea (1, 3, 0, 0, 1030, 600, 0);
    // For an area of 1030 x 600 at the origin, the panel starts 10 pixels in.
    EXPECT_EQ (page.subAreaX, 10);
    EXPECT_EQ (page.getList()->getBounds(), juce::Rectangle<int> (46, 36, 274, 510));
    EXPECT_EQ (page.getLcd().getBounds(), juce::Rectangle<int> (414, 44, 212, 104));
    EXPECT_EQ (page.exitButton->getBounds(), juce::Rectangle<int> (940, 530, 60, 36));

    // The same area again: the same places.
    page.showInArea (1, 3, 0, 0, 1030, 600, 0);
    EXPECT_EQ (page.exitButton->getBounds(), juce::Rectangle<int> (940, 530, 60, 36));
    EXPECT_EQ (page.categoryButtons[7]->getBounds(), juce::Rectangle<int> (370 + 84 + 10, 360, 72, 36));
    // Showing the selector also sets the state's current page to 'u'.
    EXPECT_EQ (state.currentPage, 'u');
}

TEST (FxcPanel, ListFrameAndExitStayOnThePanelAndThePanelInThePage)
{
    // The program selector's popup at the first and the largest size, and the content
    // area's page at the first size.
    for (auto page : { juce::Rectangle<int> (996, 538), { 1201, 900 }, { 996, 646 } })
    {
        // The panel, list and exit rectangles come from static functions, so they are checked for
        // each page size without building the page.
        const auto panel = FxcSelClass::subAreaFor (page.getWidth(), page.getHeight());
        EXPECT_TRUE (page.contains (panel)) << page.toString();
        // The list keeps a 6-pixel margin inside the panel, and its height fits at least ten rows
        // of 34 pixels.
        EXPECT_TRUE (panel.contains (FxcSelClass::listBoundsFor (panel).expanded (6))) << page.toString();
        EXPECT_GE (FxcSelClass::listBoundsFor (panel).getHeight(), 10 * 34) << page.toString();
        EXPECT_TRUE (panel.contains (FxcSelClass::exitBoundsFor (panel))) << page.toString();
    }
}
