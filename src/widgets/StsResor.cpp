/*
 * Fetches each named skin image lazily through art and draws the knob and fader-cap art from those
 * images, multiplying unscaled page coordinates by the given scale.
 */
#include "widgets/StsResor.h"

#include "widgets/SkinImage.h"

StsResor::StsResor() = default;

StsResor::~StsResor() = default;

const juce::Image& StsResor::art (Art which) const
{
    static constexpr const char* names[artCount] = {
        "knobStrip", "knobShadow", "faderCapSheet",
        "barFrame", "barGlowOff", "barGlowCyan",
        "whiteKeyUp", "whiteKeyDown", "blackKeyUp", "blackKeyDown",
        "channelStripBackground", "miniKnobStrip",
    };

    // The Art value indexes both the name table and the cache. A slot is marked loaded whatever
    // SkinImage returns, so an invalid image is not requested again.
    const auto i = (size_t) which;
    if (! loaded[i])
    {
        images[i] = SkinImage::get (names[i]);
        loaded[i] = true;
    }
    return images[i];
}

void StsResor::drawKnob (juce::Graphics& g, int x, int y, int frame, float s) const
{
    // The 108-pixel source frame is drawn at 54 times the scale, so at scale 0.5 the knob is 27
    // pixels square; a scale that rounds the size to zero draws nothing.
    const auto size = (int) (54.0f * s);
    if (size <= 0)
        return;

    g.setColour (juce::Colours::black);
    g.drawImage (knobShadow(), (int) ((float) (x + 6) * s), (int) ((float) (y - 10) * s), (int) (47.0f * s), (int) (47.0f * s),
                 0, 0, 47, 47);
    // The vertical position takes 20 * scale from the unscaled y, as the pages place it.
    g.drawImage (knobStrip(), (int) ((float) x * s), (int) ((float) y - 20.0f * s), size, size, 108 * frame, 0, 108, 108);
}

void StsResor::drawFaderCap (juce::Graphics& g, int x, int y, bool shift, float s, int variant) const
{
    g.setColour (juce::Colour (0x33000000));
    g.fillRoundedRectangle ((float) (shift ? x + 2 : x + 1), (float) y * s + 2.0f * s, 34.0f * s, 15.0f * s, 5.0f * s);

    int sourceX = -1;
    switch (variant)
    {
        case 0: sourceX = 200; break;
        case 1: sourceX = 100; break;
        case 2: sourceX = 0; break;
        default: return;
    }

    // The 86 by 44 source cap is drawn at 5/13 of that size times the scale, so at scale 1 it is
    // 33 by 16 pixels.
    const auto w = (int) (s * (float) (86.0 * 5.0 / 13.0));
    const auto h = (int) (s * (float) (44.0 * 5.0 / 13.0));
    if (w <= 0 || h <= 0)
        return;

    g.setColour (juce::Colours::black);
    g.drawImage (faderCapSheet(), x, (int) ((float) y * s), w, h, sourceX, 0, 86, 44);
}
