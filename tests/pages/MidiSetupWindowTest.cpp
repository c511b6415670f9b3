/*
 * Tests for the MIDI setup window. The fixture builds the window with a listener that records
 * codes and with fixed port lists. It replaces the window's runMenu hook with a lambda that
 * answers every popup at once with a chosen item, so each port-choice flow finishes inside
 * choosePort. The tests check how menu results become listener codes and stored indices, the
 * click-band hit test, check-box and button notifications, which buttons are visible, and a menu
 * answer that arrives after the window is gone.
 */
#include <gtest/gtest.h>

#include "pages/midisetup/MIDI_Setup.h"
#include "support/TestSupport.h"

namespace
{
struct CodeRecorder : MIDI_SetupListener
{
    // Codes are appended in arrival order and never merged, so a test compares the whole sequence,
    // duplicates included.
    void midiSetupEvent (int code, int value) override { codes.push_back ({ code, value }); }
    std::vector<std::pair<int, int>> codes;
};

struct SetupWindow : ::testing::Test
{
    SetupWindow()
    {
        window.addListener (&recorder);
        // Two inputs and one output, so an input menu shows three items and the output menu shows
        // two: one per port plus the "NONE" entry.
        window.setPortLists ({ "Port A", "Port B" }, { "Out X" });
    }

    /** Answers the next menu with a fixed item and remembers what it showed. */
    void answerMenusWith (int result)
    {
        // done is called before the lambda returns, so choosePort's whole flow, including any
        // listener code, completes within the call.
        window.runMenu = [this, result] (juce::PopupMenu& menu, std::function<void (int)> done) {
            ++menusShown;
            lastMenuItems = menu.getNumItems();
            done (result);
        };
    }

    MIDI_Setup window;
    CodeRecorder recorder;
    int menusShown = 0, lastMenuItems = 0;
};
} // namespace

TEST_F (SetupWindow, PortMenuChoicesBecomeCodesWithTheListPosition)
{
    struct Case
    {
        // menuResult is the item the menu answers with, and 0 means it was dismissed. sent holds
        // the expected listener codes, and input, spare and output hold the indices expected
        // afterwards.
        int code, menuResult;
        std::vector<std::pair<int, int>> sent;
        int input, spare, output;
    };
    // The value sent is the menu result minus one. For example, 3 on the input menu sends { 300, 2
    // } and sets inputIndex to 2. Result 9 lies past the output menu's two items, so nothing is
    // sent and nothing is stored.
    const Case cases[] = {
        { MIDI_Setup::inputPortCode, 3, { { 300, 2 } }, 2, 0, 0 },     // the second device
        { MIDI_Setup::inputPortCode, 1, { { 300, 0 } }, 0, 0, 0 },     // "NONE"
        { MIDI_Setup::inputPortCode, 0, {}, 0, 0, 0 },                 // dismissed
        { MIDI_Setup::spareInputCode, 2, { { 301, 1 } }, 0, 1, 0 },
        { MIDI_Setup::outputPortCode, 2, { { 302, 1 } }, 0, 0, 1 },
        { MIDI_Setup::outputPortCode, 9, {}, 0, 0, 0 },                // beyond the list
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.code) + " result " + juce::String (c.menuResult));
        // Reset each index and the recorder so that no earlier case's choice leaks into this one.
        window.inputIndex = window.spareInputIndex = window.outputIndex = 0;
        recorder.codes.clear();
        answerMenusWith (c.menuResult);

        window.choosePort (c.code);
        EXPECT_EQ (lastMenuItems, c.code == MIDI_Setup::outputPortCode ? 2 : 3);
        EXPECT_EQ (recorder.codes, c.sent);
        EXPECT_EQ (window.inputIndex, c.input);
        EXPECT_EQ (window.spareInputIndex, c.spare);
        EXPECT_EQ (window.outputIndex, c.output);
    }
}

