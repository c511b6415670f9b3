/*
 * Builds the mixer page once: a background image with one strip frame per channel, the header, and
 * a strip per channel whose controls report to this page. Values come in through updateParameter,
 * which sends program numbers to the plates and other positions to their controls. User changes go
 * out through controlEvent and applyEvent, and events for the shell are appended to pendingEvents
 * before each change message.
 */
#include "pages/mixer/ChMixerComp.h"

#include "core/VoxletAudioProcessor.h"
#include "pages/mixer/MixButt.h"
#include "pages/mixer/Mixer_Channel.h"
#include "widgets/ControlEvent.h"
#include "widgets/FeelAndLook.h"
#include "widgets/NameSlot.h"
#include "widgets/StsCont.h"
#include "widgets/Vu_Meter.h"

ChMixerComp::ChMixerComp (VoxletAudioProcessor* o)
    : owner (o), logic (o->getState())
{
    // buildBackground must run before buildStrips because every strip is built with pageImage.
    setOpaque (true);
    buildBackground();
    buildStrips();
    setSize (944, 682);
}

ChMixerComp::~ChMixerComp()
{
    for (int i = strips.size(); --i >= 0;)
        strips.remove (i);
    header.reset();
}

void ChMixerComp::buildBackground()
{
    const auto s = pageScale;
    const auto w = MixerPageLogic::stripWidth;
    // A single strip frame, drawn once and stamped onto the page for every channel.
    juce::Image strip (juce::Image::ARGB, juce::roundToInt ((float) w * s), juce::roundToInt (582.0f * s), true);
    {
        juce::Graphics g (strip);
        const auto sw = (float) strip.getWidth();
        g.setColour (juce::Colour (0xff5b5b5b));
        g.drawRoundedRectangle (0.0f, 0.0f, sw, (float) strip.getHeight(), 4.0f, 1.0f);
        const auto iw = juce::roundToInt (sw);
        g.drawRect (0, 0, iw, 56);
        g.drawRect (0, 78, iw, 108);
        g.drawRect (0, 185, iw, 108);
        g.drawRect (0, 292, iw, 83);
        g.setColour (juce::Colour (0xffbbbbbb));
        g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
        g.drawText ("Output", 12, 26, 34, 16, juce::Justification::centred, false);
        g.drawText ("Alloc.", 2, 61, 34, 16, juce::Justification::centred, false);
    }

    pageImage = juce::Image (juce::Image::ARGB, FeelAndLook::mixerWidth, FeelAndLook::mixerHeight, true);
    juce::Graphics g (pageImage);
    owner->getState().feelAndLook.drawMixerBackground (g);
    for (int i = 0; i < MixerPageLogic::stripCount; ++i)
        g.drawImageAt (strip, MixerPageLogic::stripPitch * i, MixerPageLogic::headerHeight);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0x1ac3c3c3), 40.0f, 232.0f, juce::Colour (0x68030403), 1168.0f, 616.0f, false));
    g.fillRect (0, 0, 976, 626);
}

void ChMixerComp::buildStrips()
{
    header = std::make_unique<MixButt> (owner);
    addAndMakeVisible (*header);

    for (int i = 0; i < MixerPageLogic::stripCount; ++i)
    {
        auto* strip = strips.add (new Mixer_Channel (owner, i, pageImage));
        addAndMakeVisible (strip);
        header->getPlate (i)->addChangeListener (this);
    }

    const auto& table = owner->getState().parameterTable;
    for (auto* strip : strips)
    {
        for (int n = 0; n < strip->getNumControls(); ++n)
        {
            auto* c = strip->getControl (n);
            c->addListener (this);
            // Each control carries its parameter number and channel; sub takes the kind at table
            // position n, which is the entry in channel 0's block.
            c->parameter = n;
            c->channel = strip->channel;
            c->sub = table.kind[n];
            c->setVisible (true);
        }
    }
}

void ChMixerComp::showInArea (int x, int y, int width, int height)
{
    areaWidth = width;
    areaHeight = height;
    // A page narrower than centredWidth gives areaX 0, and the strips are cut off on the right; a
    // page 200 pixels wider puts them 100 pixels in.
    areaX = MixerPageLogic::areaXFor (width);
    setBounds (x, y, width, height);
    header->setBounds (MixerPageLogic::headerBounds (areaX, width));
    for (int i = 0; i < strips.size(); ++i)
    {
        auto& strip = *strips[i];
        strip.setBounds (MixerPageLogic::stripBounds (areaX, i, height));
        // A strip's height is the page height below the header, clamped to 0..stripHeight; a strip
        // of no height is hidden.
        strip.setVisible (strip.getHeight() > 0);
        // A category plate that the page cannot show whole is not shown at all.
        strip.getNamePlate().setVisible (strip.getLocalBounds().contains (strip.getNamePlate().getBounds()));
    }
}

