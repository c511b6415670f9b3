/*
 * Checks the editor's dialogs against shared rules. Each dialog's bounds must follow the editor's
 * size, and the dialog must stay in front of the program selector and keyboard strip brought
 * forward after it. Every sampled press must land on the shield or inside the dialog. One table
 * pairs an opener with a closer and an expected placement; a second pairs an opener with the
 * control that closes the dialog and an open test. Further tests press those controls at every
 * size, send Escape to the shield, and check how Escape and Return act in the transfer window and
 * the rename box.
 */
#include <gtest/gtest.h>

#include "pages/dialogs/ProgBar.h"
#include "pages/dialogs/RecTrn.h"
#include "pages/dialogs/RenameCnt.h"
#include "pages/dialogs/WriteSnd.h"
#include "pages/midisetup/MIDI_Setup.h"
#include "pages/program/PrgSelClass.h"
#include "pages/vpt/VinfoPclass.h"
#include "shell/AboutPanel.h"
#include "pages/PageMouse.h"
#include "support/EditorOnZq6.h"
#include "support/KeyPresses.h"
#include "support/TestSupport.h"
#include "widgets/StsBut.h"

namespace
{
// One layout case. open returns the dialog component, close must leave no dialog counted open, and
// place gives the bounds expected in an editor of width w and height h.
struct DialogCase
{
    const char* name;
    std::function<juce::Component* (MainComp&)> open;
    std::function<void (MainComp&)> close;
    juce::Rectangle<int> (*place) (int w, int h);
};

// The dialog fills the editor; at 452x150 this gives (0, 0, 452, 150).
juce::Rectangle<int> whole (int w, int h) { return { 0, 0, w, h }; }
// Both end at the footer band, whose on-line text stays in view.
juce::Rectangle<int> belowBar (int w, int h) { return { 0, 64, w, h - 84 }; }
// The same band as belowBar, inset 16 on each side; at 1028x730 belowBar gives (0, 64, 1028, 646)
// and this gives (16, 64, 996, 646).
juce::Rectangle<int> contentArea (int w, int h) { return { 16, 64, w - 32, h - 84 }; }

// Clicks the programs button so the transfer window opens inside the receive dialog. It returns
// the receive dialog, so placement is checked on the dialog and the window is compared to the
// dialog's local bounds separately.
juce::Component* openTransfer (MainComp& main)
{
    main.showReceiveDialog();
    main.getReceiveDialog()->getButton (ReceiveDialogLogic::programsButton).sendClick();
    return main.getReceiveDialog();
}

// The transfer window case uses belowBar like the receive dialog, because openTransfer returns
// that dialog.
const DialogCase dialogCases[] = {
    { "About panel", [] (MainComp& m) -> juce::Component* { m.runCommand (MainComp::aboutCommand, true); return m.getAboutPanel(); },
      [] (MainComp& m) { m.runCommand (MainComp::aboutCommand, false); }, whole },
    { "MIDI setup", [] (MainComp& m) -> juce::Component* { m.runCommand (MainComp::midiSetupCommand, true); return m.getMidiSetup(); },
      [] (MainComp& m) { m.runCommand (MainComp::midiSetupCommand, false); }, whole },
    { "receive dialog", [] (MainComp& m) -> juce::Component* { m.showReceiveDialog(); return m.getReceiveDialog(); },
      [] (MainComp& m) { m.closeReceiveDialog(); }, belowBar },
    { "transfer window", openTransfer, [] (MainComp& m) { m.closeReceiveDialog(); }, belowBar },
    { "write dialog", [] (MainComp& m) -> juce::Component* { m.showWriteDialog (true, 11, 0, 1, 20); return m.getWriteDialog(); },
      [] (MainComp& m) { m.showWriteDialog (false, 0, 0, 0, 0); }, whole },
    { "controller map page", [] (MainComp& m) -> juce::Component* { m.showVptPage (true, 0); return m.getVptPage(); },
      [] (MainComp& m) { m.showVptPage (false, 0); }, contentArea },
};

// The fixture supplies main, editor and state; the constructor closes the About panel and runs
// pending messages, so each test starts without that panel.
struct DialogRule : EditorOnZq6, ::testing::Test
{
    DialogRule()
    {
        main.runCommand (MainComp::aboutCommand, false);
        pumpMessages (20);
    }

    /** Where a press at the point would go: to the shield, or into the dialog. */
    bool onlyTheDialogTakes (const juce::Component& dialog, juce::Point<int> p)
    {
        // Takes the topmost component at p. A hit on the shield, the dialog or any of the dialog's
        // descendants counts; anything else means a control outside the dialog would receive the
        // press.
        auto* target = main.getComponentAt (p);
        return target == &main.getDialogs().getShield() || target == &dialog || dialog.isParentOf (target);
    }
};
} // namespace

