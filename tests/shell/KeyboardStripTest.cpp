/*
 * Tests the on-screen keyboard strip and the footer's computer-keyboard player against a simulated
 * instrument: opening and closing the strip, its layout at each editor size, and the channel
 * messages that clicks, key presses, wheels and releases send. The fixture writes a ports file
 * naming the simulated instrument before it builds the processor, so the processor opens its
 * output there; it then builds the editor. TearDown destroys the editor before the processor.
 * Expected messages are MIDI bytes in hex, so "92 24 64" is a note-on on channel 3 for note 36 at
 * velocity 100.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/VoxletAudioProcessor.h"
#include "pages/keys/KeyBrd.h"
#include "platform/PointerButtons.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "support/LegibilityCheck.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/AppFoot.h"
#include "widgets/KeyPlayClass.h"
#include "widgets/StsBut.h"

namespace
{
using Messages = std::vector<juce::String>;

/** A processor connected to the simulated instrument, and its editor. */
struct KeyboardStrip : ::testing::Test
{
    void SetUp() override
    {
        // Must come before the processor is built, because the processor opens its ports when it
        // is constructed.
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        processor = std::make_unique<VoxletAudioProcessor>();
        ASSERT_TRUE (state().ports->outputOpen);
        editor = std::make_unique<VoxletAudioProcessorEditor> (*processor);
        pumpMessages (50);
    }

    void TearDown() override
    {
        // The editor goes first, because it works with the processor and its state.
        editor.reset();
        processor.reset();
    }

    MidiCntrState& state() { return processor->getState(); }
    MainComp& main() { return *editor->getContent(); }
    KeyBrd& strip() { return *main().getKeyboardStrip(); }
    KeyPlayClass& keyPlayer() { return *main().getFooter()->getKeyPlayer(); }

    /** Notes and wheels that reached the instrument through the action. */
    Messages sentBy (const std::function<void()>& action)
    {
        // Sends a note-on for channel 16, key 127 as the marker that ends the capture, so only
        // what the action sent is returned.
        return zq6.channelMessagesBy (action, [this] { state().sendNoteOn (16, 127, 127); });
    }

    SimulatedZq6 zq6;
    std::unique_ptr<VoxletAudioProcessor> processor;
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
};

const juce::KeyPress shiftKey (int code) { return juce::KeyPress (code, juce::ModifierKeys::shiftModifier, 0); }
} // namespace

TEST_F (KeyboardStrip, KeysOpensTheStripAtTheBottomAndItStaysOpenWithTheNextEditor)
{
    EXPECT_FALSE (strip().isVisible());
    main().handleAppBarCommand (AppBar::keys);
    EXPECT_TRUE (state().keyboardStripOpen);
    EXPECT_TRUE (strip().isVisible());
    // With the editor at 1028 by 730, the strip is 172 high and sits at the bottom: y = 730 - 172
    // = 558, and 16 in from each side, so 996 wide.
    EXPECT_EQ (strip().getBounds(), juce::Rectangle<int> (16, 730 - 172, 996, 172));

    editor.reset();
    EXPECT_TRUE (state().keyboardStripOpen);
    // The open state lives in the processor, so a new editor shows the strip at once.
    editor = std::make_unique<VoxletAudioProcessorEditor> (*processor);
    EXPECT_TRUE (strip().isVisible());
    EXPECT_EQ (strip().getBounds(), juce::Rectangle<int> (16, 730 - 172, 996, 172));

    main().handleAppBarCommand (AppBar::keys);
    EXPECT_FALSE (state().keyboardStripOpen);
    EXPECT_FALSE (strip().isVisible());
}

TEST_F (KeyboardStrip, TheShownKeysLieInsideTheEditorAtTheDefaultSize)
{
    main().runCommand (MainComp::keyboardCommand, true);
    auto& pad = strip().pianoPad;
    int shown = 0;
    // Checks only the visible keys among notes 0 to 126 against the content's bounds.
    for (int i = 0; i < 127; ++i)
    {
        auto& key = pad.getKey (i);
        if (! key.isVisible())
            continue;
        ++shown;
        const auto inEditor = main().getLocalArea (&key, key.getLocalBounds());
        EXPECT_TRUE (main().getLocalBounds().contains (inEditor)) << "key " << i;
    }
    // At the first size 53 keys show, key 52 among them.
    EXPECT_EQ (shown, 53);
    EXPECT_TRUE (pad.getKey (52).isVisible());
}

