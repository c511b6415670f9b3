/*
 * Builds one mixer strip over its own slice of the page's background picture. The constructor cuts
 * the strip's slice from the page image, then adds the meter, one control for each entry of
 * MixerPageLogic's control specs, and the category plate. The controls are added hidden, so
 * whoever owns the strip has to show them. paint draws the slice and a "Level" caption just above
 * control 10.
 */
#include "pages/mixer/Mixer_Channel.h"

#include "core/VoxletAudioProcessor.h"
#include "pages/mixer/MixerPageLogic.h"
#include "widgets/NameSlot.h"
#include "widgets/StsCont.h"
#include "widgets/Vu_Meter.h"

namespace
{
constexpr juce::uint32 captionColour = 0xffdddddd;

// Samples only five pixels (the four corners and the centre); the image counts as opaque when all
// five have full alpha.
bool isOpaqueImage (const juce::Image& image)
{
    if (! image.isValid())
        return false;
    const auto w = image.getWidth() - 1, h = image.getHeight() - 1;
    for (auto p : { juce::Point<int> (0, 0), { w, 0 }, { 0, h }, { w, h }, { w / 2, h / 2 } })
        if (image.getPixelAt (p.x, p.y).getAlpha() != 255)
            return false;
    return true;
}
} // namespace

Mixer_Channel::Mixer_Channel (VoxletAudioProcessor* o, int ch, const juce::Image& pageImage)
    : owner (o), channel (ch)
{
    // With area x 0 and the default page height, this is the strip's whole rectangle in the page
    // picture.
    const auto slice = MixerPageLogic::stripBounds (0, ch);
    // createCopy gives the strip its own pixels instead of a view that shares the page image's
    // data.
    background = pageImage.getClippedImage (slice).createCopy();

    meter = std::make_unique<Vu_Meter>();
    addAndMakeVisible (*meter);
    meter->setMeterBounds (8, 406, 5, 109);

    for (const auto& def : MixerPageLogic::controlSpecs())
    {
        auto* c = controls.add (new StsCont (&owner->getState().stsResor));
        c->configure (def.number, def.name, def.x, def.y, def.width, def.height, def.minimum, def.maximum, def.style);
        if (MixerPageLogic::isOutputPlate (def.number))
            c->labels = MixerPageLogic::outputLabels();
        // Each control paints over its own piece of the strip, so a change repaints
        // only the control.
        c->setBackgroundFrom (background);
        // Added hidden; nothing in the constructor makes the controls visible.
        addChildComponent (c);
    }
    for (auto* c : controls)
        c->setNameColour (juce::Colour (captionColour));

    // Nobody listens to the strip's plate: it is built with channel 0, as every strip's.
    namePlate = std::make_unique<NameSlot> (1, 0);
    addAndMakeVisible (*namePlate);
    namePlate->setBounds (MixerPageLogic::categoryPlateBounds());

    // A strip whose sampled corners or centre are translucent stays non-opaque, so its parent
    // paints behind it.
    setOpaque (isOpaqueImage (background));
    setSize (MixerPageLogic::stripWidth, MixerPageLogic::stripHeight);
}

Mixer_Channel::~Mixer_Channel()
{
    // Tears down the children in the reverse of the order they were created in.
    namePlate.reset();
    controls.clear();
    meter.reset();
}

void Mixer_Channel::paint (juce::Graphics& g)
{
    g.drawImageAt (background, 0, 0);

    // If there is no eleventh control, the caption falls back to a fixed y of 388.
    const auto faderY = controls[10] != nullptr ? controls[10]->getY() : 388;
    g.setColour (juce::Colour (captionColour));
    g.setFont (captionFont);
    g.drawText ("Level", 0, faderY - 14, getWidth(), 14, juce::Justification::centred, false);
}
