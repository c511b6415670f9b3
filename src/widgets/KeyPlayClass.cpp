/*
 * Hosts KeyPlayLogic as a focusable component: key events go to the logic, and any text the logic
 * set is painted as a one-line message that a one-shot timer clears again. The logic keeps a
 * reference into the sender that this component owns.
 */
#include "widgets/KeyPlayClass.h"

// The logic member is built from *sender, so sender must stay declared before it.
KeyPlayClass::KeyPlayClass (std::unique_ptr<NoteSender> s)
    : isKeyDown ([] (int code) { return juce::KeyPress::isKeyCurrentlyDown (code); }),
      sender (std::move (s))
{
    setWantsKeyboardFocus (true);
    setSize (10, 10);
}

KeyPlayClass::~KeyPlayClass()
{
    // Runs in the body, while sender still exists, so every held note gets its note off.
    logic.releaseAll();
}

void KeyPlayClass::showMessage (const juce::String& text)
{
    message = text;
    repaint();
    // Restarting the timer lets each new message stay for the full time.
    startTimer (messageMs);
}

void KeyPlayClass::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText (message, 0, 0, 400, 20, juce::Justification::centredLeft, true);
}

bool KeyPlayClass::keyPressed (const juce::KeyPress& key)
{
    const auto consumed = logic.keyPressed (key.getKeyCode(), key.getModifiers().isShiftDown());
    // The message is taken at once, so it is shown only for the press that set it.
    if (auto text = logic.takeMessage())
        showMessage (*text);
    return consumed;
}

bool KeyPlayClass::keyStateChanged (bool)
{
    return logic.keyStateChanged (isKeyDown);
}

void KeyPlayClass::focusLost (FocusChangeType)
{
    // Key releases are not seen without the focus: no note may be left sounding.
    logic.releaseAll();
}

void KeyPlayClass::timerCallback()
{
    // The timer is one-shot: the message is cleared once and not again.
    stopTimer();
    message.clear();
    repaint();
}