TEST_F (KeyboardStrip, TheStripFollowsTheEditorsSizeBelowTheBarAndShowsOnlyKeysThatFit)
{
    // In an editor too low for the whole strip under the bar, it is drawn smaller there:
    // the bar, KEYS among its buttons, stays whole and in reach, so KEYS can close it.
    main().runCommand (MainComp::keyboardCommand, true);
    struct Case { int w, h; juce::Rectangle<int> strip; };
    // The strip keeps its 172 height when that fits under the bar; otherwise it fills from the
    // bar's bottom, 64, to the editor's bottom. At 452 by 150 it is 150 - 64 = 86 high and 452 -
    // 32 = 420 wide; at 1092 high it sits at 1092 - 172 = 920.
    for (const auto& c : { Case { 452, 150, { 16, 64, 420, 86 } }, Case { 1233, 1092, { 16, 920, 1201, 172 } },
                           Case { 1028, 730, { 16, 558, 996, 172 } } })
    {
        editor->setSize (c.w, c.h);
        EXPECT_EQ (strip().getBounds(), c.strip) << c.w;
        auto& pad = strip().pianoPad;
        EXPECT_TRUE (strip().getLocalBounds().contains (pad.getBounds())) << c.w;
        for (int i = 0; i < 127; ++i)
        {
            if (pad.getKey (i).isVisible())
            {
                // Each visible key must end within the pad's width, which is how keys that do not
                // fit are left out.
                EXPECT_LE (pad.getKey (i).getRight(), pad.getWidth()) << c.w << " key " << i;
            }
        }

        auto& keys = *main().getAppBar()->buttons[3];
        const auto keysInEditor = main().getLocalArea (&keys, keys.getLocalBounds());
        // KEYS (button 3) must stay inside the bar's area and clear of the strip, so it can still
        // be clicked to close the strip.
        EXPECT_TRUE (juce::Rectangle<int> (16, 0, c.w - 32, 64).contains (keysInEditor)) << c.w;
        EXPECT_FALSE (strip().getBounds().intersects (keysInEditor)) << c.w;
    }

    editor->setSize (452, 150);
    // Clicks KEYS at the smallest size, where the strip reaches right up to the bar.
    main().getAppBar()->buttons[3]->sendClick();
    pumpMessages (50);
    EXPECT_FALSE (state().keyboardStripOpen);
    EXPECT_FALSE (strip().isVisible());
}

TEST_F (KeyboardStrip, DrawnSmallerItLeavesOutTheTextsItCouldNotShowReadably)
{
    // The velocity value (11 px at full size) and caption (10 px) read down to 8 px.
    main().runCommand (MainComp::keyboardCommand, true);
    struct Case { int h; size_t glyphs; };
    // The editor height decides how many glyphs the velocity control draws: none at 150, 3 at 200,
    // 15 at 236. Whatever it draws must pass the legibility check.
    for (const auto& c : { Case { 150, 0 }, Case { 200, 3 }, Case { 236, 15 } })
    {
        editor->setSize (452, c.h);
        pumpMessages (30);
        EXPECT_EQ (LegibilityCheck::recordGlyphs (strip().velocityControl).size(), c.glyphs) << c.h;
        const auto findings = LegibilityCheck (strip()).run();
        EXPECT_TRUE (findings.isEmpty()) << c.h << "\n" << findings.joinIntoString ("\n");
    }
}

TEST_F (KeyboardStrip, AClickOnAKeyPlaysItsNoteOnTheCurrentChannel)
{
    main().runCommand (MainComp::keyboardCommand, true);
    // Channel 3 gives the status bytes 0x92 for the note-on and 0x82 for the note-off, and note 36
    // is 0x24.
    state().currentChannel = 3;
    auto& logic = strip().pianoPad.getLogic();
    EXPECT_EQ (sentBy ([&] { logic.mouseDown (10, 130); logic.mouseUp(); }), (Messages { "92 24 64", "82 24 00" }));
}

TEST_F (KeyboardStrip, ClosingTheStripOrTheEditorReleasesHeldNotes)
{
    main().runCommand (MainComp::keyboardCommand, true);
    // Closing the strip with KEYS while a key is held sends that key's note-off on channel 1.
    EXPECT_EQ (sentBy ([&] {
                   strip().pianoPad.getLogic().mouseDown (10, 130);
                   main().handleAppBarCommand (AppBar::keys);
               }),
               (Messages { "90 24 64", "80 24 00" }));

    main().runCommand (MainComp::keyboardCommand, true);
    // Destroying the editor releases every held note, the shift-M key (47, 0x2F) before the
    // clicked key (38, 0x26).
    EXPECT_EQ (sentBy ([&] {
                   strip().pianoPad.getLogic().mouseDown (30, 130);
                   keyPlayer().keyPressed (shiftKey ('M'));
                   editor.reset();
               }),
               (Messages { "90 26 64", "90 2F 64", "80 2F 00", "80 26 00" }));
}

TEST_F (KeyboardStrip, AKeyWhoseReleaseGoesElsewhereIsSilencedOnceTheButtonsAreUp)
{
    // The release went to another window (or to nothing of the editor): the windowing
    // system says the buttons are up, and the note it held ends.
    main().runCommand (MainComp::keyboardCommand, true);
    auto& overlay = strip().pianoPad.getOverlay();
    const auto time = juce::Time::getCurrentTime();
    const juce::MouseEvent press (juce::Desktop::getInstance().getMainMouseSource(), { 10.0f, 130.0f }, {}, 0.0f, 0.0f, 0.0f,
                                  0.0f, 0.0f, &overlay, &overlay, time, { 10.0f, 130.0f }, time, 1, false);
    // Makes the pointer buttons read as held down, so the press stays sounding for as long as they
    // do.
    const ScopedManualPointerButtons buttons (true);
    EXPECT_EQ (sentBy ([&] { overlay.mouseDown (press); pumpMessages (100); }), (Messages { "90 24 64" })) << "held while the button is";
    EXPECT_EQ (sentBy ([&] {
                   // Once the buttons read as up, the note ends without any mouse-up reaching the
                   // strip; the wait lasts until nothing sounds.
                   PointerButtons::setManual (false);
                   pumpMessagesUntil ([&] { return strip().pianoPad.getLogic().soundingCount() == 0; });
               }),
               (Messages { "80 24 00" }));
}

