/*
 * Paints black, then stretches the top 768 rows of the wood image over the whole component.
 */
#include "widgets/WoodSide.h"

#include "widgets/SkinImage.h"

WoodSide::WoodSide (int s) : side (s), wood (SkinImage::get ("woodSide"))
{
    setOpaque (true);
}

void WoodSide::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    if (wood.isValid() && getWidth() > 0 && getHeight() > 0)
        g.drawImage (wood, 0, 0, getWidth(), getHeight(), 0, 0, wood.getWidth(), 768);
}
