#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The MIDI setup window's check box: a small face that a click toggles, with a
    caption the parent usually paints beside it. A click announces itself by a change
    message; setChecked from the owner does not. Message thread. */
class Check_But : public juce::Component,
                  public juce::ChangeBroadcaster
{
public:
    Check_But();

    /** Caption, y, caption width and font height; places the box at (20, y). */
    void setup (const juce::String& caption, int y, int width, float fontHeight);
    void setChecked (bool isChecked);
    bool isChecked() const noexcept { return checked; }
    /** Draws the caption beside the box into the parent's graphics context. */
    void paintCaption (juce::Graphics& g) const;

    /** What a press does: toggles and notifies. */
    void press();
    void release();

    void mouseDown (const juce::MouseEvent&) override { press(); }
    void mouseUp (const juce::MouseEvent&) override { release(); }
    void paint (juce::Graphics& g) override;
    void resized() override {}

    juce::Colour textColour { 0xff000000 };
    float fontHeight = 14.0f;
    bool drawsOwnCaption = false;
    juce::String caption;
    int captionWidth = 0, captionHeight = 15;

    /** The faces: checked, unchecked, pressed (20 x 11 each). */
    static juce::Image makeFace (int which);

private:
    void drawCaption (juce::Graphics& g, juce::Rectangle<int> area) const;

    bool checked = false;
    bool pressed = false;
    juce::Image faces[3];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Check_But)
};
