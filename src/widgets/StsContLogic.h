#pragma once

#include <optional>

/** What the value control knows and does without a window: its range, shown value,
    frames for a value, and what each mouse and wheel action of a style reports.
    StsCont holds one, forwards its mouse to it and sends what it returns. Message
    thread. */
class StsContLogic
{
public:
    /** An event the control reports: a ControlEventKind and its value. */
    struct Event
    {
        int kind = 0;
        int value = 0;
        bool operator== (const Event& o) const noexcept { return kind == o.kind && value == o.value; }
    };

    /** The result of one mouse or wheel action. */
    struct Action
    {
        std::optional<Event> event;
        bool repaint = false;
    };

    /** Sets the range and style; the value starts one below the range (not yet fed). */
    void configure (int minimum, int maximum, int style, bool hasCaption);

    /** Clamps and shows a value; updates the knob frame (style 3) and fader frame (style 4). */
    void setValue (int newValue);

    // Mouse positions are relative to the control; width is the control's int width.
    Action mouseDown (float x, float y, int width);
    Action mouseDrag (float x, float y);
    Action mouseUp (float x, float y);
    Action wheel (float deltaY) const;
    Action mouseEnter() const;
    Action mouseExit() const;

    /** Knob frame 0..63 of a value of a knob range; 0 for a zero range. */
    static int knobFrameFor (int value, int minimum, int maximum) noexcept;
    /** Value units per pixel of a fader track of that many pixels; 0 for a zero range. */
    static float faderStep (int minimum, int maximum, int trackPixels) noexcept;
    /** Pixel offset of a fader cap for a value; 1 when the step is 0. */
    static int faderFrameFor (int value, int maximum, float step) noexcept;
    /** Vertical offset of a drawbar's art for its value (maxima 8 and 127; others 0). */
    static int drawbarOffset (int value, int maximum) noexcept;

    /** Whether the page has fed a value yet: until then it lies below the range and no text shows. */
    bool isFed() const noexcept { return value >= minimum; }

    int value = -9;
    int newValue = 0;
    int minimum = 0, maximum = 0;
    int style = 0;
    bool hasCaption = false;
    bool hoverEvents = false;
    float scale = 1.0f;
    float knobDivisor = 1.0f;
    float range = 0.0f;
    int capHeight = 0;
    int knobFrame = 0;
    int faderFrame = 0;
    int pressX = 0, pressY = 0, dragStart = 0;
    bool dragging = false, pressed = false;

private:
    int clampValue (int v) const noexcept;
    Action toggle();
    Action step() const;
};
