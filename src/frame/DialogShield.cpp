/*
 * Input is taken only where blocks says so and keys go only to onKey. The shield joins the
 * desktop's focus listeners only while a focus callback is set. findBeneath looks through the
 * other children from front to back to find what a press would reach without the shield.
 */
#include "frame/DialogShield.h"

DialogShield::DialogShield (Blocks b) : blocks (std::move (b))
{
    // The shield paints nothing of its own, is hidden from accessibility and takes no keyboard
    // focus unless its owner later asks for it.
    setOpaque (false);
    setPaintingIsUnclipped (true);
    setAccessible (false);
    setWantsKeyboardFocus (false);
}

DialogShield::~DialogShield()
{
    // A set focusElsewhere means the shield is registered, so it unregisters only then.
    if (focusElsewhere != nullptr)
        juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void DialogShield::watchFocus (std::function<void (juce::Component*)> onFocusElsewhere)
{
    // Registration follows whether a callback is set: swapping one callback for another keeps the
    // single registration, and clearing it unregisters.
    if (focusElsewhere == nullptr && onFocusElsewhere != nullptr)
        juce::Desktop::getInstance().addFocusChangeListener (this);
    else if (focusElsewhere != nullptr && onFocusElsewhere == nullptr)
        juce::Desktop::getInstance().removeFocusChangeListener (this);
    focusElsewhere = std::move (onFocusElsewhere);
}

juce::Component* DialogShield::findBeneath (juce::Point<int> point) const
{
    auto* parent = getParentComponent();
    if (parent == nullptr)
        return nullptr;

    // Children are searched from the last, which is the frontmost. getComponentAt gives null for
    // points outside a child or refused by its hitTest.
    for (int i = parent->getNumChildComponents(); --i >= 0;)
    {
        auto* child = parent->getChildComponent (i);
        if (child == this)
            continue;
        if (auto* c = child->getComponentAt (child->getLocalPoint (parent, point)))
            return c;
    }
    return nullptr;
}

bool DialogShield::hitTest (int x, int y)
{
    // The shield's local point plus its position gives the parent point that Blocks expects.
    // Without blocks nothing is taken.
    return blocks != nullptr && blocks (getPosition() + juce::Point<int> (x, y));
}

bool DialogShield::keyPressed (const juce::KeyPress& key)
{
    return onKey != nullptr && onKey (key);
}

void DialogShield::globalFocusChanged (juce::Component* focused)
{
    if (focused != nullptr && focused != this && focusElsewhere != nullptr)
        focusElsewhere (focused);
}
