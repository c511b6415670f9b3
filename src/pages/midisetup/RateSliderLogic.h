#pragma once

/** What the latency slider's mouse and timer do to its value, without a window: a
    track of 164 pixels between two 18-pixel arrows maps 0..1000 ms; a held arrow
    steps by one per timer tick. Each call returns whether the value changed, so the
    component knows when to notify. Message thread. */
class RateSliderLogic
{
public:
    static constexpr float maximum = 1000.0f;
    static constexpr float pixelsPerUnit = 164.0f / maximum;
    static constexpr int trackStart = 18, trackEnd = 182, tickMs = 100;

    /** Clamps to 0..maximum and stores; true when the value changed. */
    bool setValue (int newValue) noexcept;
    int getValue() const noexcept { return (int) value; }

    /** A press at x: on the track it starts a drag, on an arrow it starts stepping
        (the first step comes with the first tick). True when an arrow was pressed. */
    bool press (int x) noexcept;
    /** A drag to x while dragging; true when the value changed. */
    bool drag (int x) noexcept;
    /** One timer tick while an arrow is held; true when the value changed. */
    bool tick() noexcept;
    void release() noexcept;

    bool isDragging() const noexcept { return dragging; }
    bool isLeftPressed() const noexcept { return leftPressed; }
    bool isRightPressed() const noexcept { return rightPressed; }
    bool isStepping() const noexcept { return leftPressed || rightPressed; }
    /** The width of the track's lit part for the value. */
    int litWidth() const noexcept { return (int) (pixelsPerUnit * value); }

private:
    float value = 0.0f;
    int step = 0;
    int dragStartX = 0;
    bool leftPressed = false, rightPressed = false, dragging = false;
};
