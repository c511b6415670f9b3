/*
 * Tests the kontrols page against a processor whose output reaches the simulated instrument, and,
 * through the full editor, how the app bar shows and hides it. The first fixture writes the ports
 * file, builds the processor with a host listener and shows the page; each test presses, drags or
 * clicks controls and reads back the MIDI sent, the parameter table, the host notifications and
 * the control values. The second fixture builds the editor and drives the page through MainComp's
 * bar commands, posted instrument events and window sizes.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/controls/ChannelCntrClass.h"
#include "pages/controls/kontrols.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/StsBut.h"
#include "widgets/StsCont.h"

namespace
{
using Messages = std::vector<juce::String>;

/** Counts the host notifications of each parameter. */
struct HostChanges : juce::AudioProcessorListener
{
    // Records each notification in order, so a test can read the last one.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override { changes.push_back ({ index, value }); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    std::vector<std::pair<int, float>> changes;
};

/** The controls page of a processor that talks to the simulated instrument. */
struct Kontrols : ::testing::Test
{
    void SetUp() override
    {
        // Written before the processor is built, so that it opens these ports on construction.
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        processor = std::make_unique<VoxletAudioProcessor>();
        ASSERT_TRUE (processor->cntrState.ports->outputOpen);
        processor->addListener (&host);
        // The page is given the processor, so the processor must exist first.
        page = std::make_unique<kontrols> (processor.get());
        page->showInArea (16, 64, 996, 646);
    }

    void TearDown() override
    {
        // Torn down in reverse order: the page first, then the host listener while the processor
        // still exists, then the processor.
        page.reset();
        processor->removeListener (&host);
        processor.reset();
    }

    /** What reached the instrument through the action. */
    Messages sentBy (const std::function<void()>& action)
    {
        zq6.clear();
        action();
        // A note-on is sent last as a marker; only messages before it are returned, so output from
        // other sources after the action is left out.
        return zq6.messagesUpToMarker ([this] { processor->cntrState.sendNoteOn (16, 127, 127); });
    }

    static void dragUp (StsCont& knob, int pixels)
    {
        // Presses at (40, 30), drags straight up by the given pixels and lets go there.
        knob.press (40.0f, 30.0f);
        knob.drag (40.0f, 30.0f - (float) pixels);
        knob.release (40.0f, 30.0f - (float) pixels);
    }

    ParameterTable& table() { return processor->cntrState.parameterTable; }

    SimulatedZq6 zq6;
    std::unique_ptr<VoxletAudioProcessor> processor;
    HostChanges host;
    std::unique_ptr<kontrols> page;
};
} // namespace

TEST_F (Kontrols, ChannelFourBindsKnobZeroAndSwitchFour)
{
    page->selectChannel (4);
    // Table positions are channel * 128 + 256 + controller, so 787 is controller 19 on channel 4
    // and 804 is controller 36.
    EXPECT_EQ (page->getKnob (0).parameter, 787);
    EXPECT_EQ (page->getSwitch (4).parameter, 804);
    for (auto* c : { &page->getKnob (0), &page->getSwitch (4) })
    {
        EXPECT_EQ (c->sub, 17);
        EXPECT_EQ (c->channel, 4);
        EXPECT_TRUE (c->hoverEvents);
    }
    // Only the shown channel's button is lit.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (page->getChannelButton (i).lit, i == 4) << i;
}

TEST_F (Kontrols, AKnobDragReachesTheHostAndTheInstrument)
{
    page->selectChannel (4);
    table().setValue (787, 10);
    // Selected again so that the knob shows the value just stored.
    page->selectChannel (4);
    host.changes.clear();

    const auto sent = sentBy ([this] { dragUp (page->getKnob (0), 20); });

    // A control change on channel index 4 (B4), controller 19 (0x13), value 30 (0x1E): 20 pixels
    // up moved the knob from 10 to 30.
    EXPECT_EQ (sent, Messages { "B4 13 1E" });
    EXPECT_EQ (table().getValue (787), 30);
    EXPECT_EQ (page->getKnob (0).getValue(), 30);
    EXPECT_EQ (page->getKnob (0).getDisplayText(), "30");
    EXPECT_EQ (page->getLogic().indicators (4).get (0), 30);
    ASSERT_FALSE (host.changes.empty());
    EXPECT_EQ (host.changes.back().first, 787);
    // The host receives the value scaled to 0..1, 30 / 127.
    EXPECT_FLOAT_EQ (host.changes.back().second, 30.0f / 127.0f);
}

