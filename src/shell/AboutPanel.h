#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The overlay with the product picture and the version, over the whole editor. A
    click, or the end of its display time, makes it announce itself by a change
    message; its owner then closes it. Message thread. */
class AboutPanel : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster,
                   public juce::Timer
{
public:
    /** displayMs above 0 closes the panel by itself after that time. */
    AboutPanel (MidiCntrState* state, int displayMs);
    ~AboutPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void mouseDown (const juce::MouseEvent&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void timerCallback() override;

    MidiCntrState* controllerState;
    juce::Image picture;
    std::unique_ptr<juce::Label> versionLabel;
    bool timerRunning = false;

    static const char* const creditLines[3];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
