#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's dialog rule inside the library window: a transparent component in front
    of every child of the window's content that, while a panel asks a question, takes
    every press and wheel that would not reach the question box, so nothing else of the
    window acts until the question is answered. It wants no keyboard focus: the question
    box holds it. Message thread only. */
class QuestionShield : public juce::Component
{
public:
    /** content: the component it lies over, whose child it is; openQuestion: the question
        box that is open, or nullptr. */
    QuestionShield (juce::Component& content, std::function<juce::Component*()> openQuestion);

    /** Whether a press at a point of the content is kept from what lies there. */
    bool blocks (juce::Point<int> point) const;

    bool hitTest (int x, int y) override { return blocks (getPosition() + juce::Point<int> (x, y)); }
    // The wheel would otherwise go on to the content and its parents.
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void mouseMagnify (const juce::MouseEvent&, float) override {}

private:
    juce::Component& content;
    std::function<juce::Component*()> openQuestion;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuestionShield)
};
