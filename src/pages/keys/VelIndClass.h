#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The keyboard strip's note-velocity control: a bar dragged up and down whose value
    (0..127) is the controller state's keyboardVelocity. From 6 up every key plays
    that velocity; below, the click height decides ("KBD" below 5). Message thread. */
class VelIndClass : public juce::Component
{
public:
    explicit VelIndClass (MidiCntrState& state);

    /** Clamps to 0..127; a new value is stored in keyboardVelocity and repainted. */
    void setValue (int v);
    int getValue() const noexcept { return value; }
    /** The text of the value box. */
    static juce::String valueText (int v);

    void setScale (float s) { scale = s; }
    /** The smallest font height, in pixels, that a player reads: the strip drawn smaller
        (a low editor) leaves out the caption and the value rather than draw them below it;
        the bar still shows the value. */
    static constexpr float smallestTextHeight = 8.0f;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    MidiCntrState& state;
    bool dragging = false;
    float scale = 1.0f;
    int value = -1;
    juce::Image valueBoxImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelIndClass)
};
