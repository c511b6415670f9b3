/*
 * Draws one channel's strip on the controls page from ChannelIndicatorValues: the channel number,
 * 15 mini knobs with their switch marks, the pitch and mod wheels, and the frame edges. scale
 * sizes the number font, the number box and the wheels, while fit scales the whole drawing.
 * repaintIndicator maps a slot through the same fit, so only that slot's area is redrawn. A mouse
 * press only broadcasts a change message.
 */
#include "pages/controls/ChannelCntrClass.h"

#include "core/VoxletAudioProcessor.h"
#include "pages/controls/ControlsPageLogic.h"

namespace
{
// Knob i sits in column i % 5 of row i / 5.
constexpr int knobRowY[3] = { 6, 31, 56 };
const juce::Colour markColour (0xff80d2ff);

/** The 13 x 17 thumb of a strip's wheel: a lit grip on a dark cap. */
juce::Image makeWheelThumb()
{
    juce::Image thumb (juce::Image::ARGB, 13, 17, true);
    juce::Graphics g (thumb);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffb8c0c8), 0.0f, 0.0f, juce::Colour (0xff4a5058), 0.0f, 17.0f, false));
    g.fillRoundedRectangle (0.5f, 0.5f, 12.0f, 16.0f, 2.0f);
    g.setColour (juce::Colour (0xff1a1c20));
    g.drawRoundedRectangle (0.5f, 0.5f, 12.0f, 16.0f, 2.0f, 1.0f);
    g.setColour (markColour);
    g.fillRect (2, 8, 9, 1);
    return thumb;
}
} // namespace

ChannelCntrClass::ChannelCntrClass (int ch, VoxletAudioProcessor* owner, const ChannelIndicatorValues& v)
    : channel (ch), values (v), wheelThumb (makeWheelThumb())
{
    if (owner != nullptr)
    {
        // Both images come from the owner. With a null owner they stay invalid, so paint fills a
        // flat colour and draws no knobs.
        background = owner->cntrState.stsResor.channelStripBackground();
        miniKnobs = owner->cntrState.stsResor.miniKnobStrip();
    }
    // The font is built here, before the first paint.
    setScale (1.0f);
    setOpaque (true);
}

ChannelCntrClass::~ChannelCntrClass() = default;

void ChannelCntrClass::setScale (float s)
{
    scale = s;
    numberFont = juce::Font ("Arial", 24.0f * scale, juce::Font::plain);
    repaint();
}

void ChannelCntrClass::setFit (float f)
{
    // A fit of zero or less falls back to 1.
    fit = f > 0.0f ? f : 1.0f;
    repaint();
}

juce::Rectangle<int> ChannelCntrClass::indicatorArea (int slot) const
{
    // Slots 0 to 4 repaint the whole strip.
    if (slot >= 0 && slot < 5)
        return { 0, 0, ControlsPageLogic::stripWidth, ControlsPageLogic::stripHeight };

    const auto firstSwitch = ChannelIndicatorValues::firstSwitchSlot;
    // A knob or switch slot repaints its whole knob column, 13 pixels wide and 80 high, so the
    // knob and its mark are redrawn together.
    if ((slot >= 5 && slot < 15) || (slot >= firstSwitch && slot < firstSwitch + 15))
        return { columnX[(slot % firstSwitch) % 5] - 3, 0, 13, 80 };

    if (slot == ChannelIndicatorValues::pitchWheelSlot || slot == ChannelIndicatorValues::modWheelSlot)
    {
        const auto x = slot == ChannelIndicatorValues::pitchWheelSlot ? pitchWheelX : modWheelX;
        // Only the height of 40 is left unscaled.
        return { (int) ((float) x * scale), (int) ((float) wheelTop * scale), (int) ((float) wheelWidth * scale), 40 };
    }
    return {};
}

void ChannelCntrClass::repaintIndicator (int slot)
{
    const auto area = indicatorArea (slot);
    if (area.isEmpty())
        return;
    // Scaled to the strip's fit, with a pixel around for the rounding.
    repaint (area.toFloat().transformedBy (juce::AffineTransform::scale (fit)).getSmallestIntegerContainer().expanded (1));
}

void ChannelCntrClass::paint (juce::Graphics& g)
{
    if (fit != 1.0f)
        g.addTransform (juce::AffineTransform::scale (fit));

    const auto s = scale;
    const auto w = ControlsPageLogic::stripWidth, h = ControlsPageLogic::stripHeight;

    if (background.isValid())
        g.drawImageAt (background, 0, 0);
    else
        g.fillAll (juce::Colour (0xff202328));

    g.setColour (juce::Colour (0xffcccccc));
    g.setFont (numberFont);
    // The number box is 20 pixels wide at every scale.
    g.drawText (juce::String (channel + 1), juce::Rectangle<float> (12.0f * s, 20.0f * s, 20.0f, 16.0f * s),
                juce::Justification::centredLeft, false);

    for (int i = 0; i < 15; ++i)
    {
        const auto cx = columnX[i % 5];
        const auto y = knobRowY[i / 5];
        // Values are scaled into 64 frames: 127 * 0.496 = 62.99 gives frame 62, and 128 and up
        // give 63.
        const auto frame = juce::jlimit (0, 63, (int) (values.get (i) * 0.496));
        if (miniKnobs.isValid())
        {
            g.setColour (markColour);
            // The strip holds 25 x 25 frames side by side. Frame f starts at x = 25f and is shrunk
            // to 12 x 12.
            g.drawImage (miniKnobs, cx - 3, y, 12, 12, 25 * frame, 0, 25, 25);
        }
        // An off switch shows no mark.
        if (values.get (ChannelIndicatorValues::firstSwitchSlot + i) >= 1)
        {
            g.setColour (markColour);
            g.fillRect (cx - 1, y + 16, 7, 1);
        }
    }

    paintWheel (g, pitchWheelX, values.get (ChannelIndicatorValues::pitchWheelSlot));
    paintWheel (g, modWheelX, values.get (ChannelIndicatorValues::modWheelSlot));

    // Drawn last, so the edges lie over everything: the bottom and right edges are black, and the
    // top and left edges are lighter.
    g.setColour (juce::Colours::black);
    g.fillRect (0, h - 1, w - 1, 1);
    g.fillRect (w - 1, 0, 1, h - 1);
    g.setColour (juce::Colour (0xff575c63));
    g.fillRect (0, 0, w, 1);
    g.fillRect (0, 0, 1, h);
}

void ChannelCntrClass::paintWheel (juce::Graphics& g, int x, int value) const
{
    const auto s = scale;
    g.setColour (juce::Colour (0xff777777));
    g.drawRect ((int) ((float) x * s), (int) ((float) wheelTop * s), 6, 36, 1);

    // Value 0 puts the thumb at the bottom of its travel, 127 at the top.
    const auto travel = (float) wheelTravel * s;
    // Value 127 gives thumbY = wheelTop * s, the top of the travel; value 0 gives (wheelTop +
    // wheelTravel) * s.
    const auto thumbY = (float) (wheelTop + wheelTravel) * s - (travel / 127.0f) * (float) value;
    g.drawImage (wheelThumb, (int) ((float) x * s), (int) thumbY, (int) (13.0f * s), (int) (17.0f * s), 0, 0, 13, 17);
}

void ChannelCntrClass::mouseDown (const juce::MouseEvent&)
{
    // Every press sends the message, whatever its button or position.
    sendChangeMessage();
}
