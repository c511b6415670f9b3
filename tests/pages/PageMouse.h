#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Delivers mouse presses, drags and releases to whatever child of a page lies at a
    point, as JUCE's own dispatch would: the deepest visible component there (overlays
    and always-on-top children first) gets the event in its own coordinates. */
class PageMouse
{
public:
    explicit PageMouse (juce::Component& pageRoot) : root (pageRoot) {}

    juce::Component* at (juce::Point<int> p) const { return root.getComponentAt (p); }

    void press (juce::Point<int> p, bool rightButton = false)
    {
        target = at (p);
        if (target == nullptr)
            return;
        downAt = target->getLocalPoint (&root, p).toFloat();
        mods = rightButton ? juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier) : juce::ModifierKeys();
        downTime = juce::Time::getCurrentTime();
        target->mouseDown (event (downAt, false));
    }

    void dragTo (juce::Point<int> p)
    {
        if (target != nullptr)
            target->mouseDrag (event (target->getLocalPoint (&root, p).toFloat(), true));
    }

    void release (juce::Point<int> p)
    {
        if (target != nullptr)
            target->mouseUp (event (target->getLocalPoint (&root, p).toFloat(), true));
        target = nullptr;
    }

    void click (juce::Point<int> p, bool rightButton = false)
    {
        press (p, rightButton);
        release (p);
    }

    /** Press, move in steps, release. */
    void drag (juce::Point<int> from, juce::Point<int> to, int steps = 10)
    {
        press (from);
        for (int i = 1; i <= steps; ++i)
            dragTo (from + (to - from) * i / steps);
        release (to);
    }

    void clickCentre (const juce::Component& child) { click (root.getLocalPoint (child.getParentComponent(), child.getBounds().getCentre())); }

private:
    juce::MouseEvent event (juce::Point<float> position, bool dragged) const
    {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods, 0.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, target, target, juce::Time::getCurrentTime(), downAt, downTime, 1, dragged);
    }

    juce::Component& root;
    juce::Component* target = nullptr;
    juce::Point<float> downAt;
    juce::Time downTime;
    juce::ModifierKeys mods;
};