TEST_F (DialogRule, EveryDialogFollowsEachSizeStaysInFrontAndAloneTakesInput)
{
    // The strip is opened first so that it is among the components brought forward, which must
    // still stay behind the dialog.
    main.setKeyboardStripOpen (true);

    for (const auto& c : dialogCases)
    {
        SCOPED_TRACE (c.name);
        // Each dialog opens at 1028x730 and is then resized while open, so the check covers
        // following a resize, not just the opening size.
        editor.setSize (1028, 730);
        auto* dialog = c.open (main);
        ASSERT_NE (dialog, nullptr);

        for (const auto size : { juce::Point<int> (452, 150), juce::Point<int> (1233, 1092) })
        {
            editor.setSize (size.x, size.y);
            // Channel 16's plate under the dialog: the program selector comes forward, and
            // the keyboard strip after it.
            main.showProgramSelector (true, 15, 1);

            EXPECT_EQ (dialog->getBounds(), c.place (size.x, size.y)) << size.toString();
            // Applies only to the transfer window case, where the window must exactly fill the
            // receive dialog.
            if (auto* receive = dynamic_cast<RecTrn*> (dialog); receive != nullptr && receive->getTransferWindow() != nullptr)
            {
                EXPECT_EQ (receive->getTransferWindow()->getBounds(), receive->getLocalBounds());
            }

            // Samples a grid every 16 pixels from (2, 2). At 452x150 that is 29 columns by 10
            // rows, so 290 points, and each point landing outside the shield and dialog adds one.
            int strayPoints = 0;
            for (int y = 2; y < size.y; y += 16)
                for (int x = 2; x < size.x; x += 16)
                    strayPoints += onlyTheDialogTakes (*dialog, { x, y }) ? 0 : 1;
            EXPECT_EQ (strayPoints, 0) << size.toString();
        }

        c.close (main);
        pumpMessages (30);
        EXPECT_EQ (main.getDialogs().getNumOpen(), 0);
        // After closing, the press at (400, 300) must reach whatever the program selector has at
        // that point, so no shield or dialog is left above it.
        EXPECT_EQ (main.getComponentAt (juce::Point<int> (400, 300)), main.getProgramSelector()->getComponentAt (main.getProgramSelector()->getLocalPoint (&main, juce::Point<int> (400, 300))));
    }
}

