/*
 * Tests for the mixer page, driving a real processor that talks to a simulated instrument through
 * a ports file written beforehand. The fixture's members are built in declaration order: the
 * simulator, then the ports file, then the processor and its mixer page, so the processor finds
 * the simulated port when it opens. sentBy clears the simulator, runs an action, then sends a
 * marker note and returns what arrived before it, so each test sees exactly the MIDI its action
 * caused. The tests cover strip layout, control binding, the exact control-change blocks that
 * strips send, MIDI-free controls, range clamping, the header plate's queued event and meter
 * decay.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/mixer/ChMixerComp.h"
#include "pages/mixer/MixButt.h"
#include "pages/mixer/Mixer_Channel.h"
#include "storage/FileMan.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"
#include "widgets/NameSlot.h"
#include "widgets/StsCont.h"
#include "widgets/Vu_Meter.h"

namespace
{
using Messages = std::vector<juce::String>;

// Returns true only so that it can initialise the fixture member portsWritten, which runs before
// the processor member is constructed. The same simulated port is written as both input and
// output.
bool writePorts()
{
    getPortsFile().deleteFile();
    SimulatedZq6::writePortsFile (SimulatedZq6::portName, SimulatedZq6::portName);
    return true;
}

/** A processor talking to the simulated instrument, and its mixer page without a window. */
struct MixerPage : ::testing::Test
{
    void SetUp() override
    {
        // The output is open only if the ports file was written before the processor was built.
        ASSERT_TRUE (state.ports->outputOpen);
        page.showInArea (16, 64, 996, 646);
        page.refreshPrograms();
    }

    /** Everything that reached the instrument because of the action. */
    Messages sentBy (const std::function<void()>& action)
    {
        zq6.clear();
        action();
        // The note-on on channel 16, note 127, velocity 127, is the end marker. It is sent after
        // the action, so every message caused by the action comes before it.
        return zq6.messagesUpToMarker ([this] { state.sendNoteOn (16, 127, 127); });
    }

    StsCont& control (int channel, int n) { return *page.getStrip (channel)->getControl (n); }

    void unloadChannel (int channel)
    {
        // The table and the model are shared with the processor, so both are changed under its
        // lock. A program of -1 with reset data is what marks the channel as unloaded.
        const juce::ScopedLock sl (state.lock);
        state.channelProgram.set (channel, -1);
        state.model.getEditedProgram (channel)->data.reset();
    }

    SimulatedZq6 zq6;
    // Declared between the simulator and the processor so that the ports file exists when the
    // processor opens its ports.
    bool portsWritten = writePorts();
    VoxletAudioProcessor processor;
    MidiCntrState& state = processor.cntrState;
    ChMixerComp page { &processor };
};

TEST_F (MixerPage, StripsAreCentredAndEndAtThePageEdge)
{
    // A strip is as tall as the page shows below the header; its category plate shows
    // only when it fits whole, and the program mode's 88-pixel band shows no strip.
    struct Case { int width, height, areaX, stripHeight; bool plate; };
    // Strips use a 61-pixel pitch, so 16 of them span 974 pixels. areaX is (width - 974) / 2
    // rounded down and floored at 0: for example, (1201 - 974) / 2 = 113. Strip height is the page
    // height minus the 88-pixel header, capped at 582, and the plate shows only at that cap: 1008
    // - 88 = 920 is capped to 582.
    for (auto c : { Case { 996, 646, 11, 558, false }, Case { 1201, 1008, 113, 582, true }, Case { 974, 700, 0, 582, true },
                    Case { 800, 600, 0, 512, false }, Case { 996, 88, 11, 0, false } })
    {
        page.showInArea (16, 64, c.width, c.height);
        EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (16, 64, c.width, c.height));
        EXPECT_EQ (page.getHeader().getBounds(), juce::Rectangle<int> (c.areaX, 0, c.width - 2 * c.areaX, 88)) << c.width;
        for (int i = 0; i < 16; ++i)
        {
            auto& strip = *page.getStrip (i);
            // Each strip is 58 pixels wide, leaving a 3-pixel gap within each 61-pixel step.
            EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (c.areaX + 61 * i, 88, 58, c.stripHeight)) << c.height;
            EXPECT_EQ (strip.isVisible(), c.stripHeight > 0) << c.height;
            EXPECT_EQ (strip.getNamePlate().isVisible(), c.plate) << c.height;
        }
    }
    // Strip 15 ends at 973: in an 800-pixel page the rightmost strips lie beyond the edge.
    EXPECT_GT (page.getStrip (15)->getRight(), 800);
}

