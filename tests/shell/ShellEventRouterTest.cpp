#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "shell/ShellEventRouter.h"
#include "widgets/ControlEvent.h"

namespace
{
// Answers isPageShown from shown and logs every other call, with page codes written as their
// character, so "q 41=64" reads as page, parameter number and value.
struct FakeTargets : ShellEventRouter::Targets
{
    bool isPageShown (int code) override { return shown.count (code) != 0; }
    void updatePageParameter (int code, int p, int v) override { calls.push_back (juce::String::charToString ((juce::juce_wchar) code) + " " + juce::String (p) + "=" + juce::String (v)); }
    void armPlayModeTimer() override { calls.push_back ("timer"); }
    void setStatusText (const juce::String& t) override { calls.push_back ("status " + t); }
    void showNotice (const juce::String& t) override { calls.push_back ("notice " + t); }
    void refreshAll() override { calls.push_back ("refresh"); }
    void showNoteVelocity (int ch, int v) override { calls.push_back ("note " + juce::String (ch) + " " + juce::String (v)); }
    void setPitchWheel (int ch, int p) override { calls.push_back ("bend " + juce::String (ch) + " " + juce::String (p)); }
    void setModWheel (int ch, int p) override { calls.push_back ("mod " + juce::String (ch) + " " + juce::String (p)); }

    std::set<int> shown;
    std::vector<juce::String> calls;
};

/** A controller state with no listeners, so nothing else drains its queues. */
struct RouterFixture : ::testing::Test
{
    MidiCntrState state;
    FakeTargets targets;
    // Declared last so that state and targets exist before the router is built from them.
    ShellEventRouter router { state, targets };
};
} // namespace

TEST_F (RouterFixture, ParameterEventsGoToTheShownPagesOfTheirKind)
{
    // The kind asserts guard the cases below: kind 15 routes to pages q and z, kind 17 to pages o
    // and z.
    const auto channelParam = ParameterTable::channelBlock (2, 9); // kind 15
    const auto controller = ParameterTable::controller (3, 74);    // kind 17
    ASSERT_EQ (state.parameterTable.kind[channelParam], 15);
    ASSERT_EQ (state.parameterTable.kind[controller], 17);

    struct Case
    {
        int64_t event;
        std::set<int> shown;
        std::vector<juce::String> expected;
    };
    // 2305 arms the play mode timer with no page shown, while 2306 reaches nobody, and a packed
    // event that is not a parameter change is dropped. Values 0x8001 and -1 pass unchanged, but
    // 0x8002 arrives as 32770 − 65536 = −32766.
    const Case cases[] = {
        { ControlEvent::parameterEvent (channelParam, 64), { 'q' }, { "q 41=64" } },
        { ControlEvent::parameterEvent (channelParam, 64), { 'q', 'z' }, { "q 41=64", "z 41=64" } },
        { ControlEvent::parameterEvent (channelParam, 64), { 'o' }, {} },
        { ControlEvent::parameterEvent (controller, 5), { 'o', 'q' }, { "o 714=5" } },
        { ControlEvent::parameterEvent (controller, 5), { 'z' }, { "z 714=5" } },
        { ControlEvent::parameterEvent (controller, 5), {}, {} },
        { ControlEvent::parameterEvent (2305, 2), {}, { "timer" } },
        { ControlEvent::parameterEvent (2306, 2), { 'q', 'o', 'z' }, {} },
        { ControlEvent::pack (7, channelParam, 0, 0, 1), { 'q' }, {} }, // not a parameter change
        { ControlEvent::parameterEvent (channelParam, 0x8001), { 'q' }, { "q 41=32769" } },
        { ControlEvent::parameterEvent (channelParam, 0x8002), { 'q' }, { "q 41=-32766" } },
        { ControlEvent::parameterEvent (channelParam, -1), { 'q' }, { "q 41=-1" } },
    };

    for (const auto& c : cases)
    {
        targets.shown = c.shown;
        targets.calls.clear();
        router.routeParameterEvent (c.event);
        EXPECT_EQ (targets.calls, c.expected);
    }
}

