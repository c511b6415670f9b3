#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

/** Watches a press until it is let go, as the windowing system tells, for state that a
    press sets and its release clears when the release may never reach the component: the
    press closed or covered what it landed on, or the button came up over another window.
    Calls ended once the windowing system says the buttons are up and the framework holds
    the press no more (frameworkHolds false: it has handled a release, wherever it went),
    or once the framework has held it for frameworkLagMs after the buttons came up (a
    release it will never get). A release that arrives stops the watch. Message thread. */
class PressEndWatch : private juce::Timer,
                      private juce::AsyncUpdater
{
public:
    PressEndWatch (std::function<bool()> frameworkHolds, std::function<void()> ended);
    ~PressEndWatch() override;

    /** A press began (or a release is awaited): looks after the current callback, then
        every lookMs. */
    void watch();
    /** The release arrived: no more looks. */
    void stop();
    bool isWatching() const noexcept { return watching; }

    /** Whether the framework holds a press over a component (a button down with its
        target inside it). */
    static bool frameworkHoldsOver (const juce::Component& component);
    /** Whether the framework holds a press anywhere. */
    static bool frameworkHoldsAny();

    static constexpr int lookMs = 15;
    static constexpr int frameworkLagMs = 300;

private:
    void timerCallback() override { look(); }
    void handleAsyncUpdate() override { look(); }
    void look();

    std::function<bool()> frameworkHolds;
    std::function<void()> ended;
    bool watching = false;
    juce::uint32 upSince = 0;

    JUCE_DECLARE_NON_COPYABLE (PressEndWatch)
};
