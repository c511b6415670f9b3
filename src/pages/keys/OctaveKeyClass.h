#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The keyboard strip's map of the MIDI note range: it shades what the piano does
    not play, and a click or drag chooses the octave the piano starts at (a change
    message tells the owner, who reads octave). Message thread. */
class OctaveKeyClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    OctaveKeyClass();

    /** Snaps to the octave at or below the note (0..72) and repaints. */
    void setStartNote (int note);
    int getStartNote() const noexcept { return startNote; }

    void setScale (float s) { scale = s; }
    float getScale() const noexcept { return scale; }

    /** A click or drag at x: chooses the start note and announces it. */
    void chooseAt (float x);

    void mouseDown (const juce::MouseEvent& e) override { chooseAt (e.position.x); }
    void mouseDrag (const juce::MouseEvent& e) override { chooseAt (e.position.x); }
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** The octave the piano starts at: startNote / 12, read by the owner. */
    int octave = 3;

private:
    float scale = 0.7f;
    int startNote = 36;
    juce::Image rangeImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctaveKeyClass)
};
