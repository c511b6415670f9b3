#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "pages/midisetup/RateSliderLogic.h"

/** The latency panel's slider of 200 x 18 pixels: drag on the track, or hold an
    arrow to step by 1 ms every 100 ms. Every drag step and arrow step is announced
    by a change message, whether or not it changed the value. Message thread. */
class RateSlider : public juce::Component,
                   public juce::ChangeBroadcaster,
                   public juce::Timer
{
public:
    RateSlider();

    /** Clamps to 0..1000 and repaints; no change message. */
    void setValue (int value);
    /** The same, then a change message. */
    void setValueNotify (int value);
    int getValue() const noexcept { return logic.getValue(); }
    const RateSliderLogic& getLogic() const noexcept { return logic; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override {}
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void timerCallback() override;

    static juce::Image makeFace (bool arrowsPressed);

private:
    RateSliderLogic logic;
    juce::Image sliderFace, pressedFace;
    juce::Font valueFont { "Arial", 13.0f, juce::Font::plain };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RateSlider)
};
