/*
 * Passes the mouse over the piano in pad coordinates to the pad's logic; the PressEndWatch calls
 * logic.mouseUp when a press ends without its release arriving here.
 */
#include "pages/keys/KeyOverlay.h"

#include "pages/keys/PianoPadLogic.h"

KeyOverlay::KeyOverlay (PianoPadLogic& l)
    : logic (l),
      pressEnd ([this] { return PressEndWatch::frameworkHoldsOver (*this); }, [this] { logic.mouseUp(); })
{
}

void KeyOverlay::mouseDown (const juce::MouseEvent& e)
{
    logic.mouseDown (e.position.x, e.position.y);
    pressEnd.watch();
}

void KeyOverlay::mouseDrag (const juce::MouseEvent& e)
{
    logic.mouseDrag (e.position.x, e.position.y);
}

void KeyOverlay::mouseUp (const juce::MouseEvent&)
{
    pressEnd.stop();
    logic.mouseUp();
}
