#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A pitch or modulation wheel with positions 0..127, drawn from a strip of 35
    pictures, moved by dragging and by the mouse wheel, optionally springing back to
    its centre when released. Moves made here send a change message; the owner reads
    the position in its callback. Message thread. */
class WheelCnt : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    static constexpr float minimum = 0.0f, maximum = 127.0f;
    static constexpr float frameFactor = 0.26771653f; // 34 pictures over 127 steps
    static constexpr int centre = 64;

    WheelCnt (int position, bool springBack);

    /** The picture shown for a position. */
    static int frameFor (int position);

    /** Clamps p to the range; an unchanged position does nothing. Sends the change
        message only when notify is set (moves from the instrument or host pass false). */
    void setPosition (int p, bool notify);
    void setBoundsUnscaled (int x, int y, int w, int h);
    void setScale (float s);

    /** What the mouse does (the handlers forward here). */
    void press (int y);
    void dragTo (int y);
    void release();
    void wheel (float deltaY);

    int getPosition() const noexcept { return (int) position; }
    int getFrame() const noexcept { return frame; }
    bool hasSpringBack() const noexcept { return springBack; }
    float getScale() const noexcept { return scale; }

    void mouseDown (const juce::MouseEvent& e) override { press (e.y); }
    void mouseDrag (const juce::MouseEvent& e) override { dragTo (e.y); }
    void mouseUp (const juce::MouseEvent&) override { release(); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& w) override { wheel (w.deltaY); }
    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    float scale = 1.0f;
    float position = 0.0f;
    int frame = 0;
    bool springBack = false;
    int boundsX = 0, boundsY = 0, boundsWidth = 0, boundsHeight = 0;
    juce::Image stripImage;
    int drawWidth = 0, drawHeight = 0;
    int pressY = 0;
    int pressPosition = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WheelCnt)
};