namespace
{
/** A dialog and the control that closes it now, as a player finds them. */
struct ClosingCase
{
    const char* name;
    std::function<void (MainComp&)> open;
    // The component a press must land on; for the About panel this is the whole panel.
    std::function<juce::Component* (MainComp&)> closingControl;
    // Polled by closesSoon after the press or key.
    std::function<bool (MainComp&)> isOpen;
};

// The same arguments as the layout table's write dialog; the rename box case uses this too, before
// opening its box.
void openWriteDialog (MainComp& m) { m.showWriteDialog (true, 11, 0, 1, 20); }

// The rename box case opens the box over the write dialog and its isOpen checks only the box, so
// the write dialog outlives the case until closeWhatIsLeft.
const ClosingCase closingCases[] = {
    { "About panel", [] (MainComp& m) { m.runCommand (MainComp::aboutCommand, true); },
      [] (MainComp& m) -> juce::Component* { return m.getAboutPanel(); },
      [] (MainComp& m) { return m.getAboutPanel() != nullptr; } },
    { "MIDI setup", [] (MainComp& m) { m.runCommand (MainComp::midiSetupCommand, true); },
      [] (MainComp& m) -> juce::Component* { return &m.getMidiSetup()->okButton; },
      [] (MainComp& m) { return m.isMidiSetupOpen(); } },
    { "receive dialog", [] (MainComp& m) { m.showReceiveDialog(); },
      [] (MainComp& m) -> juce::Component* { return &m.getReceiveDialog()->getButton (ReceiveDialogLogic::exitButton); },
      [] (MainComp& m) { return m.isReceiveDialogOpen(); } },
    { "transfer window", [] (MainComp& m) { openTransfer (m); },
      [] (MainComp& m) -> juce::Component* { return &m.getReceiveDialog()->getTransferWindow()->getCancelButton(); },
      [] (MainComp& m) { return m.isReceiveDialogOpen() && m.getReceiveDialog()->getTransferWindow() != nullptr; } },
    { "write dialog", openWriteDialog,
      [] (MainComp& m) -> juce::Component* { return m.getWriteDialog()->getButton (WriteSnd::cancelId); },
      [] (MainComp& m) { return m.getWriteDialog() != nullptr; } },
    { "rename box", [] (MainComp& m) { openWriteDialog (m); m.getWriteDialog()->openRenameBox(); },
      [] (MainComp& m) -> juce::Component* { return &m.getWriteDialog()->getRenameBox()->getCancelButton(); },
      [] (MainComp& m) { return m.getWriteDialog()->getRenameBox() != nullptr; } },
    { "controller map page", [] (MainComp& m) { m.showVptPage (true, 0); },
      [] (MainComp& m) -> juce::Component* { return m.getVptPage()->getButton (2); },
      [] (MainComp& m) { return m.isVptPageShown(); } },
};

/** The editor sizes a player can give the window, from the smallest to the largest. */
const juce::Point<int> everySize[] = { { 452, 150 }, { 640, 300 }, { 900, 560 }, { 1028, 730 }, { 1233, 1092 } };

/** Where the control shows in the editor when nothing above it cuts it: empty otherwise. */
juce::Rectangle<int> shownArea (const juce::Component& control, MainComp& main)
{
    // Maps the control's bounds into main's coordinates, then walks up to main. The area comes
    // back empty if any component on the way is missing or hidden, or if its parent does not
    // wholly contain the area, so a control partly clipped at an edge counts as not shown.
    auto area = main.getLocalArea (&control, control.getLocalBounds());
    for (auto* c = &control; c != &main; c = c->getParentComponent())
    {
        if (c == nullptr || ! c->isVisible())
            return {};
        const auto* parent = c->getParentComponent();
        if (! main.getLocalArea (parent, parent->getLocalBounds()).contains (area))
            return {};
    }
    return area;
}

/** A press where the control shows, as the window delivers it: a framework button clicks
    on its release, the editor's own controls on the press. */
void pressAt (MainComp& main, juce::Point<int> point)
{
    // Goes to whatever is topmost at the point, so a component covering the control would take the
    // press instead, as a real press would.
    auto* target = main.getComponentAt (point);
    if (auto* button = dynamic_cast<juce::Button*> (target))
        button->triggerClick();
    else
        PageMouse (main).click (point);
}

/** Runs the message loop until the case's dialog is closed, at most 400 ms (the transfer
    window goes 200 ms after its CANCEL). */
bool closesSoon (const ClosingCase& c, MainComp& main)
{
    // Polls in 10 ms steps and stops early once closed; a dialog already closed returns true
    // without pumping.
    for (int waited = 0; waited < 400 && c.isOpen (main); waited += 10)
        pumpMessages (10);
    return ! c.isOpen (main);
}

/** Opens the case's dialog at the first size, then gives the editor the size to look at. */
void openAtSize (const ClosingCase& c, MainComp& main, juce::Component& editor, juce::Point<int> size)
{
    editor.setSize (1028, 730);
    c.open (main);
    editor.setSize (size.x, size.y);
    // Lets messages posted by the open and the resize run before the caller looks up the control.
    pumpMessages (20);
}

/** What a case left open goes before the next one. */
void closeWhatIsLeft (MainComp& main)
{
    // Runs after every case, even one that already closed; for the rename box case it closes the
    // write dialog left behind.
    main.showWriteDialog (false, 0, 0, 0, 0);
    main.closeReceiveDialog();
    pumpMessages (10);
}

// Namespace-scope keys, so the rename test's Case entries can hold references to them.
const juce::KeyPress escapeKey (juce::KeyPress::escapeKey);
const juce::KeyPress returnKey (juce::KeyPress::returnKey);
} // namespace

TEST_F (DialogRule, EveryDialogShowsItsClosingControlAtEverySizeAndAPressThereClosesIt)
{
    for (const auto& c : closingCases)
        for (const auto size : everySize)
        {
            SCOPED_TRACE (juce::String (c.name) + " at " + size.toString());
            openAtSize (c, main, editor, size);
            ASSERT_TRUE (c.isOpen (main));

            auto* control = c.closingControl (main);
            ASSERT_NE (control, nullptr);
            // An empty area fails the test and skips the press, because a press elsewhere would
            // not test the control.
            const auto area = shownArea (*control, main);
            EXPECT_FALSE (area.isEmpty()) << "the closing control lies out of view";
            if (! area.isEmpty())
            {
                EXPECT_TRUE (main.getLocalBounds().contains (area));
                auto* target = main.getComponentAt (area.getCentre());
                // Confirms nothing covers the control's centre before pressing there.
                EXPECT_TRUE (target == control || control->isParentOf (target)) << "something else takes the press";

                pressAt (main, area.getCentre());
                EXPECT_TRUE (closesSoon (c, main));
            }

            // Runs whether or not the press closed the dialog, so a failed case does not leave a
            // dialog over the next one.
            closeWhatIsLeft (main);
        }
}

