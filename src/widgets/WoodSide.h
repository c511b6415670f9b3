#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The wooden cheek at each side of the editor (side 0 left, 1 right). */
class WoodSide : public juce::Component
{
public:
    explicit WoodSide (int side);

    void paint (juce::Graphics& g) override;

    const int side;

private:
    juce::Image wood;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WoodSide)
};
