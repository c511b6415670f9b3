/*
 * Drives ControlsPageLogic through a RecordingView, with no page drawn, and checks which table
 * positions its knobs and switches use and how stored and incoming values reach the view and the
 * per-channel indicator strips. Each test reads or seeds the processor's parameter table, calls
 * the logic, then compares what the view recorded with what the logic reports. The cases show
 * positions laid out as channel * 128 plus a per-control offset, knob slots numbered from 0 and
 * switch slots from 30, and values held within 0..127. A last test computes the page layout for
 * several editor sizes and checks that the sixteen strips form a non-overlapping four-by-four
 * grid.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "frame/PageSwitcher.h"
#include "pages/controls/ControlsPageLogic.h"

namespace
{
/** Records what the logic asks the page to show. */
struct RecordingView : ControlsPageLogic::View
{
    // Keeps every call in order, so a test can check both how many controls were shown and which
    // came first.
    void showControl (bool isSwitch, int index, int value, const juce::String& text) override
    {
        shown.push_back ({ isSwitch, index, value, text });
    }
    void indicatorChanged (int channel, int slot) override { indicators.push_back ({ channel, slot }); }
    // Only the new channel is kept; the first argument is ignored.
    void shownChannelChanged (int, int newChannel) override { channels.push_back (newChannel); }

    // One showControl call: whether a switch or a knob, its index, the value it was given and the
    // text it shows.
    struct Shown
    {
        bool isSwitch;
        int index, value;
        juce::String text;
    };
    std::vector<Shown> shown;
    std::vector<std::pair<int, int>> indicators;
    std::vector<int> channels;
};

// The members are built in declaration order, so the processor exists before the logic takes a
// reference to it and a pointer to the view.
struct ControlsLogic : ::testing::Test
{
    ParameterTable& table() { return processor->cntrState.parameterTable; }

    std::unique_ptr<VoxletAudioProcessor> processor = std::make_unique<VoxletAudioProcessor>();
    RecordingView view;
    ControlsPageLogic logic { *processor, &view };
};
} // namespace

TEST_F (ControlsLogic, ControlsAreBoundToTheShownChannelsControllers)
{
    struct Case
    {
        int channel;
        bool isSwitch;
        int index, position;
    };
    // Each position is channel * 128 plus the control's offset, so 787 is 4 * 128 + 275. Knob 9
    // and switch 11 share offset 270, which is one controller reached from both.
    const Case cases[] = {
        { 4, false, 0, 787 }, { 4, true, 4, 804 }, { 0, false, 9, 270 }, { 0, true, 11, 270 },
        { 0, true, 14, 293 }, { 0, false, 5, 260 }, { 15, false, 14, 15 * 128 + 280 }, { 15, true, 5, 15 * 128 + 264 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.channel) + (c.isSwitch ? " switch " : " knob ") + juce::String (c.index));
        logic.selectChannel (c.channel);
        const auto position = c.isSwitch ? logic.switchPosition (c.index) : logic.knobPosition (c.index);
        EXPECT_EQ (position, c.position);
        // Every bound position is that channel's controller.
        EXPECT_EQ (table().kind[position], 17);
        EXPECT_EQ ((int) table().channel[position], c.channel);
    }
}

TEST_F (ControlsLogic, IndicatorSlotsGiveKnobsFirst)
{
    // Cases are (channel, position, slot). Knob n gives slot n and switch n gives slot 30 + n, so
    // switch 4 at 292 gives 34. Offset 270 belongs to both knob 9 and switch 11 and gives the
    // knob's slot 9. An offset bound to no control (291, 257), a position in another channel's
    // block, or a channel outside 0..15 gives -1.
    const std::tuple<int, int, int> cases[] = {
        { 0, 275, 0 }, { 0, 280, 14 }, { 0, 270, 9 }, { 0, 271, 10 }, { 0, 272, 11 }, { 0, 287, 30 },
        { 0, 292, 34 }, { 0, 264, 35 }, { 0, 269, 40 }, { 0, 293, 44 }, { 0, 291, -1 }, { 0, 257, -1 },
        { 3, 3 * 128 + 275, 0 }, { 3, 275, -1 }, { 16, 16 * 128 + 275, -1 }, { -1, 275 - 128, -1 },
    };
    for (const auto& [channel, position, slot] : cases)
        EXPECT_EQ (ControlsPageLogic::indicatorIndex (channel, position), slot) << channel << " " << position;
}

