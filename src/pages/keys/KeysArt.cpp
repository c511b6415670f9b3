/*
 * Paints the strip's pictures in code into transparent ARGB images. Each picture sits in a
 * function-local static, so it is drawn on the first call and returned from then on; wheelFrame
 * checks the skin before that on each call.
 */
#include "pages/keys/KeysArt.h"

#include "pages/keys/OctaveMapLogic.h"
#include "widgets/SkinImage.h"

namespace KeysArt
{
namespace
{
template <typename Painter>
juce::Image drawn (int w, int h, Painter&& paint)
{
    // Cleared to transparent so the rounded corners show what is behind.
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);
    paint (g, image.getBounds().toFloat());
    return image;
}
} // namespace

juce::Image stripBar()
{
    static const auto image = drawn (1216, 24, [] (juce::Graphics& g, juce::Rectangle<float> r)
    {
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3a3d42), 0, 0, juce::Colour (0xff17181b), 0, r.getBottom(), false));
        g.fillRect (r);
        g.setColour (juce::Colour (0x40ffffff));
        g.fillRect (r.withHeight (1.0f));
        // The grip at the left end that shows the strip can be dragged.
        g.setColour (juce::Colour (0xff8a96a3));
        // Three 7-pixel lines at y 8, 11 and 14.
        for (int i = 0; i < 3; ++i)
            g.fillRect (11.0f, 8.0f + 3.0f * (float) i, 7.0f, 1.0f);
        g.setColour (juce::Colour (0xff000000));
        // A dark line along the bottom edge below the light line on top.
        g.fillRect (r.withTop (r.getBottom() - 1.0f));
    });
    return image;
}

juce::Image wheelFrame()
{
    // Checked on each call, so the skin's picture is preferred over the drawn one.
    if (SkinImage::exists ("wheelFrame"))
        return SkinImage::get ("wheelFrame");

    static const auto image = drawn (81, 206, [] (juce::Graphics& g, juce::Rectangle<float> r)
    {
        g.setColour (juce::Colour (0xff050607));
        // A black rounded body, a gradient rim and a faint inner line.
        g.fillRoundedRectangle (r, 9.0f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4e55), 0, 0, juce::Colour (0xff1c1e22), 0, r.getBottom(), false));
        g.drawRoundedRectangle (r.reduced (2.0f), 8.0f, 3.0f);
        g.setColour (juce::Colour (0x30ffffff));
        g.drawRoundedRectangle (r.reduced (5.0f), 6.0f, 1.0f);
    });
    return image;
}

juce::Image valueBox()
{
    static const auto image = drawn (27, 13, [] (juce::Graphics& g, juce::Rectangle<float> r)
    {
        g.setColour (juce::Colour (0xff050708));
        g.fillRoundedRectangle (r, 2.0f);
        g.setColour (juce::Colour (0xff3a4a50));
        g.drawRoundedRectangle (r.reduced (0.5f), 2.0f, 1.0f);
    });
    return image;
}

juce::Image noteRangeMap()
{
    static const auto image = drawn (269, 18, [] (juce::Graphics& g, juce::Rectangle<float> r)
    {
        g.setColour (juce::Colour (0xff101010));
        g.fillRect (r);
        // Eleven octaves of small keys, 25 pixels each, in the places noteX gives.
        for (int octave = 0; octave < 11; ++octave)
        {
            // Eleven octaves of 25 pixels cover 275 pixels, so the last one is cut off at the
            // picture's 269.
            const auto x0 = (float) (octave * 25);
            for (int w = 0; w < 7; ++w)
            {
                g.setColour (juce::Colour (0xffe9e5dc));
                // Seven white keys share each 25 pixels, about 3.57 each, less 0.6 for the gap.
                g.fillRect (x0 + (float) w * 25.0f / 7.0f, 1.0f, 25.0f / 7.0f - 0.6f, 16.0f);
            }
            g.setColour (juce::Colour (0xff111111));
            for (auto semitone : { 1, 3, 6, 8, 10 })
                g.fillRect ((float) OctaveMapLogic::noteX (octave * 12 + semitone), 1.0f, 2.2f, 10.0f);
            g.setColour (juce::Colour (0xff00b4e6));
            // A cyan tick at the foot of each octave's first key.
            g.fillRect (x0, 15.0f, 1.0f, 3.0f);
        }
    });
    return image;
}
} // namespace KeysArt
