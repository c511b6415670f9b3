/*
 * Checks the key player that sits in the library window's title strip against a simulated
 * instrument. The fixture writes a ports file before it builds the processor, so the processor
 * opens its output. It then builds the editor and opens the library window off the desktop through
 * the app bar's menu command. sentBy runs an action and returns the channel messages the simulated
 * instrument received during it, in hex form. The tests check which note-on and note-off messages
 * Shift+letter presses, key releases and closing the window send.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/library/Lib_Manager_Comp.h"
#include "pages/library/Lib_Manager_Win.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/KeyPlayClass.h"

namespace
{
using Messages = std::vector<juce::String>;

/** The editor with the library window open (off the desktop), the instrument simulated. */
struct LibraryKeyPlayer : ::testing::Test
{
    void SetUp() override
    {
        // This must run before the processor is constructed, because the constructor is where the
        // output port is opened.
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        processor = std::make_unique<VoxletAudioProcessor>();
        ASSERT_TRUE (processor->getState().ports->outputOpen);
        editor = std::make_unique<VoxletAudioProcessorEditor> (*processor);
        // Set before the menu command, so the window it opens is kept off the desktop.
        main().libraryWindowOnDesktop = false;
        main().handleAppBarCommand (AppBar::menu);
        ASSERT_NE (main().getLibraryWindow(), nullptr);
        // Lets the messages queued by opening the window be handled before a test starts.
        pumpMessages (50);
    }

    void TearDown() override
    {
        // The editor was built on a reference to the processor, so it is destroyed first.
        editor.reset();
        processor.reset();
    }

    MainComp& main() { return *editor->getContent(); }
    Lib_Manager_Comp& manager() { return *main().getLibraryWindow()->content; }
    KeyPlayClass& keyPlayer() { return *manager().keyPlayer; }

    /** Channel messages that reached the instrument through the action. */
    Messages sentBy (const std::function<void()>& action)
    {
        return zq6.channelMessagesBy (action, [this] { processor->getState().sendNoteOn (16, 127, 127); });
    }

    SimulatedZq6 zq6;
    std::unique_ptr<VoxletAudioProcessor> processor;
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
};

// The key player answers only Shift+letter presses; the unshifted X below is refused.
const juce::KeyPress shiftKey (int code) { return juce::KeyPress (code, juce::ModifierKeys::shiftModifier, 0); }
} // namespace

TEST_F (LibraryKeyPlayer, TheTitleStripPlaysShiftKeysAsTheFooterDoes)
{
    ASSERT_EQ (keyPlayer().getParentComponent(), &manager());
    EXPECT_TRUE (keyPlayer().isVisible());
    // The player fits inside the title strip, at x 100 to 300 and y 4 to 24.
    EXPECT_EQ (keyPlayer().getBounds(), juce::Rectangle<int> (100, 4, 200, 20));
    EXPECT_EQ (keyPlayer().backgroundColour, juce::Colour (0x000a0a0au));
    EXPECT_EQ (keyPlayer().textColour, juce::Colour (0xffffffffu));

    // Two presses of the same held key send one note-on, "90 24 64": note on, channel 1, note
    // 0x24, velocity 0x64 = 100, the "C3 Vel: 100" of the message text.
    EXPECT_EQ (sentBy ([&] {
                   EXPECT_TRUE (keyPlayer().keyPressed (shiftKey ('Z')));
                   EXPECT_TRUE (keyPlayer().keyPressed (shiftKey ('Z'))); // key repeat
                   EXPECT_FALSE (keyPlayer().keyPressed (juce::KeyPress ('X')));
               }),
               Messages { "90 24 64" });
    EXPECT_EQ (keyPlayer().getMessage(), "Play Chn: 1 Key: C3 Vel: 100");

    // With every key reported up, the next key-state change releases the held note with a matching
    // note-off.
    keyPlayer().isKeyDown = [] (int) { return false; };
    EXPECT_EQ (sentBy ([&] { keyPlayer().keyStateChanged (false); }), Messages { "80 24 00" });
}

TEST_F (LibraryKeyPlayer, ClosingTheWindowReleasesHeldNotesWhereTheyStarted)
{
    // DONE deletes the window: the note held on channel 1 ends there, though the
    // channel and the octave changed meanwhile.
    EXPECT_EQ (sentBy ([&] {
                   // The first note starts on channel 1. The channel then changes to 3 before P,
                   // and Shift+M adds no message of its own to the list.
                   keyPlayer().keyPressed (shiftKey ('Z'));
                   processor->getState().currentChannel = 3;
                   keyPlayer().keyPressed (shiftKey ('P'));
                   keyPlayer().keyPressed (shiftKey ('M'));
                   // DONE deletes the window. Each note-off goes out on the channel and note of
                   // its note-on ("80 24" for channel 1, "82 3B" for channel 3), not on the
                   // channel that is current now.
                   manager().tabButtons[0]->sendClick();
                   pumpMessages();
                   EXPECT_EQ (main().getLibraryWindow(), nullptr);
               }),
               (Messages { "90 24 64", "92 3B 64", "80 24 00", "82 3B 00" }));

    // The editor deletes a window still open, and its notes end with it.
    main().handleAppBarCommand (AppBar::menu);
    // currentChannel is still 3, so S starts "92 25 64". Destroying the editor takes the window
    // with it and sends the matching note-off.
    EXPECT_EQ (sentBy ([&] {
                   keyPlayer().keyPressed (shiftKey ('S'));
                   editor.reset();
               }),
               (Messages { "92 25 64", "82 25 00" }));
}
