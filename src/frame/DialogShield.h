#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

/** A transparent component in front of every other child of its parent that takes the
    presses and wheels aimed at what lies beneath, so nothing but an open dialog acts
    (the editor's dialog layer, the library window's question box). Its owner says which
    points it takes (blocks), what it does with the keys it gets while it holds the focus
    (onKey) and whether it wants the focus at all (off until the owner asks); an owner
    that keeps the focus from the pages watches where the focus goes (watchFocus).
    Message thread only. */
class DialogShield final : public juce::Component,
                           private juce::FocusChangeListener
{
public:
    /** Whether input at a point of the parent is kept from what lies there. */
    using Blocks = std::function<bool (juce::Point<int>)>;

    explicit DialogShield (Blocks blocks);
    ~DialogShield() override;

    /** Gets the keys the shield holds; false (or none set) lets a key go on to the parent. */
    std::function<bool (const juce::KeyPress&)> onKey;

    /** From now on, tells onFocusElsewhere of every component other than the shield that
        takes the keyboard focus. */
    void watchFocus (std::function<void (juce::Component* focused)> onFocusElsewhere);

    /** The child of the parent (or its deepest child) that a press at a point of the
        parent would reach without the shield. */
    juce::Component* findBeneath (juce::Point<int> point) const;

    bool hitTest (int x, int y) override;
    // The wheel would otherwise go on to the parent and its parents.
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void mouseMagnify (const juce::MouseEvent&, float) override {}
    bool keyPressed (const juce::KeyPress& key) override;

private:
    void globalFocusChanged (juce::Component* focused) override;

    Blocks blocks;
    std::function<void (juce::Component*)> focusElsewhere;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogShield)
};
