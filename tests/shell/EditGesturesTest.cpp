#include <gtest/gtest.h>

#include "core/ParameterTable.h"
#include "pages/controls/kontrols.h"
#include "pages/mixer/ChMixerComp.h"
#include "pages/keys/KeyBrd.h"
#include "pages/mixer/Mixer_Channel.h"
#include "platform/PlatformClock.h"
#include "platform/PointerButtons.h"
#include "shell/AppBar.h"
#include "support/EditorOnZq6.h"
#include "support/TestSupport.h"
#include "widgets/StsCont.h"

namespace
{
/** What a host hears of its parameters, in order: "begin 10", "value 10", "end 10". */
struct GestureLog : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { add ("value", index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { add ("begin", index); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { add ("end", index); }

    void add (const char* what, int index) { events.push_back (std::string (what) + " " + std::to_string (index)); }

    /** The events of one position, without repeated values. */
    std::vector<std::string> of (int index) const
    {
        std::vector<std::string> mine;
        const auto suffix = " " + std::to_string (index);
        for (const auto& e : events)
            if (e.size() > suffix.size() && e.compare (e.size() - suffix.size(), suffix.size(), suffix) == 0
                && (mine.empty() || mine.back() != e))
                mine.push_back (e);
        return mine;
    }

    int count (const std::string& what) const
    {
        return (int) std::count_if (events.begin(), events.end(), [&what] (const std::string& e) { return e.rfind (what, 0) == 0; });
    }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

/** The editor on the simulated instrument, its host listening, on a clock of the test's. */
struct EditGestures : ::testing::Test, EditorOnZq6
{
    EditGestures()
    {
        processor.addListener (&host);
        main.setSize (1028, 730);
    }
    ~EditGestures() override { processor.removeListener (&host); }

    /** The editor's press as JUCE delivers it to the content's listeners: after the
        control under the pointer (on) has had it. */
    juce::MouseEvent pressEvent (juce::Component& on)
    {
        const auto time = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &main, &on, time, {}, time, 1, false);
    }
    /** The button goes down on the windowing system, and the press reaches the content. */
    void pressed()
    {
        PointerButtons::setManual (true);
        main.getEditPresses().mouseDown (pressEvent (main));
    }
    /** The button comes up, and its release reaches the control on, then the content. */
    void letGo (juce::Component* on = nullptr)
    {
        PointerButtons::setManual (false);
        main.getEditPresses().mouseUp (pressEvent (on != nullptr ? *on : main));
    }

    /** Time passes on the processor's clock, and the rest timer looks. */
    void after (uint32_t ms)
    {
        now += ms;
        PlatformClock::setManualMilliseconds (now);
        processor.endRestedGestures();
    }

    StsCont& mixerControl (int channel, int n) { return *main.getMixerPage()->getStrip (channel)->getControl (n); }

    uint32_t now = 100000;
    ScopedManualClock clock { now };
    ScopedManualPointerButtons buttons;
    GestureLog host;
};

TEST_F (EditGestures, ADragIsOneGestureFromItsPressToItsRelease)
{
    // Level Ch.1 on the mixer, and a knob of the controls page: the player rests on the
    // control for seconds before letting go.
    main.handleAppBarCommand (AppBar::mixer);
    auto& fader = mixerControl (0, 10);
    fader.press (20, 60);
    pressed();
    fader.drag (20, 45);
    after (3000);
    fader.drag (20, 33);
    after (3000);
    EXPECT_EQ (host.of (10), (Events { "begin 10", "value 10" })) << "held while the press is";
    fader.release (20, 33);
    letGo();
    EXPECT_EQ (host.of (10), (Events { "begin 10", "value 10", "end 10" }));

    main.handleAppBarCommand (AppBar::controlsPage);
    auto& knob = main.getControlsPage()->getKnob (0);
    const auto position = knob.parameter;
    knob.press (40, 30);
    pressed();
    knob.drag (40, 10);
    after (3000);
    knob.release (40, 10);
    letGo();
    EXPECT_EQ (host.of (position), (Events { "begin " + std::to_string (position), "value " + std::to_string (position),
                                              "end " + std::to_string (position) }));
    EXPECT_EQ (host.count ("begin"), host.count ("end"));
}

TEST_F (EditGestures, AClickBeginsAndEndsAroundItsChange)
{
    // MULTI on the bar: the play mode changes inside the click.
    pressed();
    main.setPlayMode (2);
    letGo();
    EXPECT_EQ (host.of (2305), (Events { "begin 2305", "value 2305", "end 2305" }));
}

TEST_F (EditGestures, WheelNotchesAndTheInstrumentsValuesEndAfterARest)
{
    main.handleAppBarCommand (AppBar::mixer);
    auto& fader = mixerControl (0, 10);
    fader.wheelMoved (1.0f);
    after (300);
    fader.wheelMoved (1.0f);
    after (HostGestures::restMs - 1);
    EXPECT_EQ (host.of (10), (Events { "begin 10", "value 10" }));
    after (1);
    EXPECT_EQ (host.of (10), (Events { "begin 10", "value 10", "end 10" }));

    // Channel 3's controller 7, moved on the instrument.
    const auto position = 256 + 2 * 128 + 7;
    zq6.sendToPlugin (juce::MidiMessage::controllerEvent (3, 7, 90));
    for (int i = 0; i < 100 && host.of (position).size() < 2; ++i)
        pumpMessages (10);
    EXPECT_EQ (host.of (position), (Events { "begin " + std::to_string (position), "value " + std::to_string (position) }));
    after (HostGestures::restMs);
    EXPECT_EQ (host.of (position).back(), "end " + std::to_string (position));
    EXPECT_TRUE (processor.getOpenGestures().isEmpty());
}

TEST_F (EditGestures, WhatTheReleaseQueuedIsPartOfThePress)
{
    // The keyboard strip's pitch wheel springs back to its centre on the release; that
    // value is the press's last, and its gesture ends with the release.
    main.handleAppBarCommand (AppBar::keys);
    ASSERT_NE (main.getKeyboardStrip(), nullptr);
    auto& wheel = main.getKeyboardStrip()->pitchWheel;
    const auto position = ParameterTable::pitchBendBase + processor.getState().currentChannel - 1;
    const auto begin = "begin " + std::to_string (position), value = "value " + std::to_string (position),
               end = "end " + std::to_string (position);

    wheel.press (60);
    pressed();
    wheel.dragTo (30);
    pumpMessagesUntil ([&] { return host.of (position).size() >= 2; });
    after (2000);
    EXPECT_EQ (host.of (position), (Events { begin, value }));

    wheel.release();
    letGo (&wheel);
    EXPECT_EQ (host.of (position), (Events { begin, value, end }));
    EXPECT_EQ (processor.getState().parameterTable.getValue (position), WheelCnt::centre * 128);
    EXPECT_TRUE (processor.getOpenGestures().isEmpty()) << "none waits for a rest";
    pumpMessages (30);
    EXPECT_EQ (host.of (position), (Events { begin, value, end })) << "nothing reported after the end";
}

TEST_F (EditGestures, APressWhoseReleaseNeverComesEndsWhenTheButtonsAreUp)
{
    // OK of the MIDI setup, the About panel, a window opened by the press: the press closed
    // what it landed on, and its release reaches no control of the content.
    main.handleAppBarCommand (AppBar::mixer);
    pressed();
    EXPECT_TRUE (main.getEditPresses().isPressHeld());
    PointerButtons::setManual (false);
    for (int i = 0; i < 50 && main.getEditPresses().isPressHeld(); ++i)
        pumpMessages (10);
    EXPECT_FALSE (main.getEditPresses().isPressHeld()) << "the windowing system says the buttons are up";

    // The wheel afterwards is no press's: its gesture ends after a rest.
    auto& fader = mixerControl (4, 10);
    fader.wheelMoved (1.0f);
    const auto position = 4 * 16 + 10;
    after (HostGestures::restMs);
    EXPECT_EQ (host.of (position), (Events { "begin " + std::to_string (position), "value " + std::to_string (position),
                                              "end " + std::to_string (position) }));
}

} // namespace
