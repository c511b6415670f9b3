/*
 * Paints the skin's pieces: textured or plain rectangles, the frame around a panel, titled panels
 * and the mixer page's background. Each image is fetched from SkinImage on first use and kept in a
 * member, and a flag or an invalid-image test decides when to fetch. The textures are fetched
 * together as one group, and so are the frame images. The mixer background is composed once per
 * process through SkinImage::getOrMake, and each instance keeps its own handle to the result.
 */
#include "widgets/FeelAndLook.h"

#include "widgets/SkinImage.h"

namespace
{
/** Draws an image stretched into a rectangle; nothing when the rectangle is empty
    (a tiny window gives negative sizes). */
void drawStretched (juce::Graphics& g, const juce::Image& image, int x, int y, int w, int h)
{
    if (w > 0 && h > 0 && image.isValid())
        g.drawImage (image, x, y, w, h, 0, 0, image.getWidth(), image.getHeight());
}
} // namespace

// The images are decoded by the first paint that draws them, not with the plug-in.
FeelAndLook::FeelAndLook() = default;

FeelAndLook::~FeelAndLook() = default;

const juce::Image& FeelAndLook::textureFor (SkinColour colour)
{
    // The first call fetches all three textures at once; a texture that fails to decode stays
    // invalid and is not fetched again.
    if (! texturesLoaded)
    {
        textureBlueGrey = SkinImage::get ("skinTexture202328");
        textureNearBlack = SkinImage::get ("skinTexture191a1e");
        textureSlate = SkinImage::get ("skinTexture424450");
        texturesLoaded = true;
    }

    if (colour == SkinColours::nearBlackTexture)
        return textureNearBlack;
    if (colour == SkinColours::slateTexture)
        return textureSlate;
    // Any code other than the two matched ones, the blue-grey texture code included, gets the
    // blue-grey texture.
    return textureBlueGrey;
}

void FeelAndLook::fillSkinRect (juce::Graphics& g, int x, int y, int width, int height, SkinColour colour, bool bevel)
{
    if (width <= 0 || height <= 0)
        return;

    g.setColour (juce::Colours::black);
    // A texture code whose image is invalid falls through to a plain fill with the code used as a
    // colour.
    if (SkinColours::isTexture (colour) && textureFor (colour).isValid())
    {
        // The texture repeats from the rectangle's corner at half its size.
        g.setFillType (juce::FillType (textureFor (colour),
                                       juce::AffineTransform::scale (0.5f).translated ((float) x, (float) y)));
        g.fillRect (x, y, width, height);
    }
    else
    {
        g.setColour (juce::Colour (colour));
        g.fillRect (x, y, width, height);
    }

    if (bevel)
    {
        // The dark edges stop one pixel short and the light edges are drawn after them, so the
        // bottom-left and top-right corner pixels end up light: for 10 x 5 the dark bottom row
        // covers x to x+8, and the left light column then overwrites its first pixel.
        g.setColour (juce::Colours::black);
        g.fillRect (x, y + height - 1, width - 1, 1);
        g.fillRect (x + width - 1, y, 1, height - 1);
        g.setColour (juce::Colour (0xff575c63));
        g.fillRect (x, y, width, 1);
        g.fillRect (x, y, 1, height);
    }
}

void FeelAndLook::loadFrameImages()
{
    frameCornerTopLeft = SkinImage::get ("frameCornerTopLeft");
    frameCornerTopRight = SkinImage::get ("frameCornerTopRight");
    frameCornerBottomRight = SkinImage::get ("frameCornerBottomRight");
    frameCornerBottomLeft = SkinImage::get ("frameCornerBottomLeft");
    frameEdgeTop = SkinImage::get ("frameEdgeTop");
    frameEdgeBottom = SkinImage::get ("frameEdgeBottom");
    frameEdgeLeft = SkinImage::get ("frameEdgeLeft");
    frameEdgeRight = SkinImage::get ("frameEdgeRight");
    frameImagesLoaded = true;
}

void FeelAndLook::drawFrame (juce::Graphics& g, int x, int y, int width, int height)
{
    if (! frameImagesLoaded)
        loadFrameImages();

    // A fully opaque colour, so the images below are drawn at full opacity.
    g.setColour (juce::Colours::black);
    g.drawImageAt (frameCornerTopLeft, x - 6, y - 6);
    g.drawImageAt (frameCornerTopRight, x + width - 4, y - 6);
    g.drawImageAt (frameCornerBottomRight, x + width - 4, y + height - 4);
    g.drawImageAt (frameCornerBottomLeft, x - 6, y + height - 4);

    // The edges run from 4 pixels in from each end: for a width of 100 the top edge runs from x+4
    // for 92 pixels; a panel 8 pixels or less tall or wide gets no edges on those sides.
    drawStretched (g, frameEdgeLeft, x - 6, y + 4, 4, height - 8);
    drawStretched (g, frameEdgeRight, x + width + 2, y + 4, 4, height - 8);
    drawStretched (g, frameEdgeTop, x + 4, y - 6, width - 8, 4);
    drawStretched (g, frameEdgeBottom, x + 4, y + height + 2, width - 8, 4);
}

