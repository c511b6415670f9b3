#include <gtest/gtest.h>

#include "pages/controls/ChannelCntrClass.h"

namespace
{
/** The first row of column x, from the strip's top, where the wheel's thumb shows:
    neither the plain background nor the track's outline. */
int thumbTop (const juce::Image& image, int x)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    const auto background = juce::Colour (0xff202328), outline = juce::Colour (0xff777777);
    for (int y = 20; y < image.getHeight() - 1; ++y)
    {
        const auto c = data.getPixelColour (x, y);
        if (c != background && c != outline)
            return y;
    }
    return -1;
}
} // namespace

TEST (ChannelCntrClass, WheelThumbsRunFromTheBottomAtZeroToTheTopAt127)
{
    ChannelIndicatorValues values;
    ChannelCntrClass strip (2, nullptr, values);
    strip.setScale (0.5f);
    strip.setBounds (0, 0, 240, 79);

    // A new strip: pitch in the middle, modulation at the bottom.
    auto image = strip.createComponentSnapshot (strip.getLocalBounds());
    EXPECT_EQ (thumbTop (image, 19), 45);
    EXPECT_EQ (thumbTop (image, 33), 61);

    const std::pair<int, int> cases[] = { { 0, 61 }, { 64, 45 }, { 127, 31 } };
    for (const auto& [value, top] : cases)
    {
        values.set (ChannelIndicatorValues::pitchWheelSlot, value);
        values.set (ChannelIndicatorValues::modWheelSlot, value);
        image = strip.createComponentSnapshot (strip.getLocalBounds());
        EXPECT_EQ (thumbTop (image, 19), top) << value;
        EXPECT_EQ (thumbTop (image, 33), top) << value;
    }
}