// With empty lists only "NONE" remains; no menu is shown and no code is sent, even though the
// prepared answer is 1.
TEST_F (SetupWindow, AListWithOnlyNoneShowsNoMenu)
{
    window.setPortLists ({}, {});
    answerMenusWith (1);
    window.choosePort (MIDI_Setup::inputPortCode);
    window.choosePort (MIDI_Setup::outputPortCode);
    EXPECT_EQ (menusShown, 0);
    EXPECT_TRUE (recorder.codes.empty());
}

TEST_F (SetupWindow, ClickBandsHaveOpenBounds)
{
    // The band area starts at x0, y0. Its edges are excluded: x0+20 and x0+310 give 0 while x0+21
    // and x0+309 hit code 300, and y0+60 misses while y0+61 hits. y0+100 falls in the gap between
    // bands.
    const int x0 = 20, y0 = 120;
    struct Case
    {
        int x, y, code;
    };
    const Case cases[] = {
        { x0 + 21, y0 + 61, 300 }, { x0 + 309, y0 + 83, 300 },
        { x0 + 20, y0 + 70, 0 },   { x0 + 310, y0 + 70, 0 },  { x0 + 100, y0 + 60, 0 },
        { x0 + 100, y0 + 120, 302 }, { x0 + 100, y0 + 170, 301 }, { x0 + 100, y0 + 100, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (MIDI_Setup::bandCodeAt (c.x, c.y), c.code) << c.x << ", " << c.y;
}

TEST_F (SetupWindow, CheckBoxesNotifyOnClickOnly)
{
    // Setting the state from code raises no notification; only a click does.
    window.clockBox.setChecked (true);
    window.programChangeBox.setChecked (true);
    pumpMessages (20);
    EXPECT_TRUE (recorder.codes.empty());

    // A press and release toggles the checked clock box off, so code 206 arrives with value 0.
    window.clockBox.press();
    window.clockBox.release();
    pumpMessages (20);
    EXPECT_EQ (recorder.codes, (std::vector<std::pair<int, int>> { { 206, 0 } }));

    recorder.codes.clear();
    window.programChangeBox.press();
    window.programChangeBox.press();
    pumpMessages (20);
    // Change messages coalesce; the listener reads the state when one arrives.
    EXPECT_EQ (recorder.codes, (std::vector<std::pair<int, int>> { { 212, 1 } }));
}

TEST_F (SetupWindow, ButtonsSendTheirCodesAndOnlyOkAndReceiveShow)
{
    // Clicks are reported without pumping messages, in click order, and the hidden poll and
    // transmit buttons still send their codes.
    window.okButton.sendClick();
    window.receiveButton.sendClick();
    window.pollButton.sendClick();
    window.transmitButton.sendClick();
    EXPECT_EQ (recorder.codes, (std::vector<std::pair<int, int>> { { 203, 0 }, { 2012, 0 }, { 201, 0 }, { 2013, 0 } }));

    EXPECT_TRUE (window.okButton.isVisible());
    EXPECT_TRUE (window.receiveButton.isVisible());
    EXPECT_FALSE (window.pollButton.isVisible());
    EXPECT_FALSE (window.transmitButton.isVisible());
    EXPECT_EQ (window.syncPanel->getBounds(), juce::Rectangle<int> (20, 290, 310, 80));
}

TEST (SetupWindowMenu, AChoiceArrivingAfterTheWindowClosedIsDropped)
{
    CodeRecorder recorder;
    std::function<void (int)> pending;
    {
        MIDI_Setup window;
        window.addListener (&recorder);
        window.setPortLists ({ "Port A" }, {});
        // The callback is stored instead of called, so the answer can be delivered after the
        // window's block has destroyed it.
        window.runMenu = [&pending] (juce::PopupMenu&, std::function<void (int)> done) { pending = std::move (done); };
        window.choosePort (MIDI_Setup::inputPortCode);
    }
    ASSERT_TRUE (pending != nullptr);
    // The late answer 2 would choose "Port A", but it must reach no listener.
    pending (2);
    EXPECT_TRUE (recorder.codes.empty());
}