void FeelAndLook::drawTitledPanel (juce::Graphics& g, int x, int y, int width, const juce::String& title)
{
    fillSkinRect (g, x, y, width, 210, titledPanelColour, false);

    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
    g.setColour (juce::Colours::white);
    g.drawText (title, x, y, width, 18, juce::Justification::centred, true);

    // The colour is still the title's white, so these two 2-pixel side columns are drawn white.
    g.drawRect (x, y, 2, 210, 1);
    g.drawRect (x + width - 2, y, 2, 210, 1);

    g.setColour (juce::Colour (0xffd9d9d9));
    g.drawRoundedRectangle ((float) x, (float) y, 3.0f, 210.0f, 2.0f, 1.0f);
    g.drawRoundedRectangle ((float) (x + width - 3), (float) y, 3.0f, 210.0f, 2.0f, 1.0f);
}


void FeelAndLook::drawMixerBackground (juce::Graphics& g)
{
    // An invalid handle triggers the fetch; no stop function is passed, so the composition is
    // never given up here.
    if (! mixerBackground.isValid())
        mixerBackground = getMixerBackground();

    g.setColour (juce::Colours::black);
    g.drawImageAt (mixerBackground, 0, 0);
}

juce::Image FeelAndLook::getMixerBackground (const SkinImage::ShouldStop& shouldStop)
{
    // The composition never changes: it is made once, perhaps ahead on the skin's
    // background thread, and every instance draws the same image. Its parts are decoded
    // one by one and drawn in three steps; a stop request between two steps leaves it
    // unmade (an invalid image is not kept), to be made again when it is next asked for.
    return SkinImage::getOrMake ("composed mixer background", [&shouldStop]() -> juce::Image
    {
        // An empty function never asks to stop.
        auto stopped = [&shouldStop] { return shouldStop != nullptr && shouldStop(); };

        enum Part { edgeTop, edgeBottom, edgeLeft, edgeRight, cornerTopLeft, cornerTopRight,
                    cornerBottomLeft, cornerBottomRight, headerStrip, overlay, partCount };
        // Listed in the order of Part, which indexes both this table and parts.
        static constexpr const char* partNames[partCount] = {
            "mixerEdgeTop", "mixerEdgeBottom", "mixerEdgeLeft", "mixerEdgeRight",
            "mixerCornerTopLeft", "mixerCornerTopRight", "mixerCornerBottomLeft", "mixerCornerBottomRight",
            "mixerHeaderStrip", "mixerOverlay"
        };
        juce::Image parts[partCount];
        for (int i = 0; i < partCount; ++i)
        {
            // Checked before each decode, so a stop request waits at most for one part's decoding.
            if (stopped())
                return {};
            parts[i] = SkinImage::get (partNames[i]);
        }
        if (stopped())
            return {};

        const int w = mixerWidth, h = mixerHeight;
        // Cleared on creation, so the areas that no part covers stay black.
        juce::Image image (juce::Image::RGB, w, h, true);
        juce::Graphics ig (image);
        ig.setColour (juce::Colours::black);

        drawStretched (ig, parts[edgeTop], 0, 0, w, 7);
        drawStretched (ig, parts[edgeBottom], 0, h - 7, w, 7);
        drawStretched (ig, parts[edgeLeft], 0, 0, 7, h);
        drawStretched (ig, parts[edgeRight], w - 7, 0, 7, h);

        // The top-left corner's width places all four corners, 7 when it is missing: with c = 7
        // and w = 984 the right-hand corners go at x = 977, and the bottom ones at y = 675.
        const auto c = parts[cornerTopLeft].isValid() ? parts[cornerTopLeft].getWidth() : 7;
        ig.drawImageAt (parts[cornerTopLeft], 0, 0);
        ig.drawImageAt (parts[cornerTopRight], w - c, 0);
        ig.drawImageAt (parts[cornerBottomLeft], 0, h - c);
        ig.drawImageAt (parts[cornerBottomRight], w - c, h - c);
        if (stopped())
            return {};

        // Full 114-pixel bands of the header strip start at y = 5, 119, 233, 347 and 461; after
        // the fifth, y is 575, past 558, so the loop stops. The remaining 102 pixels up to 677, 5
        // above the bottom edge, are then taken from the top of the strip. Each band is 974 wide
        // from x = 5, ending 5 pixels inside the right edge.
        int y = 5;
        for (int band = 0; band < 10 && y <= 558; ++band)
        {
            ig.drawImage (parts[headerStrip], 5, y, 974, 114, 0, 0, 974, 114);
            y += 114;
        }
        if (y > 558 && 677 - y > 0)
            ig.drawImage (parts[headerStrip], 5, y, 974, 677 - y, 0, 0, 974, 677 - y);
        if (stopped())
            return {};

        // The colour's alpha sets the opacity at which the overlay is drawn, stretched over the
        // whole image.
        ig.setColour (juce::Colour (0x44000000));
        if (parts[overlay].isValid())
            ig.drawImage (parts[overlay], 0, 0, w, h, 0, 0, parts[overlay].getWidth(), parts[overlay].getHeight());
        return image;
    });
}

void FeelAndLook::drawBackdrop (juce::Graphics& g, int x, int y, int width, int height, int innerWidth, int innerHeight)
{
    if (width <= 0 || height <= 0)
        return;

    g.setColour (juce::Colours::black);
    // Centred by halving the excess: a 120-wide backdrop on a 100-wide inner rectangle starts 10
    // pixels left of x.
    g.fillRect (x - (width - innerWidth) / 2, y - (height - innerHeight) / 2, width, height);
}