TEST_F (DialogRule, EscapeDoesWhatTheClosingControlDoesAtTheSmallestAndFirstSize)
{
    for (const auto& c : closingCases)
        for (const auto size : { juce::Point<int> (452, 150), juce::Point<int> (1028, 730) })
        {
            SCOPED_TRACE (juce::String (c.name) + " at " + size.toString());
            openAtSize (c, main, editor, size);
            ASSERT_TRUE (c.isOpen (main));

            // The shield holds the keys while a dialog is open.
            EXPECT_TRUE (pressKey (main.getDialogs().getShield(), escapeKey));
            EXPECT_TRUE (closesSoon (c, main));

            closeWhatIsLeft (main);
        }
}

TEST_F (DialogRule, EscapeCancelsATransferFirstAndThenLeavesTheReceiveDialog)
{
    // A running transfer, with the keys where its START left them; a range being typed.
    struct Case
    {
        juce::Point<int> size;
        bool start;
    };
    // Two running cases, at the smallest and the opening size, send Escape to the transfer window
    // itself; the not-started case sends it to the From field.
    for (const auto& c : { Case { { 452, 150 }, true }, Case { { 1028, 730 }, true }, Case { { 1028, 730 }, false } })
    {
        SCOPED_TRACE (c.size.toString() + (c.start ? " running" : " typing"));
        editor.setSize (c.size.x, c.size.y);
        openTransfer (main);
        auto& bar = *main.getReceiveDialog()->getTransferWindow();
        if (c.start)
        {
            bar.getStartButton().sendClick();
            ASSERT_TRUE (state.model.fifo->running);
        }

        // The first Escape must stop the transfer within 20 ms. The 300 ms pump then covers the
        // window's delayed close, after which routing is off and the receive dialog is still open.
        EXPECT_TRUE (pressKey (c.start ? static_cast<juce::Component&> (bar) : bar.getFromField(), escapeKey));
        pumpMessages (20);
        EXPECT_FALSE (state.model.fifo->running);
        pumpMessages (300);
        EXPECT_EQ (main.getReceiveDialog()->getTransferWindow(), nullptr);
        EXPECT_FALSE (state.transferRouting);
        ASSERT_TRUE (main.isReceiveDialogOpen());

        // A second Escape, now at the shield, leaves the receive dialog.
        EXPECT_TRUE (pressKey (main.getDialogs().getShield(), escapeKey));
        pumpMessages (30);
        EXPECT_FALSE (main.isReceiveDialogOpen());
    }
}

TEST_F (DialogRule, ReturnConfirmsTheRenameBoxAndEscapeCancelsItWhereverTheFocusIs)
{
    struct Case
    {
        const char* what;
        const juce::KeyPress& key;
        bool fromField;
        const char* name;
    };
    // Return, in the field or on the shield, must keep the typed name; Escape must keep the name
    // read before the box opened.
    const Case cases[] = {
        { "Return in the field", returnKey, true, "Typed name" },
        { "Return elsewhere", returnKey, false, "Typed name" },
        { "Escape in the field", escapeKey, true, nullptr },
        { "Escape elsewhere", escapeKey, false, nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        openWriteDialog (main);
        auto& dialog = *main.getWriteDialog();
        // Read before the box opens, so the Escape cases can check that the name did not change.
        const auto before = dialog.getLogic().name;
        dialog.openRenameBox();
        dialog.getRenameBox()->getNameField().setText ("Typed name");

        // The key goes either to the name field or to the shield, to check both paths.
        juce::Component& focused = c.fromField ? static_cast<juce::Component&> (dialog.getRenameBox()->getNameField())
                                               : main.getDialogs().getShield();
        EXPECT_TRUE (pressKey (focused, c.key));
        pumpMessages (20);
        EXPECT_EQ (dialog.getRenameBox(), nullptr);
        // Trailing spaces are trimmed before comparing, so a padded stored name still matches.
        EXPECT_EQ (dialog.getLogic().name.trimEnd(), c.name != nullptr ? juce::String (c.name) : before.trimEnd());
        ASSERT_EQ (main.getWriteDialog(), &dialog) << "the box goes, the dialog stays";

        // Closes the write dialog so each case opens a fresh one.
        main.showWriteDialog (false, 0, 0, 0, 0);
        pumpMessages (30);
    }
}
