/*
 * Builds the piano pad: a PianoKey per logic key, a mouse overlay on top and a logic that sends
 * notes through the state's sender. The logic's key callback drives each key's repaint, and place
 * and setScale ask the logic which keys fit and where they lie.
 */
#include "pages/keys/PianoPad.h"

#include "core/MidiCntrState.h"

PianoPad::PianoPad (MidiCntrState& state)
    : sender (&state),
      logic (sender, state.octaveShift, state.keyboardVelocity)
{
    setOpaque (true);
    // Added first, but setScale brings it in front of every key.
    addChildComponent (overlay);

    for (int i = 0; i < PianoPadLogic::keyCount; ++i)
        addAndMakeVisible (keys.add (new PianoKey (logic, state.stsResor, i)));

    // The logic's key index is also the index into keys.
    logic.onKeyChanged = [this] (int key, bool sounding) { keys[key]->soundingChanged (sounding); };
    overlay.setVisible (true);
    setScale (1.0f);
}

PianoPad::~PianoPad()
{
    // Cleared first so releaseAll does not call back into the key components while the pad is
    // destroyed.
    logic.onKeyChanged = nullptr;
    logic.releaseAll();
}

void PianoPad::place (int newY, int newWidth, int newHeight)
{
    y = newY;
    // The pad is 30 pixels narrower than the width given.
    width = newWidth - 30;
    height = newHeight;

    logic.showKeysFor (width);
    for (int i = 0; i < keys.size(); ++i)
    {
        // A key that disappears must not keep sounding.
        if (! logic.key (i).shown)
            logic.release (i);
        keys[i]->setVisible (logic.key (i).shown);
    }

    setBounds (x, y, width, height);
}

void PianoPad::setScale (float s)
{
    scale = s;
    // Scaled from the unscaled geometry stored by place.
    setBounds ((int) ((float) x * s), (int) ((float) y * s), (int) ((float) width * s), (int) ((float) height * s));

    logic.layout (s);
    for (int i = 0; i < keys.size(); ++i)
    {
        const auto& k = logic.key (i);
        keys[i]->setScale (s);
        keys[i]->setBounds (k.x, 0, k.width, k.height);
    }
    // Black keys (kind 1) are raised above the white keys they overlap.
    for (int i = 0; i < keys.size(); ++i)
        if (logic.key (i).kind == 1)
            keys[i]->toFront (false);

    // Called directly because setBounds calls resized only when the size changes, and the
    // overlay's height follows the scale.
    resized();
    overlay.toFront (false);
}

void PianoPad::resized()
{
    // The overlay takes the mouse over the whole pad, whatever width it was placed at.
    overlay.setBounds (0, 0, getWidth(), (int) (PianoPadLogic::whiteHeight * scale));
}

void PianoPad::paint (juce::Graphics& g)
{
    // The background behind and between the keys.
    g.fillAll (juce::Colour (0xff111111));
}
