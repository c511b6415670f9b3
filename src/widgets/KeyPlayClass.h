#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/KeyPlayLogic.h"
#include "widgets/NoteSender.h"

/** Plays notes on the instrument from the computer keyboard while Shift is held
    (KeyPlayLogic) and shows what it did as a one-line message for 750 ms. It wants
    the keyboard focus; losing it, or being deleted, releases every note it holds.
    The footer and the library window each own one. Message thread. */
class KeyPlayClass : public juce::Component,
                     private juce::Timer
{
public:
    static constexpr int messageMs = 750;

    /** Plays through the sender, which must not be null. */
    explicit KeyPlayClass (std::unique_ptr<NoteSender> sender);
    ~KeyPlayClass() override;

    void showMessage (const juce::String& text);
    const juce::String& getMessage() const noexcept { return message; }
    KeyPlayLogic& getLogic() noexcept { return logic; }

    /** Where key releases are looked up: the real keyboard unless a test sets its own. */
    KeyPlayLogic::KeyDownProbe isKeyDown;

    juce::Colour backgroundColour { 0x000a0a0a };
    juce::Colour textColour { 0xffffffff };

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    bool keyStateChanged (bool isKeyDown) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override {}
    void focusLost (FocusChangeType) override;
    void resized() override {}

private:
    void timerCallback() override;

    std::unique_ptr<NoteSender> sender;
    KeyPlayLogic logic { *sender };
    juce::String message;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPlayClass)
};