TEST_F (ControlsLogic, SelectingAChannelShowsItsStoredValuesLimitedAndMakesItCurrent)
{
    // Stored for channel 4: knob 0 at offset 275 and switch 4 at offset 292.
    table().setValue (4 * 128 + 275, 33);
    table().setValue (4 * 128 + 292, 127);
    table().setValue (4 * 128 + 276, 300); // out of the controls' range
    // Below the range, so knob 2 shows 0.
    table().setValue (4 * 128 + 277, -7);

    logic.selectChannel (4);

    // The processor's current channel is one-based, so channel index 4 is stored as 5.
    EXPECT_EQ (processor->cntrState.currentChannel, 5);
    EXPECT_EQ (view.channels, std::vector<int> { 4 });
    EXPECT_EQ (logic.knobValue (0), 33);
    EXPECT_EQ (logic.switchValue (4), 127);
    EXPECT_EQ (logic.knobValue (1), 127);
    EXPECT_EQ (logic.knobValue (2), 0);
    // One showControl call per control, and the first is knob 0.
    ASSERT_EQ (view.shown.size(), 30u);
    EXPECT_EQ (view.shown[0].text, "33");

    // Channels outside 0-15 change nothing.
    logic.selectChannel (16);
    // Neither the shown channel nor the processor's current channel moves on either call.
    logic.selectChannel (-1);
    EXPECT_EQ (logic.getShownChannel(), 4);
    EXPECT_EQ (processor->cntrState.currentChannel, 5);
}

TEST_F (ControlsLogic, AnUpdateMovesTheShownControlsOrOnlyAnotherChannelsStrip)
{
    logic.selectChannel (2);
    view.shown.clear();

    // Controller 14 of the shown channel: knob 9 and switch 11, both strip slots.
    logic.updateParameter (2 * 128 + 270, 90);
    ASSERT_EQ (view.shown.size(), 2u);
    EXPECT_FALSE (view.shown[0].isSwitch);
    EXPECT_EQ (view.shown[0].index, 9);
    EXPECT_TRUE (view.shown[1].isSwitch);
    EXPECT_EQ (view.shown[1].index, 11);
    // Slot 9 is knob 9 and slot 41 is switch 11 (30 + 11), so the shared controller fills both
    // slots on the shown channel's strip.
    EXPECT_EQ (logic.indicators (2).get (9), 90);
    EXPECT_EQ (logic.indicators (2).get (41), 90);

    // The same controller of channel 5: only strip 5's knob slot.
    view.shown.clear();
    // Position 5 * 128 + 270 is the same controller on channel 5, which is not the one shown.
    logic.updateParameter (5 * 128 + 270, 70);
    EXPECT_TRUE (view.shown.empty());
    EXPECT_EQ (logic.knobValue (9), 90);
    EXPECT_EQ (logic.indicators (5).get (9), 70);
    // For a channel that is not shown, only the knob slot takes the value; the switch slot keeps
    // its 0.
    EXPECT_EQ (logic.indicators (5).get (41), 0);
    EXPECT_EQ (logic.indicators (2).get (9), 90);

    // Values outside 0..127 show at the ends of the range; an unbound position or one
    // outside the table changes nothing.
    logic.updateParameter (5 * 128 + 287, 200);
    // Offset 287 is switch 0 (slot 30), and 200 lands on 127.
    EXPECT_EQ (logic.indicators (5).get (30), 127);
    logic.updateParameter (2 * 128 + 275, -3);
    EXPECT_EQ (logic.knobValue (0), 0);
    view.indicators.clear();
    // Offset 291 is bound to no control; 99999 and -1 lie outside the table.
    logic.updateParameter (2 * 128 + 291, 5);
    logic.updateParameter (99999, 5);
    logic.updateParameter (-1, 5);
    EXPECT_TRUE (view.indicators.empty());
}

TEST_F (ControlsLogic, RefreshAllFillsEveryStrip)
{
    // Offset 293 is switch 14, slot 44; each channel gets a value of its own so that a mix-up
    // between strips shows.
    for (int ch = 0; ch < 16; ++ch)
        table().setValue (ch * 128 + 293, ch + 1);
    logic.refreshAll();
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ (logic.indicators (ch).get (44), ch + 1) << ch;
    // The shown channel is still 0 here, whose stored value was 1.
    EXPECT_EQ (logic.switchValue (14), 1);
}

TEST_F (ControlsLogic, WheelsKeepTheirValuesAndIgnoreOtherChannels)
{
    // A fresh logic starts the pitch wheel in the middle (64) and the modulation wheel at 0.
    EXPECT_EQ (logic.indicators (3).get (ChannelIndicatorValues::pitchWheelSlot), 64);
    EXPECT_EQ (logic.indicators (3).get (ChannelIndicatorValues::modWheelSlot), 0);

    logic.setPitchWheel (3, 127);
    logic.setModWheel (3, 40);
    logic.setPitchWheel (16, 0);
    logic.setModWheel (-1, 0);
    // Only the last two of these calls act on channel 0: channels 16 and -1 are ignored, and 255
    // ends at 127.
    logic.setPitchWheel (0, 255);
    EXPECT_EQ (logic.indicators (3).get (ChannelIndicatorValues::pitchWheelSlot), 127);
    EXPECT_EQ (logic.indicators (3).get (ChannelIndicatorValues::modWheelSlot), 40);
    EXPECT_EQ (logic.indicators (0).get (ChannelIndicatorValues::pitchWheelSlot), 127);
}