TEST_F (KeyboardStrip, TheFooterPlaysShiftKeysAndTellsWhatItPlayed)
{
    // Twelve keys, played with shift, give the twelve notes 36 to 47 (0x24 to 0x2F) at velocity
    // 100 on channel 1.
    const char* keys = "ZSXDCVGBHNJM";
    Messages expected;
    for (int i = 0; i < 12; ++i)
        expected.push_back ("90 " + juce::String::toHexString (36 + i).toUpperCase() + " 64");
    EXPECT_EQ (sentBy ([&] {
                   for (int i = 0; i < 12; ++i)
                       EXPECT_TRUE (keyPlayer().keyPressed (shiftKey (keys[i])));
               }),
               expected);
    EXPECT_EQ (keyPlayer().getMessage(), "Play Chn: 1 Key: B3 Vel: 100");

    // A key release found by the probe gives one note off; losing the focus releases the rest.
    keyPlayer().isKeyDown = [] (int code) { return code != 'Z'; };
    EXPECT_EQ (sentBy ([&] { keyPlayer().keyStateChanged (false); keyPlayer().keyStateChanged (false); }), Messages { "80 24 00" });
    // The 11 notes still held are released when the focus is lost.
    EXPECT_EQ (sentBy ([&] { keyPlayer().focusLost (juce::Component::focusChangedDirectly); }).size(), 11u);

    // Shift-space sends 128 messages and shows "All Notes OFF".
    EXPECT_EQ (sentBy ([&] { keyPlayer().keyPressed (shiftKey (' ')); }).size(), 128u);
    EXPECT_EQ (keyPlayer().getMessage(), "All Notes OFF");
    // Waits past the message's display time, after which the text has cleared.
    pumpMessages (KeyPlayClass::messageMs + 300);
    EXPECT_TRUE (keyPlayer().getMessage().isEmpty());
}

TEST_F (KeyboardStrip, WheelsAndOctaveMapReachTheInstrumentAndTheState)
{
    struct HostListener : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { changed.push_back (index); }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        std::vector<int> changed;
    } host;
    processor->addListener (&host);
    main().runCommand (MainComp::keyboardCommand, true);
    state().currentChannel = 2;

    // With channel 2 current, the mod wheel at 90 sends a controller message: B1, controller 01,
    // value 0x5A.
    EXPECT_EQ (sentBy ([&] { strip().modWheel.setPosition (90, true); pumpMessages (30); }), Messages { "B1 01 5A" });
    // The pitch wheel at 100 sends a pitch bend with 00 as the low byte and 0x64 (100) as the high
    // byte.
    EXPECT_EQ (sentBy ([&] { strip().pitchWheel.setPosition (100, true); pumpMessages (30); }), Messages { "E1 00 64" });
    EXPECT_NE (std::find (host.changed.begin(), host.changed.end(), 256 + 128 + 1), host.changed.end());
    EXPECT_NE (std::find (host.changed.begin(), host.changed.end(), 2314 + 1), host.changed.end());

    // A choice made on the octave strip reaches the state after messages are pumped; here it sets
    // the shift to 2.
    strip().octaveStrip.chooseAt (100.0f);
    pumpMessages (30);
    EXPECT_EQ (state().octaveShift, 2);

    // The instrument's pitch bend on the current channel moves the strip's wheel; others do not.
    state().postStateCode ((int) ((0xE0u << 24) | (1u << 16) | 20u * 128u));
    // A controller message for channel byte 5, not the current channel, leaves the mod wheel at
    // 90.
    state().postStateCode (MidiCntrState::makeStateCode (0xB0, 5, 1, 77));
    pumpMessages (30);
    EXPECT_EQ (strip().pitchWheel.getPosition(), 20);
    EXPECT_EQ (strip().modWheel.getPosition(), 90);
    processor->removeListener (&host);
}

TEST (NoteSending, VelocityZeroIsNeverSentAsANoteOn)
{
    SimulatedZq6 zq6;
    SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
    MidiCntrState state;
    ASSERT_TRUE (state.ports->outputOpen);
    zq6.clear();
    // Velocities of zero or below go out as a note-on at velocity 1 (notes 60 and 61 are 0x3C and
    // 0x3D), never as velocity 0.
    state.sendNoteOn (1, 60, 0);
    state.sendNoteOn (1, 61, -3);
    const auto sent = zq6.messagesUpToMarker ([&] { state.sendNoteOn (16, 127, 127); });
    EXPECT_EQ (sent, (Messages { "90 3C 01", "90 3D 01" }));
}
