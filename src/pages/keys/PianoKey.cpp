/*
 * Paints one piano key up or down from its sounding flag in the pad's logic; a change only starts
 * a timer, and the repaint follows once it fires.
 */
#include "pages/keys/PianoKey.h"

#include "pages/keys/PianoPadLogic.h"
#include "widgets/StsResor.h"

PianoKey::PianoKey (const PianoPadLogic& l, const StsResor& a, int number)
    : logic (l), art (a), keyNumber (number)
{
    // The black key's picture has rounded corners that show the keys behind it.
    setOpaque (logic.key (number).kind == 0);
    // The overlay above the keys takes the mouse.
    setInterceptsMouseClicks (false, false);
}

void PianoKey::soundingChanged (bool sounding)
{
    // Restarting the timer cancels a pending one, so only the last change counts.
    startTimer (sounding ? 20 : 30);
}

void PianoKey::timerCallback()
{
    stopTimer();
    // A note on followed by a quick note off leaves the look as it was and paints nothing.
    if (drawnDown != logic.key (keyNumber).sounding)
        repaint();
}

void PianoKey::paint (juce::Graphics& g)
{
    const auto& k = logic.key (keyNumber);
    const auto down = k.sounding;
    if (k.kind == 0)
    {
        const auto& image = down ? art.whiteKeyDown() : art.whiteKeyUp();
        g.drawImage (image, 0, 0, (int) (25 * scale), (int) (152 * scale), 0, 0, 25, 152);
    }
    else
    {
        const auto& image = down ? art.blackKeyDown() : art.blackKeyUp();
        g.drawImage (image, 0, 0, (int) (16 * scale), (int) (100 * scale), 0, 0, 16, 100);
    }
    // Remembers what was last drawn, for the timer's comparison.
    drawnDown = down;
}
