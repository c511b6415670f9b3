/*
 * Tracks which button zone the mouse is over, pressed on and released on, and repaints the hover
 * highlight when the zone changes. On a release that matches the press, it calls winToolClicked on
 * the listeners, last registered first. The single-button bar counts its whole width as the close
 * zone.
 */
#include "widgets/WinMovCan.h"

#include "widgets/SkinImage.h"

#include <utility>

WinMovCan::WinMovCan (bool three, bool, int, bool quit)
    : threeButtons (three), quitOnClose (quit), buttonsImage (SkinImage::get ("windowButtons"))
{
    setSize (threeButtons ? 54 : 17, 30);
}

void WinMovCan::addListener (winToolListener* listener)
{
    listeners.add (listener);
}

void WinMovCan::hoverAt (int x)
{
    // Repaints only when the zone changes, not on every mouse move.
    const auto code = threeButtons ? zoneAt (x) : (int) closeWindow;
    if (code != hoverCode)
    {
        hoverCode = code;
        repaint();
    }
}

void WinMovCan::clearHover()
{
    hoverCode = 0;
    repaint();
}

void WinMovCan::pressAt (int x)
{
    pressedCode = threeButtons ? zoneAt (x) : (int) closeWindow;
}

void WinMovCan::releaseAt (int x, int y)
{
    if (threeButtons)
        releasedCode = zoneAt (x);
    else
        releasedCode = getLocalBounds().contains (x, y) ? (int) closeWindow : 0;

    // The pressed code is cleared here, so each press is matched by at most one release.
    const auto pressed = std::exchange (pressedCode, 0);
    if (releasedCode != pressed)
        return;

    // A close on a bar built to quit on close returns before any listener is called.
    if (releasedCode == closeWindow && quitOnClose)
        return;

    const auto code = releasedCode;
    listeners.callLastFirst ([code] (winToolListener& l) { l.winToolClicked (code); });
}

void WinMovCan::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    if (! threeButtons)
    {
        g.drawImage (buttonsImage, 0, 0, 17, 15, 36, 0, 17, 15);
        return;
    }

    g.drawImage (buttonsImage, 0, 0, 54, 15, 0, 0, 54, 15);
    // The hover overlays come from row 16 of the image, each over the part of the bar its zone
    // covers.
    switch (hoverCode)
    {
        case minimise: g.drawImage (buttonsImage, 0, 0, 20, 16, 0, 16, 20, 16); break;
        case fullScreen: g.drawImage (buttonsImage, 20, 0, 15, 16, 20, 16, 15, 16); break;
        case closeWindow: g.drawImage (buttonsImage, 37, 0, 17, 16, 37, 16, 17, 16); break;
        default: break;
    }
}