TEST_F (Kontrols, ASwitchSharedWithAKnobTogglesAndMovesBoth)
{
    page->selectChannel (2);
    // Switch 11 on channel 2 is at position 2 * 128 + 270, controller 14 (0x0E), which knob 9 also
    // uses; one press and release sends 127 and moves the knob too.
    const auto on = sentBy ([this] { page->getSwitch (11).press (25.0f, 13.0f); page->getSwitch (11).release (25.0f, 13.0f); });
    EXPECT_EQ (on, Messages { "B2 0E 7F" });
    EXPECT_EQ (page->getKnob (9).getValue(), 127);
    EXPECT_EQ (page->getSwitch (11).getValue(), 127);

    // The second press toggles the switch back and sends 0.
    const auto off = sentBy ([this] { page->getSwitch (11).press (25.0f, 13.0f); page->getSwitch (11).release (25.0f, 13.0f); });
    EXPECT_EQ (off, Messages { "B2 0E 00" });
    EXPECT_EQ (page->getKnob (9).getValue(), 0);
}

TEST_F (Kontrols, NothingIsSentWithoutAValueOrForAChannelWithoutItsProgram)
{
    // A page that was never shown has controls without values.
    const auto before = table().getValue (256 + 19);
    // The drag sends nothing and leaves the table as it was.
    const auto unfed = sentBy ([this] { dragUp (page->getKnob (0), 20); });
    EXPECT_TRUE (unfed.empty());
    EXPECT_EQ (table().getValue (256 + 19), before);

    page->selectChannel (6);
    {
        const juce::ScopedLock sl (processor->cntrState.lock);
        // Channel 6's program is marked as not loaded under the state's lock.
        processor->cntrState.channelProgram.set (6, -1);
    }
    const auto stored = table().getValue (6 * 128 + 278);
    const auto unloaded = sentBy ([this] { dragUp (page->getKnob (3), 20); });
    EXPECT_TRUE (unloaded.empty());
    // The refused drag leaves both the knob and the stored value at what they were.
    EXPECT_EQ (page->getKnob (3).getValue(), stored);
    EXPECT_EQ (table().getValue (6 * 128 + 278), stored);
}

TEST_F (Kontrols, TheNameOfTheControlUnderTheMouseShows)
{
    page->selectChannel (0);
    page->getKnob (0).enter();
    // While the mouse is over knob 0, the label shows the state's label for channel 0's position
    // 275.
    EXPECT_EQ (page->getNameLabel().getText(), processor->cntrState.getParameterLabel (275));
    EXPECT_TRUE (page->getNameLabel().getText().isNotEmpty());
    page->getKnob (0).exit();
    EXPECT_TRUE (page->getNameLabel().getText().isEmpty());
}

TEST_F (Kontrols, ChannelButtonsAndStripsSelectTheChannel)
{
    page->getChannelButton (9).sendClick();
    EXPECT_EQ (page->getLogic().getShownChannel(), 9);
    EXPECT_EQ (processor->cntrState.currentChannel, 10);
    // Knob 0 is now bound to channel 9's block of the table.
    EXPECT_EQ (page->getKnob (0).parameter, 9 * 128 + 275);

    // A strip's click arrives as a change message.
    page->getStrip (7).sendChangeMessage();
    EXPECT_EQ (page->getLogic().getShownChannel(), 9);
    pumpMessages();
    EXPECT_EQ (page->getLogic().getShownChannel(), 7);
    EXPECT_EQ (processor->cntrState.currentChannel, 8);
    EXPECT_TRUE (page->getChannelButton (7).lit);
    EXPECT_FALSE (page->getChannelButton (9).lit);
}

namespace
{
/** The editor with the About panel closed, so that the bar's commands reach the pages. */
struct ControlsInEditor : ::testing::Test
{
    void SetUp() override
    {
        // Per the fixture's comment, this setting keeps the About panel closed so the bar's
        // commands reach the pages.
        processor.cntrState.aboutShown = true;
        editor = std::make_unique<VoxletAudioProcessorEditor> (processor);
    }

