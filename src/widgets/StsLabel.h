#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A line of text in a chosen typeface, height and colour, optionally on a framed
    background; a click strictly inside it sends a change message. Used for status
    lines, value boxes and hints. Message thread. */
class StsLabel : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    enum BackgroundMode
    {
        textOnly = 0,
        framed = 2
    };

    StsLabel() = default;

    /** Sets the text and its font, centred; does not repaint. Every owner calls it
        right after construction. */
    void setTextAndFont (const juce::String& text, const juce::String& fontName, float height, juce::Colour colour);
    void setText (const juce::String& text);
    /** The dark framed box of the latency panel's values. */
    void setFramed();
    /** juce::Font style flags of the text. */
    void setFontStyle (int style);

    /** What a press does: a change message when it lies strictly inside the label. */
    void press (int x, int y);

    const juce::String& getText() const noexcept { return text; }

    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override {}
    void mouseDown (const juce::MouseEvent& e) override { press (e.x, e.y); }
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;

    int backgroundMode = textOnly;
    float fontHeight = 12.0f;
    juce::Colour textColour;
    juce::String fontName;
    int justification = juce::Justification::centred;
    juce::Colour fillColour;
    juce::Colour outlineColour;

private:
    void updateFont();

    juce::String text;
    int fontStyle = juce::Font::plain;
    // Built when the font settings change, so painting makes no font of its own.
    juce::Font font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsLabel)
};
