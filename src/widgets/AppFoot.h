#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The footer bar of the editor: the instrument's on-line or off-line text. Clicks on
    it are swallowed. Message thread. */
class AppFoot : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    explicit AppFoot (MidiCntrState* state);

    /** Shows a new status text and repaints the area that the old and the new text cover. */
    void setStatusText (const juce::String& text);
    const juce::String& getStatusText() const noexcept { return statusText; }

    /** Where the status text is drawn. */
    static juce::Rectangle<int> textArea() { return { textX, textY - 2, 500, textSize + 4 }; }

    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent&) override {}
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}

private:
    static constexpr int textX = 10, textY = 5, textSize = 10;

    juce::String statusText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppFoot)
};
