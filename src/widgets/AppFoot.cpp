#include "widgets/AppFoot.h"

AppFoot::AppFoot (MidiCntrState*)
{
}

void AppFoot::setStatusText (const juce::String& text)
{
    statusText = text;
    // The text box reaches below the band a narrower repaint would cover; repainting
    // the whole box leaves no half-erased letters.
    repaint (textArea());
}

void AppFoot::paint (juce::Graphics& g)
{
    if (statusText.isEmpty())
        return;

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", (float) (textSize + 1), juce::Font::plain));
    g.drawText (statusText, textArea(), juce::Justification::centredLeft, false);
}
