/*
 * Tests the rate slider's logic on its own, the RateSlider component that wraps it with a timer
 * and change notifications, and the MIDI_Sync panel that shows a sample rate and one entry of a
 * latency table. The logic tests call press, drag, tick and release directly. The slider test
 * builds a synthetic mouse event and calls timerCallback itself rather than waiting for the timer.
 * The panel tests call setup with a mode, a buffer range, an index and a table, then read the
 * child widgets and the panel's copy of the table.
 */
#include <gtest/gtest.h>

#include "pages/midisetup/MIDI_Sync.h"
#include "support/TestSupport.h"

TEST (RateSliderLogic, DragMapsTheTrackToZeroToAThousand)
{
    struct Case
    {
        int x, value;
    };
    // The track runs from x = 18 to x = 182 and maps linearly onto 0 to 1000, clamped outside that
    // span; x = 100 gives (100 - 18) / (182 - 18) * 1000 = 500.
    const Case cases[] = { { 182, 1000 }, { 18, 0 }, { 10, 0 }, { -50, 0 }, { 100, 500 }, { 300, 1000 } };

    for (const auto& c : cases)
    {
        // A fresh logic object for each case, so a drag from an earlier case cannot carry over
        // into the starting value.
        RateSliderLogic logic;
        logic.setValue (333);
        EXPECT_FALSE (logic.press (50)) << "a press on the track is no arrow";
        EXPECT_EQ (logic.getValue(), 333) << "a press alone changes nothing";
        logic.drag (c.x);
        EXPECT_EQ (logic.getValue(), c.value) << "x " << c.x;
    }
}

TEST (RateSliderLogic, HeldArrowsStepOncePerTickWithinTheRange)
{
    RateSliderLogic logic;
    logic.setValue (5);
    // x = 190 lies past the right end of the track, where the press returns true and no step is
    // taken yet.
    EXPECT_TRUE (logic.press (190));
    EXPECT_EQ (logic.getValue(), 5) << "the first step comes with the first tick";
    // Ten ticks move the value from 5 to 15, one step per tick.
    for (int i = 0; i < 10; ++i)
        logic.tick();
    EXPECT_EQ (logic.getValue(), 15);

    logic.release();
    EXPECT_FALSE (logic.tick());

    // x = 17 lies just left of the track. Thirty downward steps from 15 would reach -15, but the
    // value stops at 0.
    logic.press (17);
    for (int i = 0; i < 30; ++i)
        logic.tick();
    EXPECT_EQ (logic.getValue(), 0);
    EXPECT_FALSE (logic.drag (100)) << "no drag while an arrow is held";

    // An out-of-range value is clamped to the top of the range.
    EXPECT_TRUE (logic.setValue (5000));
    EXPECT_EQ (logic.getValue(), 1000);
}

TEST (RateSlider, ArrowStartsTheHundredMillisecondTimerAndEveryUserStepNotifies)
{
    RateSlider slider;
    int notified = 0;
    // The counter holds a reference to the outside int, so the test can read the count without
    // keeping the listener in view.
    struct Counter : juce::ChangeListener
    {
        explicit Counter (int& n) : count (n) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int& count;
    } counter { notified };
    slider.addChangeListener (&counter);

    // A programmatic setValue sends no change message, even after the message loop has run.
    slider.setValue (40);
    pumpMessages (10);
    EXPECT_EQ (notified, 0);

    // The press is at x = 190, the same right-arrow position the logic test uses.
    const auto down = juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 190.0f, 9.0f },
                                        {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &slider, &slider,
                                        juce::Time::getCurrentTime(), { 190.0f, 9.0f },
                                        juce::Time::getCurrentTime(), 1, false);
    slider.mouseDown (down);
    EXPECT_TRUE (slider.isTimerRunning());
    EXPECT_EQ (slider.getTimerInterval(), 100);
    // Calling the timer callback directly stands in for one 100 ms tick: one step, from 40 to 41.
    slider.timerCallback();
    EXPECT_EQ (slider.getValue(), 41);
    slider.mouseUp (down);
    EXPECT_FALSE (slider.isTimerRunning());
    // The change message arrives only once the message loop has been pumped.
    pumpMessages (10);
    EXPECT_EQ (notified, 1);

    // At the top, a held arrow's step changes nothing and is announced all the same.
    slider.setValue (1000);
    slider.mouseDown (down);
    slider.timerCallback();
    slider.mouseUp (down);
    pumpMessages (10);
    EXPECT_EQ (slider.getValue(), 1000);
    EXPECT_EQ (notified, 2);
    slider.removeChangeListener (&counter);
}

TEST (MIDI_Sync, ShowsTheRateAndTheLatencyOfItsIndex)
{
    struct Case
    {
        int index;
        juce::Array<int> table;
        const char* rateText;
        int shown;
    };
    // Index 1, 3 and 5 show 48000, 96000 and 192000 Hz, and the slider shows table[index]. An
    // index past the end of the table shows 0, and index 9 shows no rate text.
    const Case cases[] = {
        { 1, { 0, 20, 0, 0, 0, 0, 0 }, "48000 Hz", 20 },
        { 5, { 1, 2, 3, 4, 5, 6, 7 }, "192000 Hz", 6 },
        { 3, { 9, 9 }, "96000 Hz", 0 },  // a table too short shows 0
        { 9, { 9, 9 }, "", 0 },
    };

    for (const auto& c : cases)
    {
        MIDI_Sync panel;
        panel.setup (0, 0, c.index, c.table);
        EXPECT_EQ (panel.sampleRateLabel.getText(), c.rateText);
        EXPECT_EQ (panel.delaySlider.getValue(), c.shown);
        // In mode 0 the buffer-range label stays hidden.
        EXPECT_FALSE (panel.bufferRangeLabel.isVisible());
    }
}

TEST (MIDI_Sync, SliderEditsItsCopyAndBufferRangeChoiceInModeOne)
{
    MIDI_Sync panel;
    panel.setup (0, 0, 1, { 0, 20, 0, 0, 0, 0, 0 });
    // A user-side value change is written into the panel's own copy of the table, at the index
    // given to setup.
    panel.delaySlider.setValueNotify (75);
    pumpMessages (20);
    EXPECT_EQ (panel.getTable()[1], 75);

    // In mode 1 the table index becomes 6 whatever index is passed. The buffer range 402 shows as
    // "MEDIUM", and the delay slider is hidden.
    panel.setup (1, 402, 0, { 0, 0, 0, 0, 0, 0, 30 });
    EXPECT_EQ (panel.getTableIndex(), 6);
    EXPECT_TRUE (panel.bufferRangeLabel.isVisible());
    EXPECT_EQ (panel.bufferRangeLabel.getText(), "MEDIUM");
    EXPECT_FALSE (panel.delaySlider.isVisible());

    // runMenu is replaced so the menu answers at once with 400. After that the slider is shown,
    // and the table entry at index 6, which was 30, reads 0.
    panel.runMenu = [] (juce::PopupMenu&, std::function<void (int)> done) { done (400); };
    panel.chooseBufferRange();
    EXPECT_EQ (panel.getBufferRange(), 400);
    EXPECT_TRUE (panel.delaySlider.isVisible());
    EXPECT_EQ (panel.getTable()[6], 0);

    // A menu result of 0 is a dismissal and leaves the range as it was.
    panel.runMenu = [] (juce::PopupMenu&, std::function<void (int)> done) { done (0); };
    panel.chooseBufferRange();
    EXPECT_EQ (panel.getBufferRange(), 400) << "a dismissed menu changes nothing";
}