TEST_F (ControlsLogic, AMoveIsNotSentWithoutAValueOrALoadedProgram)
{
    const auto position = 3 * 128 + 275;

    struct Case
    {
        const char* what;
        int shownValue, value;
        bool programLoaded;
        bool sent;
    };
    // Each case is (description, value the control shows, new value, whether the channel's program
    // is loaded, whether the move is sent). A shown value of -1 means the control never had a
    // value.
    const Case cases[] = {
        { "a control that never had a value", -1, 10, true, false },
        { "a value below the range", 5, -1, true, false },
        { "a value above the range", 5, 128, true, false },
        { "a channel whose program is not loaded", 5, 10, false, false },
        { "an ordinary move", 5, 10, true, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Puts the stored value back before each case, so a case that sends nothing can be told
        // apart from one that sends.
        table().setValue (position, 5);
        {
            // The channel program table is written under the state's lock; -1 marks channel 3's
            // program as not loaded.
            const juce::ScopedLock sl (processor->cntrState.lock);
            processor->cntrState.channelProgram.set (3, c.programLoaded ? 1 : -1);
        }
        logic.selectChannel (3);
        EXPECT_EQ (logic.controlMoved (position, 3, c.shownValue, c.value), c.sent);
        // A refused move changes neither the table nor the shown knob.
        EXPECT_EQ (table().getValue (position), c.sent ? c.value : 5);
        EXPECT_EQ (logic.knobValue (0), c.sent ? c.value : 5);
    }
}

TEST_F (ControlsLogic, EveryStripLiesInsideThePageAtEverySize)
{
    struct Case
    {
        int editorWidth, editorHeight;
        float fit;
    };
    // The content area of the editor, less the footer band.
    const Case cases[] = { { 1028, 730, 0.0f }, { 1233, 1092, 1.0f }, { 1028, 800, 0.0f }, { 1100, 720, 0.0f } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.editorWidth) + " x " + juce::String (c.editorHeight));
        // The rectangle passed in is the editor's content area (16 in from each side and 64 down);
        // areaFor then takes the page's own area from it.
        const auto area = PageSwitcher::areaFor ({ 16, 64, c.editorWidth - 32, c.editorHeight - 64 }, false);
        const auto layout = ControlsPageLogic::layoutFor (area.getWidth(), area.getHeight());
        // The footer overlaps the page's last four pixels.
        const juce::Rectangle<int> page (0, 0, area.getWidth(), area.getHeight() - 4);
        // A strip that overlaps its left neighbour (ch - 1, in the same row of four) or the strip
        // above (ch - 4) fails.
        for (int ch = 0; ch < 16; ++ch)
        {
            const auto strip = layout.strips[(size_t) ch];
            EXPECT_TRUE (page.contains (strip)) << ch << " " << strip.toString();
            EXPECT_GE (strip.getY(), layout.areaY + ControlsPageLogic::panelHeight) << ch;
            if (ch % 4 != 0)
            {
                EXPECT_FALSE (strip.intersects (layout.strips[(size_t) ch - 1])) << ch;
            }
            if (ch >= 4)
            {
                EXPECT_FALSE (strip.intersects (layout.strips[(size_t) ch - 4])) << ch;
            }
        }
        if (c.fit > 0.0f)
        {
            // Only the case marked with a fit, the largest size, is expected to draw the strips at
            // full scale.
            EXPECT_EQ (layout.stripFit, c.fit);
        }
    }

    // With room enough the strips keep their full size and places.
    const auto full = ControlsPageLogic::layoutFor (1201, 1008);
    EXPECT_EQ (full.areaX, 125);
    // Strip 5 is row 1, column 1 of the grid: one 244-pixel step to the right and one 82-pixel
    // step down from the first strip.
    EXPECT_EQ (full.strips[5], juce::Rectangle<int> (125 - 8 + 244, 4 + 368 + 82, 240, 79));
    EXPECT_EQ (full.channelButtons[6], juce::Rectangle<int> (125 + 620 + 120, 4 + 34 + 50, 50, 36));
    EXPECT_EQ (full.nameLabel, juce::Rectangle<int> (125 + 730, 300, 160, 24));
}
