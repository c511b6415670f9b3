#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The key-range strip of one zone row: a 341-pixel keyboard with the keys outside
    low..high darkened. Dragging moves the whole range, keeping its width, between key 0
    and maxKey; each move, and a release inside the strip, sends a change message to the
    zone editor, which reads low and high. Message thread. */
class ZoneKeyClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int stripWidth = 341;
    static constexpr int stripHeight = 14;

    ZoneKeyClass();
    ~ZoneKeyClass() override;

    /** The pixel of key n on the strip (35 pixels an octave). */
    static int keyX (int n) noexcept;
    /** The high key after a drag to x, for a drag that began at startX with startHigh. */
    static int draggedHigh (int startX, int startHigh, int x, int maxKey) noexcept;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void resized() override {}

    int low = 0, high = 0;
    int maxKey = 127;
    bool dragging = false;
    bool clickOnly = false;
    int dragStartX = 0, dragStartHigh = 0;
    float scale = 1.0f;

private:
    juce::Image keyStripImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoneKeyClass)
};
