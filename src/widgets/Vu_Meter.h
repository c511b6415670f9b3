#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The vertical level meter of a mixer strip: it jumps up to each new note velocity
    and falls back by itself every 60 ms until it is dark. Message thread. */
class Vu_Meter : public juce::Component,
                 private juce::Timer
{
public:
    static constexpr int rows = 107;
    static constexpr int tickMs = 60;

    Vu_Meter();

    /** Rows of the strip lit from the bottom for a level (127 lights all of them). */
    static int litRows (int level);

    /** Raises the level to v (never lowers it) and restarts the fall; values above 127
        show as 127. */
    void setLevel (int v);
    /** One step of the fall: what the timer does every 60 ms. */
    void tick();

    int getLevel() const noexcept { return level; }
    bool isFalling() const noexcept { return isTimerRunning(); }

    /** Places the meter and remembers the bounds the owner gave. */
    void setMeterBounds (int x, int y, int w, int h);
    void paint (juce::Graphics& g) override;

private:
    void timerCallback() override { tick(); }

    int level = 0;
    juce::Image stripImage;
    int boundsX = 0, boundsY = 0, boundsWidth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vu_Meter)
};
