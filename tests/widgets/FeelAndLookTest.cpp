/*
 * Tests the FeelAndLook skin painter, the StsResor art and the popup look-and-feel. Each test
 * paints into an image filled with a marker colour, mostly magenta, and reads pixels back, so any
 * pixel still in the marker colour was not drawn. blankImage makes such a canvas, and
 * isSingleColour tells whether an area still holds one colour. One test builds the mixer
 * background through a give-up callback to check that the composition stops when asked and is not
 * kept.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "support/FreshSkin.h"
#include "widgets/FeelAndLook.h"
#include "widgets/PopupLookAndFeel.h"
#include "widgets/SkinImage.h"
#include "widgets/StsResor.h"

namespace
{
juce::Image blankImage (int w, int h, juce::Colour c = juce::Colours::magenta)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);
    g.fillAll (c);
    return image;
}

bool isSingleColour (const juce::Image& image, juce::Rectangle<int> area)
{
    // Every pixel is compared with the area's top-left one; an empty area has nothing to compare
    // with and returns true.
    const auto first = image.getPixelAt (area.getX(), area.getY());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y) != first)
                return false;
    return true;
}
} // namespace

TEST (FeelAndLook, PlainColourFillsAndBevelOwnsTheTopLeft)
{
    FeelAndLook skin;
    auto image = blankImage (60, 40);
    {
        juce::Graphics g (image);
        // The fill covers x 10 to 39 and y 5 to 24. With the bevel, the top-left pixel takes the
        // light colour and the bottom row and right column turn black, except the bottom-right
        // corner, which keeps the fill. Pixel 5,5 lies outside and stays magenta.
        skin.fillSkinRect (g, 10, 5, 30, 20, 0xff2a2a2a, true);
    }
    EXPECT_EQ (image.getPixelAt (10, 5).getARGB(), 0xff575c63u);
    EXPECT_EQ (image.getPixelAt (39, 24).getARGB(), 0xff2a2a2au); // the corner the dark lines leave
    EXPECT_EQ (image.getPixelAt (20, 24).getARGB(), 0xff000000u);
    EXPECT_EQ (image.getPixelAt (39, 10).getARGB(), 0xff000000u);
    EXPECT_EQ (image.getPixelAt (20, 12).getARGB(), 0xff2a2a2au);
    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colours::magenta);
}

TEST (FeelAndLook, TextureColoursTileTheirTexture)
{
    FeelAndLook skin;
    // A texture colour must tile a pattern rather than a flat fill: the image varies, is opaque,
    // and a sample's red lies within 40 of the colour's own red.
    for (auto colour : { SkinColours::blueGreyTexture, SkinColours::nearBlackTexture, SkinColours::slateTexture })
    {
        auto image = blankImage (300, 100);
        {
            juce::Graphics g (image);
            skin.fillSkinRect (g, 0, 0, 300, 100, colour, false);
        }
        EXPECT_FALSE (isSingleColour (image, { 0, 0, 300, 100 }));
        EXPECT_TRUE (image.getPixelAt (150, 50).isOpaque());
        // Near the texture's own colour on average.
        const auto c = image.getPixelAt (151, 51);
        EXPECT_NEAR (c.getRed(), juce::Colour (colour).getRed(), 40);
    }
}

TEST (FeelAndLook, EmptyAreasDrawNothing)
{
    FeelAndLook skin;
    auto image = blankImage (40, 40);
    {
        juce::Graphics g (image);
        // Zero width, zero height and negative sizes, each passed to both fills and the backdrop.
        for (auto size : { juce::Point<int> (0, 10), { 10, 0 }, { -5, -5 } })
        {
            skin.fillSkinRect (g, 5, 5, size.x, size.y, SkinColours::blueGreyTexture, true);
            skin.fillSkinRect (g, 5, 5, size.x, size.y, 0xff2a2a2a, true);
            FeelAndLook::drawBackdrop (g, 5, 5, size.x, size.y, 0, 0);
        }
        // A frame around a panel smaller than its corners draws its corners only.
        skin.drawFrame (g, 20, 20, 2, 2);
    }
    // The checked square, 0 to 11, is where the fills at 5,5 would have drawn; the frame at 20,20
    // lies outside it.
    EXPECT_TRUE (isSingleColour (image, { 0, 0, 12, 12 }));
}

TEST (FeelAndLook, MixerBackgroundCoversItsArea)
{
    FeelAndLook skin;
    auto image = blankImage (FeelAndLook::mixerWidth, FeelAndLook::mixerHeight);
    {
        juce::Graphics g (image);
        skin.drawMixerBackground (g);
    }
    // Four sample points, the origin among them, must all be painted over.
    for (auto p : { juce::Point<int> (0, 0), { 500, 340 }, { 983, 681 }, { 490, 676 } })
        EXPECT_NE (image.getPixelAt (p.x, p.y), juce::Colours::magenta);
}

// The skin's background thread makes the composition and must stop within one image
// when asked: the composition asks before each part it decodes, and a composition given
// up is not kept, so that the next request makes it whole.
TEST (FeelAndLook, AMixerBackgroundGivenUpHalfWayIsNotKept)
{
    const FreshSkin fresh;
    const char* const parts[] = { "mixerEdgeTop", "mixerEdgeBottom", "mixerEdgeLeft", "mixerEdgeRight",
                                  "mixerCornerTopLeft", "mixerCornerTopRight", "mixerCornerBottomLeft",
                                  "mixerCornerBottomRight", "mixerHeaderStrip", "mixerOverlay" };
    auto partsDecoded = [&]
    {
        int decoded = 0;
        for (const auto* part : parts)
            decoded += SkinImage::isDecoded (part) ? 1 : 0;
        return decoded;
    };
    ASSERT_EQ (partsDecoded(), 0);

    int goOnFor = 0;
    // In round goOnFor, the callback answers "go on" that many times and "give up" the next time.
    // Round 0 gives up at the first question with no part decoded. The first round that returns a
    // valid image ends the loop.
    for (;; ++goOnFor)
    {
        SCOPED_TRACE (goOnFor);
        int asked = 0;
        const auto image = FeelAndLook::getMixerBackground ([&] { return ++asked > goOnFor; });
        if (image.isValid())
            break;
        EXPECT_EQ (asked, goOnFor + 1) << "gives up when first told to";
        // Decoded parts accumulate across rounds, so the total may not exceed the number of
        // questions answered "go on".
        EXPECT_LE (partsDecoded(), goOnFor) << "one part at most per question";
        EXPECT_FALSE (SkinImage::isDecoded ("composed mixer background"));
        // Bounds the loop in case the composition never finishes.
        ASSERT_LT (goOnFor, 100);
    }
    // Each of the ten parts needs its own question before it is decoded, so at least ten rounds
    // must fail.
    EXPECT_GE (goOnFor, (int) std::size (parts));
    EXPECT_EQ (partsDecoded(), (int) std::size (parts));
    EXPECT_TRUE (SkinImage::isDecoded ("composed mixer background"));
    // A callback that gives up at once still gets a valid image, which shows the finished
    // composition was stored.
    EXPECT_TRUE (FeelAndLook::getMixerBackground ([] { return true; }).isValid()) << "kept, not made again";
}

TEST (StsResor, FaderCapVariantsBeyondTwoDrawOnlyTheShadow)
{
    StsResor art;
    auto image = blankImage (60, 40, juce::Colours::white);
    {
        juce::Graphics g (image);
        art.drawFaderCap (g, 0, 0, false, 1.0f, 3);
    }
    // Variant 3 leaves the shadow's lower edge unpainted, while variant 1 below paints at 16,12.
    EXPECT_EQ (image.getPixelAt (18, 20), juce::Colours::white); // below the 15-pixel shadow
    EXPECT_NE (image.getPixelAt (18, 8), juce::Colours::white);

    auto capped = blankImage (60, 40, juce::Colours::white);
    {
        juce::Graphics g (capped);
        art.drawFaderCap (g, 0, 0, false, 1.0f, 1);
    }
    EXPECT_NE (capped.getPixelAt (16, 12), juce::Colours::white);
}

TEST (StsResor, KnobFramesComeFromTheStrip)
{
    StsResor art;
    ASSERT_EQ (art.knobStrip().getWidth(), 7133);
    auto first = blankImage (80, 80), last = blankImage (80, 80);
    {
        juce::Graphics g (first);
        art.drawKnob (g, 0, 30, 0, 1.0f);
    }
    {
        juce::Graphics g (last);
        art.drawKnob (g, 0, 30, StsResor::knobFrames - 1, 1.0f);
    }
    EXPECT_NE (first.getPixelAt (27, 37), juce::Colours::magenta);
    EXPECT_FALSE (isSingleColour (first, { 0, 10, 54, 54 }));
    bool differs = false;
    // The loops stop at the first pixel that differs between frame 0 and the last frame within the
    // 54-pixel square from row 10.
    for (int y = 10; y < 64 && ! differs; ++y)
        for (int x = 0; x < 54 && ! differs; ++x)
            differs = first.getPixelAt (x, y) != last.getPixelAt (x, y);
    EXPECT_TRUE (differs);
}

TEST (PopupLookAndFeel, MenusAreWhiteOnBlackWithGreyHighlight)
{
    std::unique_ptr<juce::LookAndFeel> lf (makePopupLookAndFeel());
    // The popup look-and-feel must derive from LookAndFeel_V2.
    ASSERT_NE (dynamic_cast<juce::LookAndFeel_V2*> (lf.get()), nullptr);
    EXPECT_EQ (lf->findColour (juce::PopupMenu::backgroundColourId).getARGB(), 0xff000000u);
    EXPECT_EQ (lf->findColour (juce::PopupMenu::textColourId).getARGB(), 0xffffffffu);
    EXPECT_EQ (lf->findColour (juce::PopupMenu::headerTextColourId).getARGB(), 0xffffffffu);
    EXPECT_EQ (lf->findColour (juce::PopupMenu::highlightedBackgroundColourId).getARGB(), 0xff808080u);
    EXPECT_EQ (lf->findColour (juce::PopupMenu::highlightedTextColourId).getARGB(), 0xffffffffu);

    std::unique_ptr<juce::LookAndFeel> other (makePopupLookAndFeel());
    // Each call makes a new object, which the unique_ptr here owns and deletes.
    EXPECT_NE (lf.get(), other.get());
}
