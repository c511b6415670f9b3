/*
 * Draws the header row above the strips and holds one name plate per channel at headerPlateBounds,
 * 18 pixels down. The current channel is read from the state at every paint, so a channel change
 * only needs a repaint.
 */
#include "pages/mixer/MixButt.h"

#include "core/VoxletAudioProcessor.h"
#include "pages/mixer/MixerPageLogic.h"
#include "widgets/NameSlot.h"

MixButt::MixButt (VoxletAudioProcessor* o) : owner (o)
{
    for (int i = 0; i < MixerPageLogic::stripCount; ++i)
    {
        auto* plate = plates.add (new NameSlot (0, i));
        addAndMakeVisible (plate);
        plate->setBounds (MixerPageLogic::headerPlateBounds (i));
    }
}

MixButt::~MixButt()
{
    while (! plates.isEmpty())
        plates.removeLast();
}

void MixButt::paint (juce::Graphics& g)
{
    // currentChannel is 1-based like n below; without an owner, channel 1 is highlighted.
    const auto current = owner != nullptr ? owner->getState().currentChannel : 1;
    const auto line = juce::Colour (0xff5b5b5b);

    g.setColour (line);
    g.drawLine (0.0f, 0.0f, (float) getWidth(), 0.0f);

    for (int n = 1; n <= MixerPageLogic::stripCount; ++n)
    {
        // Each label starts one pixel left of its strip: channel 3 starts at 2 * stripPitch - 1.
        const auto x = MixerPageLogic::stripPitch * (n - 1) - 1;
        const auto text = "Chn. " + juce::String (n);

        if (n == current)
        {
            g.setColour (juce::Colour (0xff50575f));
            g.fillRect (x + 1, 0, 59, 18);
            g.setColour (juce::Colour (0xff80abc0));
            g.drawRect (x + 1, 0, 59, 18);
            g.setFont (bold);
            g.setColour (juce::Colours::white);
            g.drawText (text, x, 2, 58, 14, juce::Justification::centred, true);
        }
        else
        {
            g.setColour (line);
            // Only channels other than the current one get a separator line, running down through
            // the plates to 88.
            g.drawLine ((float) x, 0.0f, (float) x, 88.0f);
            g.setFont (regular);
            g.setColour (juce::Colour (0xffdddddd));
            g.drawText (text, x, 2, 58, 14, juce::Justification::centred, true);
        }
    }
}