TEST_F (RouterFixture, StateCodesSetTheFooterAndMoveTheWheels)
{
    state.deviceName = "ZQ 6";
    struct Case
    {
        int code;
        std::vector<juce::String> expected;
    };
    // Code 3 puts the device name before the status and code 4 shows none. A note-off, a
    // controller other than 1 and a program change make no call. The bend is built by hand with
    // 8192 in its low 16 bits and shows as 64, which is 8192 shifted right by seven.
    const Case cases[] = {
        { MidiCntrState::makeStateCode (3, 0, 0, 0), { "status ZQ 6: ON-LINE" } },
        { MidiCntrState::makeStateCode (4, 0, 0, 0), { "status OFF-LINE" } },
        { MidiCntrState::makeStateCode (11, 0, 0, 0), { "refresh" } },
        { MidiCntrState::makeStateCode (0x90, 3, 60, 100), { "note 3 100" } },
        { MidiCntrState::makeStateCode (0x80, 3, 60, 0), {} },
        { static_cast<int> ((0xE0u << 24) | (5u << 16) | 8192u), { "bend 5 64" } },
        { MidiCntrState::makeStateCode (0xB0, 2, 1, 99), { "mod 2 99" } },
        { MidiCntrState::makeStateCode (0xB0, 2, 7, 99), {} },
        { MidiCntrState::makeStateCode (0xC0, 2, 7, 0), {} },
    };
    for (const auto& c : cases)
    {
        targets.calls.clear();
        router.routeStateCode (c.code);
        EXPECT_EQ (targets.calls, c.expected) << std::hex << c.code;
    }

    state.deviceName = {};
    // With no device name, only the separator remains before the status.
    EXPECT_EQ (ShellEventRouter::statusTextFor (MidiCntrState::makeStateCode (3, 0, 0, 0), state.deviceName), ": ON-LINE");
}

TEST_F (RouterFixture, DrainEmptiesBothQueuesAndLeavesLaterPostsForTheNextRun)
{
    state.postStateCode (MidiCntrState::makeStateCode (4, 0, 0, 0));
    state.postParameterEvent (2305, 1);

    struct Reposting : FakeTargets
    {
        MidiCntrState* state = nullptr;
        void armPlayModeTimer() override
        {
            FakeTargets::armPlayModeTimer();
            // Posts while drain is running, to show that drain leaves such a post queued for its
            // next run.
            state->postStateCode (MidiCntrState::makeStateCode (3, 0, 0, 0));
        }
    } reposting;
    reposting.state = &state;
    // A second router over the same state, driving the reposting targets.
    ShellEventRouter r (state, reposting);

    r.drain();
    EXPECT_EQ (reposting.calls, (std::vector<juce::String> { "status OFF-LINE", "timer" }));
    EXPECT_EQ (state.parameterEvents.size(), 0);
    ASSERT_EQ (state.stateCodes.size(), 1);

    reposting.calls.clear();
    r.drain();
    // The fixture's state has no device name, hence the bare separator.
    EXPECT_EQ (reposting.calls, (std::vector<juce::String> { "status : ON-LINE" }));
    EXPECT_TRUE (state.stateCodes.isEmpty());
}

TEST_F (RouterFixture, NoticesAreShownOnceBeforeTheQueuedCodes)
{
    state.postStateCode (MidiCntrState::makeStateCode (4, 0, 0, 0));
    state.postNotice ("first");
    state.postNotice ("second");

    router.drain();
    // Notices come first even though the state code was posted before them.
    EXPECT_EQ (targets.calls, (std::vector<juce::String> { "notice first", "notice second", "status OFF-LINE" }));
    EXPECT_TRUE (state.notices.isEmpty());

    targets.calls.clear();
    router.drain();
    EXPECT_TRUE (targets.calls.empty());
}
