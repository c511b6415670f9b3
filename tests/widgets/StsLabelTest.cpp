/*
 * Checks StsLabel in three ways. A press sends a change message only when it lands strictly inside
 * the label's bounds. setTextAndFont recentres the text and resets the background mode. setFramed
 * picks the fill and outline colours that painting then shows.
 */
#include <gtest/gtest.h>

#include "widgets/StsLabel.h"

namespace
{
struct ClickCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++clicks; }
    int clicks = 0;
};
} // namespace

// For the 80 x 20 label, x must be 1 to 79 and y 1 to 19. Presses on the edges at 0, 80 or 20, and
// the one left of the label, send nothing.
TEST (StsLabel, OnlyAPressStrictlyInsideSendsAMessage)
{
    StsLabel label;
    label.setTextAndFont ("48 kHz", "Arial", 13.0f, juce::Colours::white);
    label.setBounds (0, 0, 80, 20);
    ClickCounter counter;
    label.addChangeListener (&counter);

    const struct
    {
        int x, y, clicks;
    } cases[] = { { 5, 5, 1 }, { 0, 5, 0 }, { 80, 5, 0 }, { 5, 0, 0 }, { 5, 20, 0 }, { 79, 19, 1 }, { -3, 5, 0 } };
    for (const auto& c : cases)
    {
        counter.clicks = 0;
        label.press (c.x, c.y);
        // Delivers the queued change message at once, so each press is counted on its own.
        label.dispatchPendingMessages();
        EXPECT_EQ (counter.clicks, c.clicks) << c.x << ", " << c.y;
    }
    label.removeChangeListener (&counter);
}

TEST (StsLabel, SetTextAndFontCentresAndFramedSetsTheBoxColours)
{
    StsLabel label;
    // Set to left first to show that setTextAndFont puts it back to centred.
    label.justification = juce::Justification::left;
    label.setTextAndFont ("READY", "Arial", 12.0f, juce::Colour (0xffff8000));
    EXPECT_EQ (label.justification, (int) juce::Justification::centred);
    EXPECT_EQ (label.backgroundMode, StsLabel::textOnly);
    label.setText ("BUSY");
    EXPECT_EQ (label.getText(), "BUSY");

    label.setFramed();
    EXPECT_EQ (label.backgroundMode, StsLabel::framed);
    EXPECT_EQ (label.fillColour, juce::Colour (0xff282828));
    EXPECT_EQ (label.outlineColour, juce::Colour (0xff575757));
}

TEST (StsLabel, FramedLabelPaintsFillOutlineAndText)
{
    StsLabel label;
    label.setTextAndFont ("12.5 ms", "Arial", 14.0f, juce::Colour (0xffffffff));
    label.setFramed();
    label.setBounds (0, 0, 90, 24);
    const auto image = label.createComponentSnapshot (label.getLocalBounds(), true, 1.0f);
    // The corners take the outline colour and a point 3 pixels in takes the fill. Some pixel of
    // the middle row brighter than 0.6 shows the text.
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xff575757));
    EXPECT_EQ (image.getPixelAt (89, 23), juce::Colour (0xff575757));
    EXPECT_EQ (image.getPixelAt (3, 12), juce::Colour (0xff282828));
    bool textSeen = false;
    for (int x = 20; x < 70; ++x)
        textSeen = textSeen || image.getPixelAt (x, 12).getBrightness() > 0.6f;
    EXPECT_TRUE (textSeen);
}
