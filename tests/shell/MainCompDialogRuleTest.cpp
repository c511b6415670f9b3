#include <gtest/gtest.h>

#include "pages/dialogs/ProgBar.h"
#include "pages/dialogs/RecTrn.h"
#include "pages/dialogs/WriteSnd.h"
#include "pages/midisetup/MIDI_Setup.h"
#include "pages/program/PrgSelClass.h"
#include "pages/vpt/VinfoPclass.h"
#include "shell/AboutPanel.h"
#include "support/EditorOnZq6.h"
#include "support/TestSupport.h"

namespace
{
struct DialogCase
{
    const char* name;
    std::function<juce::Component* (MainComp&)> open;
    std::function<void (MainComp&)> close;
    juce::Rectangle<int> (*place) (int w, int h);
};

juce::Rectangle<int> whole (int w, int h) { return { 0, 0, w, h }; }
// Both end at the footer band, whose on-line text stays in view.
juce::Rectangle<int> belowBar (int w, int h) { return { 0, 64, w, h - 84 }; }
juce::Rectangle<int> contentArea (int w, int h) { return { 16, 64, w - 32, h - 84 }; }

juce::Component* openTransfer (MainComp& main)
{
    main.showReceiveDialog();
    main.getReceiveDialog()->getButton (ReceiveDialogLogic::programsButton).sendClick();
    return main.getReceiveDialog();
}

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
        auto* target = main.getComponentAt (p);
        return target == &main.getDialogs().getShield() || target == &dialog || dialog.isParentOf (target);
    }
};
} // namespace

TEST_F (DialogRule, EveryDialogFollowsEachSizeStaysInFrontAndAloneTakesInput)
{
    main.setKeyboardStripOpen (true);

    for (const auto& c : dialogCases)
    {
        SCOPED_TRACE (c.name);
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
            if (auto* receive = dynamic_cast<RecTrn*> (dialog); receive != nullptr && receive->getTransferWindow() != nullptr)
            {
                EXPECT_EQ (receive->getTransferWindow()->getBounds(), receive->getLocalBounds());
            }

            int strayPoints = 0;
            for (int y = 2; y < size.y; y += 16)
                for (int x = 2; x < size.x; x += 16)
                    strayPoints += onlyTheDialogTakes (*dialog, { x, y }) ? 0 : 1;
            EXPECT_EQ (strayPoints, 0) << size.toString();
        }

        c.close (main);
        pumpMessages (30);
        EXPECT_EQ (main.getDialogs().getNumOpen(), 0);
        EXPECT_EQ (main.getComponentAt (juce::Point<int> (400, 300)), main.getProgramSelector()->getComponentAt (main.getProgramSelector()->getLocalPoint (&main, juce::Point<int> (400, 300))));
    }
}