    MainComp& main() { return *editor->getContent(); }
    kontrols& page() { return *main().getControlsPage(); }

    VoxletAudioProcessor processor;
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
};
} // namespace

TEST_F (ControlsInEditor, ControlsOpensOnTheCurrentChannelWithEveryStripVisible)
{
    // The current channel is one-based, so 6 opens the page on channel index 5.
    processor.cntrState.currentChannel = 6;
    main().handleAppBarCommand (AppBar::controlsPage);

    ASSERT_TRUE (main().getPages().isShown (PageSwitcher::controls));
    EXPECT_TRUE (page().isVisible());
    EXPECT_EQ (page().getLogic().getShownChannel(), 5);
    EXPECT_TRUE (page().getChannelButton (5).lit);
    EXPECT_FALSE (page().getChannelButton (0).lit);

    // The page fills the content area of the default editor size.
    EXPECT_EQ (page().getBounds(), juce::Rectangle<int> (16, 64, 996, 646));
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_TRUE (page().getLocalBounds().contains (page().getStrip (ch).getBounds())) << ch;

    // The bar's MIXER hides the page again.
    main().handleAppBarCommand (AppBar::mixer);
    EXPECT_FALSE (page().isVisible());
}

TEST_F (ControlsInEditor, TheInstrumentsEventsReachTheShownPage)
{
    main().handleAppBarCommand (AppBar::controlsPage);
    ASSERT_TRUE (page().isVisible());
    auto& state = processor.cntrState;

    // Position 256 + 19 is channel 0's controller 19, knob 0. The next is channel 3's controller
    // 36, switch 4, indicator slot 34.
    state.postParameterEvent (256 + 19, 77);
    state.postParameterEvent (3 * 128 + 256 + 36, 127);
    // A pitch bend (0xE0) on channel 2 at its highest 14-bit value, 16383, which the strip shows
    // as 127.
    state.postStateCode ((int) ((0xE0u << 24) | (2u << 16) | 16383u));
    // Controller 1 on channel 2, which sets the modulation wheel's slot.
    state.postStateCode (MidiCntrState::makeStateCode (0xB0, 2, 1, 50));
    // The posted events reach the page only when messages are pumped.
    pumpMessages();

    EXPECT_EQ (page().getKnob (0).getValue(), 77);
    EXPECT_EQ (page().getLogic().indicators (0).get (0), 77);
    EXPECT_EQ (page().getLogic().indicators (3).get (34), 127);
    EXPECT_EQ (page().getLogic().indicators (2).get (ChannelIndicatorValues::pitchWheelSlot), 127);
    EXPECT_EQ (page().getLogic().indicators (2).get (ChannelIndicatorValues::modWheelSlot), 50);
}

TEST_F (ControlsInEditor, TheShownPageFollowsTheEditorsSize)
{
    main().handleAppBarCommand (AppBar::controlsPage);

    editor->setSize (1233, 1092);
    // The page takes the editor less 32 pixels of width and 84 of height: 1233 x 1092 gives 1201 x
    // 1008.
    EXPECT_EQ (page().getBounds(), juce::Rectangle<int> (16, 64, 1201, 1008));
    EXPECT_EQ (page().getAreaX(), 125);
    EXPECT_EQ (page().getKnob (0).getBounds(), juce::Rectangle<int> (125 + 60, 4 + 28, 80, 56));
    // Strip 15 is the last of the four-by-four grid, three steps of 244 pixels right and three of
    // 82 down, drawn at full scale.
    EXPECT_EQ (page().getStrip (15).getBounds(), juce::Rectangle<int> (125 - 8 + 3 * 244, 4 + 368 + 3 * 82, 240, 79));
    EXPECT_EQ (page().getStrip (15).getFit(), 1.0f);

    // The smallest window shows the page's left part, cut on the right and the bottom.
    editor->setSize (452, 150);
    // At the smallest size the area starts at the left edge, and the first strip stays at or right
    // of 0.
    EXPECT_EQ (page().getAreaX(), 0);
    EXPECT_GE (page().getStrip (0).getX(), 0);
    EXPECT_TRUE (page().isVisible());
}