void ChMixerComp::paint (juce::Graphics& g)
{
    auto& look = owner->getState().feelAndLook;
    look.fillSkinRect (g, 0, 0, getWidth(), getHeight(), look.pageColour, false);
}

//==============================================================================
void ChMixerComp::updateParameter (int position, int value)
{
    const auto& table = owner->getState().parameterTable;
    // Only positions in the column whose kind is 15 belong to the mixer; any other position is
    // ignored.
    if (position < 0 || position >= ParameterTable::columnSize || table.kind[position] != 15)
        return;

    if (table.number[position] == MixerPageLogic::programNumber)
    {
        showProgram (position, value);
        return;
    }

    // The shown value is clamped to the control's range, but its text is made from the unclamped
    // value; a control that does not exist is skipped.
    if (const auto shown = logic.controlValueFor (position, value))
        if (auto* c = strips[shown->channel]->getControl (shown->control))
            c->setValueAndText (shown->value, shown->text);
}

void ChMixerComp::showProgram (int position, int value)
{
    const auto channel = owner->getState().parameterTable.channel[position] & 15;
    const auto plates = logic.programPlatesFor (channel, value);

    header->getPlate (channel)->setProgram (plates.idText, plates.name, plates.category, plates.subcategory);
    strips[channel]->getNamePlate().setCategoryText (plates.categoryText);
    refreshStrip (channel);
}

void ChMixerComp::refreshStrip (int channel)
{
    for (int n = 0; n < MixerPageLogic::controlCount; ++n)
    {
        // Parameter n sits at this position in the channel's 16-wide block: channel 2, parameter 4
        // is position 36.
        const auto position = channel * 16 + n;
        updateParameter (position, logic.currentValue (position));
    }
}

void ChMixerComp::refreshPrograms()
{
    for (int ch = 0; ch < MixerPageLogic::stripCount; ++ch)
    {
        // Each program position goes through updateParameter and on to showProgram, which redraws
        // its strip as well.
        const auto position = ch * 16 + MixerPageLogic::programNumber;
        updateParameter (position, logic.currentValue (position));
    }
}

void ChMixerComp::applyEvent (int64_t event, bool send)
{
    // Nothing happens unless send is set, the kind is 1 or 7 or the allocation toggle, the
    // parameter is below 16 and the channel holds a loaded program.
    if (const auto change = logic.changeFor (event, send))
    {
        updateParameter (change->position, change->value);
        // The change is shown first and then handed to the processor.
        owner->setParameterValue (change->position, change->value);
    }
}

void ChMixerComp::showNoteVelocity (int channel, int velocity)
{
    // The channel is masked to 0..15; strips[] gives null past the end of the array, and then
    // nothing is shown.
    if (auto* strip = strips[channel & 15])
        strip->getMeter().setLevel (velocity);
}

void ChMixerComp::showCurrentChannel()
{
    header->repaint();
}

void ChMixerComp::controlEvent (StsCont* control, int64_t event)
{
    for (auto* strip : strips)
    {
        for (int n = 0; n < strip->getNumControls(); ++n)
        {
            // A linear search finds the strip that owns the control; an event from any other
            // control is ignored.
            if (strip->getControl (n) != control)
                continue;

            applyEvent (event, true);
            if (MixerPageLogic::isFxChainPlate (n))
            {
                // An FX chain plate also tells the shell, with a kind-12 event that names the
                // plate and the channel.
                pendingEvents.add (MixerPageLogic::fxPlateEvent (n, strip->channel));
                sendChangeMessage();
            }
            return;
        }
    }
}

void ChMixerComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < MixerPageLogic::stripCount; ++i)
    {
        auto* plate = header->getPlate (i);
        if (source != plate)
            continue;

        pendingEvents.addArray (plate->pendingEvents);
        // Cleared after copying so the same events are not forwarded twice.
        plate->pendingEvents.clear();
        sendChangeMessage();
        return;
    }
}
