#include "pages/library/QuestionShield.h"

QuestionShield::QuestionShield (juce::Component& c, std::function<juce::Component*()> question)
    : content (c), openQuestion (std::move (question))
{
    setOpaque (false);
    setPaintingIsUnclipped (true);
    setAccessible (false);
    setWantsKeyboardFocus (false);
}

bool QuestionShield::blocks (juce::Point<int> point) const
{
    auto* question = openQuestion != nullptr ? openQuestion() : nullptr;
    if (question == nullptr)
        return false;

    // What a press there would reach without the shield; only the question box and its
    // children take it.
    for (int i = content.getNumChildComponents(); --i >= 0;)
    {
        auto* child = content.getChildComponent (i);
        if (child == this)
            continue;
        if (auto* beneath = child->getComponentAt (child->getLocalPoint (&content, point)))
            return beneath != question && ! question->isParentOf (beneath);
    }
    return true;
}