TEST_F (MixerPage, ControlsAreBoundToTheirChannelParameter)
{
    // Each strip has 11 controls, for parameters 0 to 10. Control n of channel ch reads table
    // entry ch * 16 + n, clamped into the control's range.
    for (int ch : { 0, 9, 15 })
        for (int n = 0; n < 11; ++n)
        {
            auto& c = control (ch, n);
            EXPECT_EQ (c.parameter, n);
            EXPECT_EQ (c.channel, ch);
            EXPECT_EQ (c.sub, 15);
            EXPECT_TRUE (c.isVisible());
            EXPECT_EQ (c.getValue(), juce::jlimit (c.getMinimum(), c.getMaximum(), state.parameterTable.getValue (ch * 16 + n)));
        }
}

TEST_F (MixerPage, StripControlsSendTheirExactBlocks)
{
    // Level Ch.1 from -3 dB to 0 dB by the fader (24 - (int) ((33 - 6) x 120 / 133) = 0),
    // Pan Ch.2 dragged hard left (controller 10 goes first), the AUX levels of channels
    // 3 and 4 turned up to their tops: the instrument's blocks byte for byte.
    struct Case
    {
        const char* what;
        int channel, n, start;
        juce::Point<float> from, to;
        Messages sent;
        int stored;
    };
    // Each block is a series of control changes whose status byte carries the channel in its low
    // nibble: B0 for channel index 0 up to B3 for index 3. stored is both the table value and the
    // control's value after the drag.
    const Case cases[] = {
        { "Level Ch.1", 0, 10, -3, { 20, 60 }, { 20, 33 },
          { "B0 6E 01", "B0 6F 00", "B0 70 01", "B0 71 00", "B0 72 14", "B0 76 40", "B0 77 00" }, 0 },
        { "Pan Ch.2", 1, 9, 10, { 27, 30 }, { -200, 300 },
          { "B1 0A 00", "B1 6E 01", "B1 6F 00", "B1 70 01", "B1 71 00", "B1 72 16", "B1 76 3F", "B1 77 40" }, -64 },
        { "Aux 1 Level Ch.3", 2, 4, 50, { 27, 30 }, { 300, -300 },
          { "B2 6E 01", "B2 6F 00", "B2 70 05", "B2 71 00", "B2 72 02", "B2 76 40", "B2 77 64" }, 100 },
        { "Aux 2 Level Ch.4", 3, 7, 50, { 27, 30 }, { 300, -300 },
          { "B3 6E 01", "B3 6F 00", "B3 70 05", "B3 71 00", "B3 72 03", "B3 76 40", "B3 77 78" }, 120 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto position = c.channel * 16 + c.n;
        auto& control = this->control (c.channel, c.n);
        // The table and the control both start from the same value, so the drag's result does not
        // depend on an earlier case.
        state.parameterTable.setValue (position, c.start);
        page.updateParameter (position, c.start);

        const auto sent = sentBy ([&] {
            control.press (c.from.x, c.from.y);
            control.drag (c.to.x, c.to.y);
            control.release (c.to.x, c.to.y);
        });
        EXPECT_EQ (sent, c.sent);
        EXPECT_EQ (state.parameterTable.getValue (position), c.stored);
        EXPECT_EQ (control.getValue(), c.stored);
    }
}

TEST_F (MixerPage, TheFaderSendsOnlyChanges)
{
    // Drag steps to where the fader already is send nothing; a wheel notch up sends 1 dB.
    auto& fader = control (0, 10);
    // The fader starts at 0, and y 33 maps to 0, so the press and the drags change nothing and
    // send nothing. The one block that is sent comes from the wheel notch and ends in value 01.
    state.parameterTable.setValue (10, 0);
    page.updateParameter (10, 0);
    const auto sent = sentBy ([&] {
        fader.press (20, 33);
        fader.drag (20, 33);
        fader.drag (20, 33);
        fader.release (20, 33);
        fader.wheelMoved (1.0f);
    });
    EXPECT_EQ (sent, (Messages { "B0 6E 01", "B0 6F 00", "B0 70 01", "B0 71 00", "B0 72 14", "B0 76 40", "B0 77 01" }));
}

TEST_F (MixerPage, InsertPlateWheelChangesTheChainWithoutMidi)
{
    // Parameter 0 of channel 5 is the insert plate, at table index 80.
    const auto position = 5 * 16 + 0;
    const auto before = state.parameterTable.getValue (position);
    auto& plate = control (5, 0);

    const auto sent = sentBy ([&] { plate.wheelMoved (1.0f); });

    EXPECT_TRUE (sent.empty());
    // The wheel moves the chain number by one in the table and on the plate, and sends no MIDI.
    EXPECT_EQ (state.parameterTable.getValue (position), before + 1);
    EXPECT_EQ (plate.getValue(), before + 1);
    EXPECT_EQ (plate.getDisplayText(), state.model.getValueText (state.parameterTable.displayKind[position], before + 1));
    ASSERT_EQ (page.pendingEvents.size(), 1);
    // Instead of MIDI, one kind-12 event for channel 5 is queued on the page.
    EXPECT_EQ (page.pendingEvents[0], ControlEvent::pack (12, 0, 0, 5, 0));
}

TEST_F (MixerPage, OutputPlatesStepAndOnlyInsertOutIsSent)
{
    // A press and release at the same point count as one click.
    auto click = [] (StsCont& c) { c.press (5, 5); c.release (5, 5); };

    auto& insertOut = control (2, 1);
    // The plate starts at 1 ("PRE"). One click steps it to 0 ("PRG") and sends the block ending in
    // 00; the next click sends the block ending in 01.
    insertOut.setValueAndText (1, "PRE");
    const auto toPrg = sentBy ([&] { click (insertOut); });
    EXPECT_EQ (toPrg, (Messages { "B2 6E 01", "B2 6F 00", "B2 70 05", "B2 71 00", "B2 72 00", "B2 76 40", "B2 77 00" }));
    EXPECT_EQ (state.parameterTable.getValue (2 * 16 + 1), 0);
    EXPECT_EQ (insertOut.labels[insertOut.getValue()], "PRG");

    EXPECT_EQ (sentBy ([&] { click (insertOut); }),
               (Messages { "B2 6E 01", "B2 6F 00", "B2 70 05", "B2 71 00", "B2 72 00", "B2 76 40", "B2 77 01" }));

    // The aux output plates (parameters 5 and 8) only flip their table value between 0 and 1; they
    // send nothing and queue nothing.
    for (int n : { 5, 8 })
    {
        auto& auxOut = control (2, n);
        const auto before = auxOut.getValue();
        EXPECT_TRUE (sentBy ([&] { click (auxOut); }).empty()) << n;
        EXPECT_EQ (state.parameterTable.getValue (2 * 16 + n), before == 0 ? 1 : 0) << n;
    }
    EXPECT_TRUE (page.pendingEvents.isEmpty());
}

TEST_F (MixerPage, UnloadedChannelSendsAndChangesNothing)
{
    unloadChannel (3);
    const auto level = state.parameterTable.getValue (3 * 16 + 10);
    const auto pan = state.parameterTable.getValue (3 * 16 + 9);

    const auto sent = sentBy ([&] {
        control (3, 10).wheelMoved (1.0f);
        control (3, 9).wheelMoved (-1.0f);
        // Even an applied event with sending enabled neither sends nor stores anything for the
        // unloaded channel.
        page.applyEvent (ControlEvent::pack (7, 1, 15, 3, 1), true);
    });

    EXPECT_TRUE (sent.empty());
    EXPECT_EQ (state.parameterTable.getValue (3 * 16 + 10), level);
    EXPECT_EQ (state.parameterTable.getValue (3 * 16 + 9), pan);
    // The fader still shows the old level clamped to its -96 to 24 range.
    EXPECT_EQ (control (3, 10).getValue(), juce::jlimit (-96, 24, level));
}

TEST_F (MixerPage, ValuesOutOfRangeShowTheirLimitAndTellTheRealValue)
{
    // The control stands at its limit; its text is the real value's, so a program
    // without an Insert chain (0) shows "NONE" rather than chain 1's name.
    struct Case { int n, value, shown; juce::String text; };
    const auto textOf = [this] (int n, int v) { return state.model.getValueText (state.parameterTable.displayKind[6 * 16 + n], v); };
    // Values out of range show the control's limit: 300 shows 120 and -200 shows -96. The text
    // comes from the real value, and a chain value of 0 shows "NONE" on a plate whose minimum is
    // 1.
    for (const auto& c : { Case { 7, 300, 120, textOf (7, 300) }, Case { 10, -200, -96, textOf (10, -200) },
                           Case { 9, 64, 64, textOf (9, 64) }, Case { 0, 0, 1, "NONE" }, Case { 3, 0, 1, "NONE" } })
    {
        page.updateParameter (6 * 16 + c.n, c.value);
        EXPECT_EQ (control (6, c.n).getValue(), c.shown) << c.n;
        EXPECT_EQ (control (6, c.n).getDisplayText(), c.text) << c.n;
    }
}

TEST_F (MixerPage, SendFalseAndOtherKindsDoNothing)
{
    const auto before = state.parameterTable.getValue (1 * 16 + 10);
    const auto sent = sentBy ([&] {
        // With sending disabled no kind acts. Kinds 6 and 12 do nothing even when enabled, and
        // neither does a kind-1 event whose second field is 300.
        for (int kind : { 1, 7, 6, 12 })
            page.applyEvent (ControlEvent::pack (kind, 10, 15, 1, 5), false);
        page.applyEvent (ControlEvent::pack (6, 10, 15, 1, 5), true);
        page.applyEvent (ControlEvent::pack (12, 10, 15, 1, 5), true);
        page.applyEvent (ControlEvent::pack (1, 300, 15, 1, 1), true);
    });
    EXPECT_TRUE (sent.empty());
    EXPECT_EQ (state.parameterTable.getValue (1 * 16 + 10), before);
}

TEST_F (MixerPage, AllocationLedSwitchesWithoutMidi)
{
    auto& led = control (8, 2);
    const auto before = led.getValue();
    // The LED's face is the middle 20 pixels of its 14-pixel width.
    const auto sent = sentBy ([&] { led.press (7, 6); led.release (7, 6); });

    EXPECT_TRUE (sent.empty());
    // A click flips the allocation value between 0 and 1 in the table and on the LED, with no
    // MIDI.
    EXPECT_EQ (state.parameterTable.getValue (8 * 16 + 2), before == 0 ? 1 : 0);
    EXPECT_EQ (led.getValue(), before == 0 ? 1 : 0);
}

TEST_F (MixerPage, ProgramUpdateRefreshesOnlyItsChannel)
{
    // The table moves under the page; only the channel named is shown again.
    state.parameterTable.setValue (2 * 16 + 10, -50);
    // The table changes without updateParameter, so the page keeps showing the old values until
    // something refreshes it.
    state.parameterTable.setValue (5 * 16 + 10, -60);
    const auto shownOn5 = control (5, 10).getValue();

    // A program-number update (parameter 11) on channel 2 reloads channel 2's strip from the
    // table, so it shows -50. It sets the header plate's text to "0007" and leaves channel 5
    // unchanged.
    page.updateParameter (2 * 16 + 11, 7);
    EXPECT_EQ (control (2, 10).getValue(), -50);
    EXPECT_EQ (control (5, 10).getValue(), shownOn5);
    EXPECT_EQ (page.getHeader().getPlate (2)->idText, "0007");

    // The program bank is not shown anywhere.
    page.updateParameter (2 * 16 + 14, 9);
    EXPECT_EQ (page.getHeader().getPlate (2)->idText, "0007");
}

TEST (MixerPageLogic, ProgramNumberText)
{
    struct Case { int value; const char* text; };
    // Numbers are zero-padded to four digits, and longer numbers are kept whole.
    for (auto c : { Case { 7, "0007" }, Case { 123, "0123" }, Case { 4095, "4095" }, Case { 12345, "12345" }, Case { 0, "0000" } })
        EXPECT_EQ (MixerPageLogic::programNumberText (c.value), c.text);
}

TEST_F (MixerPage, HeaderPlateClickIsQueuedForTheShell)
{
    juce::ChangeBroadcaster* announced = nullptr;
    struct Listener : juce::ChangeListener
    {
        explicit Listener (juce::ChangeBroadcaster*& s) : seen (s) {}
        void changeListenerCallback (juce::ChangeBroadcaster* source) override { seen = source; }
        juce::ChangeBroadcaster*& seen;
    } listener (announced);
    page.addChangeListener (&listener);

    // Releasing a header plate counts as a click. The page moves the plate's event into its own
    // queue, emptying the plate's queue, and broadcasts a change asynchronously, which is why
    // messages are pumped.
    page.getHeader().getPlate (3)->release();
    pumpMessages (50);

    EXPECT_EQ (announced, &page);
    ASSERT_EQ (page.pendingEvents.size(), 1);
    EXPECT_EQ (page.pendingEvents[0], ControlEvent::pack (12, 0, 11, 3, 0));
    EXPECT_TRUE (page.getHeader().getPlate (3)->pendingEvents.isEmpty());

    // A strip's own plate reaches nobody: its event stays with it, on channel 0.
    auto& stripPlate = page.getStrip (5)->getNamePlate();
    // The strip plate keeps its event in its own queue, so the page's queue still holds only the
    // header plate's event.
    stripPlate.release();
    pumpMessages (50);
    EXPECT_EQ (page.pendingEvents.size(), 1);
    EXPECT_EQ (stripPlate.pendingEvents, juce::Array<int64_t> ({ ControlEvent::pack (12, 0, 11, 0, 0) }));
    page.removeChangeListener (&listener);
}

TEST_F (MixerPage, MetersRiseAndFallToDarkByThemselves)
{
    auto& meter = page.getStrip (3)->getMeter();
    // Opaque: its repaints stop at its own area.
    EXPECT_TRUE (meter.isOpaque());
    page.showNoteVelocity (3, 100);
    EXPECT_EQ (meter.getLevel(), 100);
    // A lower velocity does not pull the level down. The meter holds the peak of 100 and starts
    // falling on its own.
    page.showNoteVelocity (3, 40);
    EXPECT_EQ (meter.getLevel(), 100);
    EXPECT_TRUE (meter.isFalling());
    EXPECT_EQ (page.getStrip (4)->getMeter().getLevel(), 0);

    // The wait is capped at 100 pumps, so a meter that never stops falling fails the checks below
    // instead of hanging the test.
    for (int i = 0; i < 100 && meter.isFalling(); ++i)
        pumpMessages (30);
    EXPECT_EQ (meter.getLevel(), 0);
    EXPECT_FALSE (meter.isFalling());
}
} // namespace
