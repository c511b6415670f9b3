/*
 * Draws a 36 by 36 three-bar menu button that broadcasts command 128 on release.
 */
#include "widgets/AppSetBarBut.h"

AppSetBarBut::AppSetBarBut (void*)
{
    setSize (36, 36);
}

void AppSetBarBut::release()
{
    commandCode = 128;
    sendChangeMessage();
}

void AppSetBarBut::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xffbbbbbb));
    g.fillRect (8, 8, 20, 3);
    g.fillRect (8, 14, 20, 3);
    g.fillRect (8, 20, 20, 3);
}
