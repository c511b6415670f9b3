#include <gtest/gtest.h>

#include "pages/PageMouse.h"
#include "pages/program/PrgSelClass.h"
#include "pages/program/ProgPanel.h"
#include "platform/PlatformClock.h"
#include "shell/PressGuard.h"
#include "support/EditorOnZq6.h"
#include "support/HeadlessWindow.h"
#include "support/TestSupport.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsGrid.h"

namespace
{
const int pressed = 1, other = 2;

struct Query
{
    PressGuardLogic::Moment at;
    juce::Point<int> point;
    const void* beneath;
    bool blocked;
    bool onlyAsks = false; // wouldBlock: a press whose own time is still to come
};

struct GuardCase
{
    const char* what;
    PressGuardLogic::Moment pressAt, releaseAt; // releaseAt.editor 0: no release
    std::vector<Query> queries;
};

// Both clocks in step, as while the editor keeps up with its input.
PressGuardLogic::Moment both (uint32_t ms) { return { ms, ms }; }
} // namespace

TEST (PressGuardLogic, TakesOnlyTheSecondPressOfADoubleClickOnWhatTheFirstMadeAppear)
{
    const juce::Point<int> p (100, 100);
    const GuardCase cases[] = {
        { "the pressed control is still there", both (1000), both (1080), { { both (1200), p, &pressed, false } } },
        { "another control appeared", both (1000), both (1080), { { both (1200), p, &other, true } } },
        { "eight pixels away is no double click", both (1000), {}, { { both (1200), p + juce::Point<int> (8, 0), &other, false },
                                                                  { both (1200), p + juce::Point<int> (0, -8), &other, false } } },
        { "it appeared after the interval", both (1000), {}, { { both (1400), p, &other, false } } },
        // Counted from its appearance: 100 ms after the press, so until 499 ms.
        { "the interval runs from the appearance", both (1000), {}, { { both (1100), p, &other, true }, { both (1499), p, &other, true },
                                                                    { both (1500), p, &other, false } } },
        // A button acts on its release: what it shows may appear long after the press.
        { "a long press: the look runs from its release", both (1000), both (1500), { { both (1700), p, &other, true } } },
        { "the counters wrap during the interval", both (0xffffff00u), {}, { { both (0x00000010u), p, &other, true } } },
        // A busy editor: its own clock ran 100 ms while the player's ran on.
        { "a press made in time that waited in a busy queue", both (1000), {}, { { both (1050), p, &other, true },
                                                                                 { { 1150, 1390 }, p, &other, true } } },
        { "a press made after the interval while the editor was busy", both (1000), {}, { { both (1050), p, &other, true },
                                                                                          { { 1150, 1450 }, p, &other, false } } },
        { "the editor's clock ends it while no input comes", both (1000), {}, { { both (1050), p, &other, true },
                                                                               { { 1450, 1050 }, p, &other, false } } },
        // Asked for a press whose time is to come, the guard notes no appearance: the
        // interval still runs from the press.
        { "asking notes no appearance", both (1000), {}, { { both (1100), p, &other, true, true }, { both (1450), p, &other, false } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PressGuardLogic logic (400);
        EXPECT_FALSE (logic.blocks (c.pressAt, p, &other)) << "nothing is taken before a press";
        logic.pressed (c.pressAt, p, &pressed);
        if (c.releaseAt.editor != 0)
            logic.released (c.releaseAt);
        for (const auto& q : c.queries)
            EXPECT_EQ (q.onlyAsks ? logic.wouldBlock (q.at, q.point, q.beneath) : logic.blocks (q.at, q.point, q.beneath), q.blocked)
                << q.at.editor << " " << q.at.input;
    }
}

TEST (PressGuardEditorClock, RunsWhileTheEditorKeepsUpCountsAHeldUpLookAsOneAndNeverRunsBack)
{
    // Counter times from a first look; reads between looks and looks, with the clock's
    // time since that look.
    struct Tick
    {
        uint32_t counter;
        bool look;
        uint32_t clock;
    };
    struct Case
    {
        const char* what;
        std::vector<Tick> ticks;
    };
    const Case cases[] = {
        { "looks on time", { { 10, true, 10 }, { 22, true, 22 }, { 41, true, 41 } } },
        { "a look held up by the editor's work", { { 10, true, 10 }, { 910, true, 20 }, { 920, true, 30 } } },
        { "read between looks", { { 4, false, 4 }, { 10, false, 10 }, { 600, false, 10 }, { 610, true, 10 } } },
        { "read late, then a late look", { { 25, false, 10 }, { 25, true, 10 }, { 30, false, 15 } } },
        { "read a little late, then the look", { { 15, false, 10 }, { 15, true, 15 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PressGuardLogic::EditorClock clock;
        const uint32_t first = 0xfffffff0u; // the counter wraps meanwhile
        clock.look (first);
        const auto origin = clock.read (first);
        uint32_t last = 0;
        for (const auto& t : c.ticks)
        {
            if (t.look)
                clock.look (first + t.counter);
            const auto now = clock.read (first + t.counter) - origin;
            EXPECT_EQ (now, t.clock) << t.counter;
            EXPECT_GE (now, last) << "ran back at " << t.counter;
            last = now;
        }
    }
}

struct PressGuardInEditor : EditorOnZq6, ::testing::Test
{
    PressGuardInEditor()
    {
        main.runCommand (MainComp::aboutCommand, false);
        main.setPlayMode (1);
        pumpMessages (100);
    }
};

TEST_F (PressGuardInEditor, TheBrowserListOpenedByAPressOnTheDisplayTakesNoPressUntilTheIntervalIsOver)
{
    auto& selector = *main.getProgramSelector();
    const auto point = main.getLocalPoint (selector.lcd.get(), selector.lcd->getLocalBounds().getCentre());
    auto* display = main.getComponentAt (point);
    ASSERT_TRUE (display == selector.lcd.get() || selector.lcd->isParentOf (display));

    ScopedManualClock clock (5000);
    PageMouse mouse (main);
    mouse.click (point);
    // The press as JUCE's listeners see it, after the display took it.
    main.getPressGuard().mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), point.toFloat(), {}, 0.0f, 0.0f,
                                                      0.0f, 0.0f, 0.0f, &main, display, juce::Time::getCurrentTime(),
                                                      point.toFloat(), juce::Time::getCurrentTime(), 1, false));
    pumpMessages (50);
    ASSERT_TRUE (selector.browserOpen);

    const auto programBefore = state.parameterTable.getValue (11);
    auto& list = *selector.browser->list;
    // The guard looks every 10 ms; each step of the clock gives it a look.
    const auto runClock = [&] (int ms)
    {
        for (int t = 0; t < ms; t += 10)
        {
            PlatformClock::setManualMilliseconds (PlatformClock::millisecondCounter() + 10);
            pumpMessages (12);
        }
    };
    runClock (100);
    EXPECT_EQ (main.getComponentAt (point), &main.getDialogs().getShield());
    mouse.click (point);
    pumpMessages (50);
    EXPECT_EQ (state.parameterTable.getValue (11), programBefore);

    // The editor kept busy for most of a second: its late look counts as one look's time,
    // so a press that waited in the queue meanwhile still counts as the double click's.
    PlatformClock::setManualMilliseconds (PlatformClock::millisecondCounter() + 900);
    pumpMessages (12);
    EXPECT_EQ (main.getComponentAt (point), &main.getDialogs().getShield());

    // Past the interval the list takes the press under the pointer.
    runClock (400);
    auto* target = main.getComponentAt (point);
    EXPECT_TRUE (target == &list || list.isParentOf (target)) << (target != nullptr ? typeid (*target).name() : "none");
}

/** The same browser in a window: JUCE's own dispatch looks for a press's target before
    it hands the press, with its time, to anything. Each case runs the editor's clock for a
    while after the first press (in looks of 10 ms, or held up by the editor's work), then
    makes the second press at its own time on the player's clock. */
struct SecondPress
{
    const char* what;
    int editorMs;       // the editor's clock until the second press is handled
    bool editorBusy;    // in one late look, not in looks of 10 ms
    int madeAtMs;       // the second press's time, after the first press
    bool moved;         // the pointer moved to it a pixel away just before
    bool listTakesIt;
};

TEST_F (PressGuardInEditor, ASecondPressIsJudgedByItsOwnTimeInAWindow)
{
    const SecondPress cases[] = {
        { "a double click, the editor keeping up", 200, false, 200, false, false },
        { "a press after the interval, the editor keeping up", 500, false, 500, false, true },
        { "a double click that waited behind a busy editor", 900, true, 200, false, false },
        { "a press after the interval that waited behind a busy editor, the pointer still", 900, true, 900, false, true },
        { "the same after the pointer moved a pixel", 900, true, 900, true, true },
        { "a moved double click that waited behind a busy editor", 900, true, 200, true, false },
    };

    HeadlessWindow window (editor);
    auto& selector = *main.getProgramSelector();
    const auto display = window.getLocalPoint (selector.lcd.get(), selector.lcd->getLocalBounds().getCentre());
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    ScopedManualClock clock (5000);
    auto time = juce::Time::currentTimeMillis();
    const auto runEditorClock = [] (int ms, bool busy)
    {
        for (int t = 0; t < ms; t += busy ? ms : 10)
        {
            PlatformClock::setManualMilliseconds (PlatformClock::millisecondCounter() + (uint32_t) (busy ? ms : 10));
            pumpMessages (12);
        }
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The pointer comes from elsewhere long after the case before.
        time += 10000;
        ASSERT_FALSE (selector.browserOpen);
        window.move ({ 5, 5 }, time - 100);
        window.move (display, time - 20);
        window.press (display, time);
        window.release (display, time + 40);
        pumpMessages (30);
        ASSERT_TRUE (selector.browserOpen);
        auto& list = *selector.browser->list;

        runEditorClock (c.editorMs, c.editorBusy);
        const auto second = display + juce::Point<int> (c.moved ? 1 : 0, 0);
        if (c.moved)
            window.move (second, time + c.madeAtMs - 20);
        window.press (second, time + c.madeAtMs);
        auto* target = mouse.getComponentUnderMouse();
        EXPECT_EQ (target == &list || list.isParentOf (target), c.listTakesIt)
            << (target != nullptr ? typeid (*target).name() : "none");
        window.release (second, time + c.madeAtMs + 40);
        pumpMessages (30);

        // The browser closed again, ready for the next case.
        if (selector.browserOpen)
            selector.toggleBrowser();
        pumpMessages (30);
    }
}
